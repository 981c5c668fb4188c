#pragma once

#include <cstdint>

#include "tstatusdialog.h"

class ListView;

// A table shown as it is, read when the dialog opens and again on "Refresh".
class TTableViewerForm : public TStatusDialog {
    Q_OBJECT
public:
    ListView* ListView1;
    QPushButton* RefreshBtn;
    OvSNMPRequest2Edits* Binding;

    // Reads the table again, unless a read of it still runs.
    void RefreshBtnClick();

protected:
    TTableViewerForm(QWidget* owner, const OvSNMPVarDef* table, int32_t keyCount, uint8_t mode);

    // Reads the table: the last step of a derived dialog's constructor.
    void FormCreate() { RefreshBtnClick(); }
};

#pragma once

#include "tlldptableform.h"

// A read-only LLDP table: its rows, the count of them, Refresh and Close.
class TLldpViewerForm : public TLldpTableForm {
    Q_OBJECT
public:
    QPushButton* CloseButton;

    void CloseButtonClick();

protected:
    // Reads the table at once: a viewer has no entry controls to bind first.
    TLldpViewerForm(QWidget* owner, const OvSNMPVarDef* table, int keyCount,
                    OvSNMPRequest2Edits* (*newBinding)(QWidget* owner));
};

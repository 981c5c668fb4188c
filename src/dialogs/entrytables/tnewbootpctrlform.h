#pragma once

#include "tentrydialog.h"

class QLineEdit;
class QPushButton;
class TBOOTCtrlTableForm;

// The entry dialog of the DHCP relay table: the interface and the address
// of a new relay server.
class TNewBootpCtrlForm : public TEntryDialog {
    Q_OBJECT
public:
    explicit TNewBootpCtrlForm(TBOOTCtrlTableForm* table);

    QLineEdit* InterfaceEdit;
    QLineEdit* ServerIpEdit;
    QPushButton* SetButton;
    QPushButton* CloseButton;

    // Checks the entries and has the table dialog write the new server.
    void SetButtonClick();

protected:
    void FormActivate() override;

private:
    TBOOTCtrlTableForm* table_;
};

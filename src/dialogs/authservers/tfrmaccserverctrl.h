#pragma once

#include "tscalardialog.h"

class QPushButton;

// Puts an authentication server into a server group, or takes it out: one
// entry of the membership table, addressed by the group's name and the
// server's address and protocol, whose row state says add or delete.
class TfrmACCServerCtrl : public TScalarDialog {
    Q_OBJECT
public:
    enum Item { GroupItem, AddressItem, ProtocolItem, RowStateItem };

    explicit TfrmACCServerCtrl(QWidget* owner);

    QPushButton* SetButton;
    QPushButton* CloseButton;

    void FormCreate();
    void SetButtonClick();
};

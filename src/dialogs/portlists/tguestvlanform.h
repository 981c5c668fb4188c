#pragma once

#include "tscalarportlistform.h"

class QComboBox;
class QLineEdit;
class TPortPage;

// The guest VLAN, which takes the clients of ports that fail 802.1X
// authentication: its name and ports, set together, and its removal,
// which the switch runs on command.
class TGuestVlanForm : public TScalarPortListForm {
    Q_OBJECT
public:
    enum Item { GuestVlanName, GuestVlanPort };
    // Index of "start" in the delete-state combo.
    static constexpr int StartIndex = 1;

    explicit TGuestVlanForm(QWidget* owner);

    OvSNMPRequest2Edits* GuestVlan;
    OvSNMPRequest2Edits* DeleteState;
    QLineEdit* NameEdit;
    QComboBox* DeleteStateComboBox;
    TPortPage* GuestPortPage;
    QPushButton* SetButton;
    QPushButton* DeleteButton;
    QPushButton* RefreshButton;

    // Writes the name and the ports.
    void SetButtonClick();
    // Has the switch remove the guest VLAN, then reads what is left.
    void DeleteButtonClick();
    void RefreshButtonClick();
};

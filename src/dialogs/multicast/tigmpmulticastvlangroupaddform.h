#pragma once

#include "tentrydialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TIGMPMulticastVlanForm;

// The entry dialog of the multicast VLAN groups: the VLAN and the first and
// last address of a new range. Its controls are bound to the group
// dialog's binding.
class TIGMPMulticastVLANGroupAddForm : public TEntryDialog {
    Q_OBJECT
public:
    explicit TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm* groups);

    QLineEdit* VlanIdEdit;
    QLineEdit* FromIpEdit;
    QLineEdit* ToIpEdit;
    QComboBox* StateBox;
    QPushButton* AddButton;
    QPushButton* CancelButton;

    // Checks the entries and has the group dialog write the range.
    void AddButtonClick();

protected:
    void FormActivate() override;

private:
    TIGMPMulticastVlanForm* groups_;
};

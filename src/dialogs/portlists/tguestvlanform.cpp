/*
 * Edits the guest VLAN through two scalar bindings: one for name and port list, one for the delete
 * state. The constructor ties the name edit, the delete combo and a port page to them, adds the
 * commands and reads once. Set writes name and ports in one request. Delete selects the start
 * value in the combo and writes it; only if that succeeds does it read both bindings again.
 */
#include "tguestvlanform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ovexception.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tportpagetabs.h"

namespace {

const OvSNMPVarDef kGuestVlan[] = {
    {VENDOR_ARC ".12.30.1.1", "Guest VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.30.1.2", "Guest VLAN Port", SYN_BITSTR, ACC_READWRITE},
    {},
};

// Kept as a separate binding, so Set never writes the delete state and Delete writes nothing else.
const OvSNMPVarDef kGuestVlanDelete[] = {
    {VENDOR_ARC ".12.30.1.3", "Guest VLAN Delete State", SYN_INTEGER, ACC_READWRITE, &OptNoneStart},
    {},
};

// Three seconds: the switch moves the ports' clients before it answers.
constexpr int kGuestVlanTimeout = 300;

}  // namespace

TGuestVlanForm::TGuestVlanForm(QWidget* owner) : TScalarPortListForm(owner) {
    GuestVlan = AddBinding(kGuestVlan, SVT_SV, 0);
    DeleteState = AddBinding(kGuestVlanDelete, SVT_SV, 0);
    // Both bindings get the longer timeout.
    GuestVlan->Request.Timeout = kGuestVlanTimeout;
    DeleteState->Request.Timeout = kGuestVlanTimeout;
    NameEdit = new QLineEdit;
    AddEntry(NameEdit, 0, 0, QStringLiteral("Guest VLAN Name"));
    GuestVlan->Associate(GuestVlanName, NameEdit);
    DeleteStateComboBox = new QComboBox;
    AddEntry(DeleteStateComboBox, 0, 1, QStringLiteral("Delete State"));
    // Item 0 is the only row of kGuestVlanDelete.
    DeleteState->Associate(0, DeleteStateComboBox);
    GuestPortPage = PortTabs->AddPage(*GuestVlan, GuestVlanPort, QStringLiteral("Guest VLAN Port"));
    SetButton = AddCommand(QStringLiteral("Set"));
    DeleteButton = AddCommand(QStringLiteral("Delete"));
    RefreshButton = AddCommand(QStringLiteral("Refresh"));
    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(RefreshButton, &QPushButton::clicked, this, [this] { RefreshButtonClick(); });
    RefreshButtonClick();
}

void TGuestVlanForm::RefreshButtonClick() {
    try {
        // If this read throws, the delete state is not read either.
        GuestVlan->Get();
        DeleteState->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

void TGuestVlanForm::SetButtonClick() {
    try {
        GuestVlan->Set(true, true);
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

void TGuestVlanForm::DeleteButtonClick() {
    // The binding writes what the combo holds, so "start" must be selected before the write.
    DeleteStateComboBox->setCurrentIndex(StartIndex);
    try {
        DeleteState->Set(true, true);
    } catch (const OvException& e) {
        // Returning here skips the read below when the write failed.
        return ShowFailure(e);
    }
    RefreshButtonClick();
}

/*
 * Collects a new multicast VLAN range for the group dialog. Each opening clears and enables the
 * three edits and fixes the status box on one index, disabled so it cannot change. Add refuses an
 * empty VLAN ID, then any address edit that is empty or not an address, stopping at the first
 * refusal. Only then does it have the group dialog write the row and close with accept; Cancel
 * rejects.
 */
#include "tigmpmulticastvlangroupaddform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "tigmpmulticastvlanform.h"

namespace {

// The status each opening shows; the box stays disabled on it.
constexpr int kCreateAndGoIndex = 3;

const char* const kVlanIdMissing = "VLAN ID can't be empty.";
const char* const kFromIpMissing = "Form IP can't be empty.";
const char* const kToIpMissing = "To IP can't be empty.";

// An empty edit is refused with its own message, any other must hold an address.
bool CheckAddressEdit(QLineEdit* edit, const char* missing) {
    // Nonempty text is left wholly to CheckIpEdit.
    if (!edit->text().isEmpty()) return CheckIpEdit(edit);
    RefuseAt(edit, QString::fromLatin1(missing));
    return false;
}

}  // namespace

TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm* groups)
    : TEntryDialog(groups), groups_(groups) {
    VlanIdEdit = new QLineEdit(this);
    FromIpEdit = new QLineEdit(this);
    ToIpEdit = new QLineEdit(this);
    StateBox = new QComboBox(this);
    Fields->addRow(QStringLiteral("VLAN ID"), VlanIdEdit);
    Fields->addRow(QStringLiteral("From IP"), FromIpEdit);
    Fields->addRow(QStringLiteral("To IP"), ToIpEdit);
    Fields->addRow(QStringLiteral("Status"), StateBox);
    AddButton = AddCommand(QStringLiteral("Add"));
    CancelButton = AddCommand(QStringLiteral("Cancel"));
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TIGMPMulticastVLANGroupAddForm::FormActivate() {
    StateBox->setCurrentIndex(kCreateAndGoIndex);
    StateBox->setEnabled(false);
    for (QLineEdit* edit : {VlanIdEdit, FromIpEdit, ToIpEdit}) {
        edit->clear();
        edit->setEnabled(true);
    }
    VlanIdEdit->setFocus();
}

void TIGMPMulticastVLANGroupAddForm::AddButtonClick() {
    // Here the VLAN ID only has to be non-empty; its range is left to the format the group dialog
    // bound to this edit.
    if (VlanIdEdit->text().isEmpty()) return RefuseAt(VlanIdEdit, QString::fromLatin1(kVlanIdMissing));
    if (!CheckAddressEdit(FromIpEdit, kFromIpMissing) || !CheckAddressEdit(ToIpEdit, kToIpMissing)) return;
    // Written before the dialog closes, while its controls still hold the range.
    groups_->AddGroup();
    accept();
}

#include "tigmpmulticastvlangroupaddform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "inputchecks.h"
#include "tigmpmulticastvlanform.h"

namespace {

constexpr int kCreateAndGoIndex = 3;

const char* const kVlanIdMissing = "VLAN ID can't be empty.";
const char* const kFromIpMissing = "Form IP can't be empty.";
const char* const kToIpMissing = "To IP can't be empty.";

// An empty edit is refused with its own message, any other must hold an address.
bool CheckAddressEdit(QLineEdit* edit, const char* missing) {
    if (!edit->text().isEmpty()) return CheckIpEdit(edit);
    RefuseAt(edit, QString::fromLatin1(missing));
    return false;
}

}  // namespace

TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm* groups)
    : TEntryDialog(groups), groups_(groups) {
    auto* column = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    VlanIdEdit = new QLineEdit(this);
    FromIpEdit = new QLineEdit(this);
    ToIpEdit = new QLineEdit(this);
    StateBox = new QComboBox(this);
    fields->addRow(QStringLiteral("VLAN ID"), VlanIdEdit);
    fields->addRow(QStringLiteral("From IP"), FromIpEdit);
    fields->addRow(QStringLiteral("To IP"), ToIpEdit);
    fields->addRow(QStringLiteral("Status"), StateBox);
    column->addLayout(fields);
    auto* commands = new QHBoxLayout;
    AddButton = new QPushButton(QStringLiteral("Add"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    commands->addStretch(1);
    for (QPushButton* button : {AddButton, CancelButton}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    column->addLayout(commands);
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
    if (VlanIdEdit->text().isEmpty()) return RefuseAt(VlanIdEdit, QString::fromLatin1(kVlanIdMissing));
    if (!CheckAddressEdit(FromIpEdit, kFromIpMissing) || !CheckAddressEdit(ToIpEdit, kToIpMissing)) return;
    groups_->AddGroup();
    accept();
}

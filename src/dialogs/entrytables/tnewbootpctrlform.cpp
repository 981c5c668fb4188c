/*
 * Collects an interface name and a relay server address, checks them and has the table dialog add
 * the server. The interface must not be empty, the address must pass CheckIpEdit, and the
 * interface must have fewer than MaxServersPerInterface servers in the table; the first failed
 * check keeps the dialog open.
 */
#include "tnewbootpctrlform.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "messagebox.h"
#include "tbootctrltableform.h"

namespace {

const char* const kInterfaceMissing = "Interface Name is needed.";
const char* const kInvalidIp = "Please input a valid IP address.";
const char* const kTooManyServers = "One interface can support four bootp servers at most.";

}  // namespace

TNewBootpCtrlForm::TNewBootpCtrlForm(TBOOTCtrlTableForm* table) : TEntryDialog(table), table_(table) {
    InterfaceEdit = new QLineEdit(this);
    ServerIpEdit = new QLineEdit(this);
    Fields->addRow(QStringLiteral("Interface Name"), InterfaceEdit);
    Fields->addRow(QStringLiteral("DHCP Server IP"), ServerIpEdit);
    SetButton = AddCommand(QStringLiteral("Set"));
    CloseButton = AddCommand(QStringLiteral("Close"));
    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TNewBootpCtrlForm::FormActivate() {
    // Both edits are enabled and emptied on each opening, so a new server never starts from the
    // last entries.
    for (QLineEdit* edit : {InterfaceEdit, ServerIpEdit}) {
        edit->setEnabled(true);
        edit->clear();
    }
    InterfaceEdit->setFocus();
}

void TNewBootpCtrlForm::SetButtonClick() {
    if (InterfaceEdit->text().isEmpty()) return RefuseAt(InterfaceEdit, QString::fromLatin1(kInterfaceMissing));
    if (!CheckIpEdit(ServerIpEdit)) return RefuseAt(ServerIpEdit, QString::fromLatin1(kInvalidIp));
    // With MaxServersPerInterface servers already listed for the interface, the next one is
    // refused with a warning box.
    if (table_->ServerCount(InterfaceEdit->text()) >= TBOOTCtrlTableForm::MaxServersPerInterface) {
        MessageBox::Show(this, MessageBox::ExecutableName(), QString::fromLatin1(kTooManyServers),
                         MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
        return;
    }
    table_->AddServer();
    // Emptied only after AddServer has returned.
    InterfaceEdit->clear();
    ServerIpEdit->clear();
    accept();
}

#include "tigmpsnoopingcleardnyipmultform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "endrunningoperation.h"
#include "inputchecks.h"
#include "mainwindowcentre.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "statusbar.h"
#include "statuspanel.h"

namespace {

const OvOptionDef kActionOptions[] = {{1, "all"}, {2, "vlan"}, {3, "group"}, {4, "other"}, {}};
const OvOptionList kActions(kActionOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kClearDynamicIpMulticast[] = {
    {VENDOR_ARC ".11.63.11.2.7.12.2.1", "IGMP Snooping Clear Dynamic IP Multicast VID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.12.2.2", "IGMP Snooping Clear Dynamic IP Multicast IP", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.12.2.3", "IGMP Snooping Clear Dynamic IP Multicast Action", SYN_INTEGER, ACC_READWRITE,
     &kActions},
    {},
};

constexpr int kStatusBarHeight = 20;
constexpr int kStatusPanelWidth = 420;

const char* const kVidMissing = "VLAN ID can't be empty.";
const char* const kIpMissing = "Multicast IP Address can't be empty.";

}  // namespace

TIGMPSnoopingClearDnyIpMultForm::TIGMPSnoopingClearDnyIpMultForm(QWidget* owner) : TBindingDialog(owner) {
    BuildWindow();
    Binding = Adopt(new OvSNMPRequest2Edits(this));
    Binding->Request.List.Assign(OvSNMPVarList(kClearDynamicIpMulticast, SVT_SV, 0));
    Binding->SetStatusTarget(StatusBar1->Panel(0));
    Binding->AssociateFormatted(Vid, "%i{n0x4094l4}", VidEdit);
    Binding->AssociateFormatted(Ip, "%s{l16}", IpEdit);
    Binding->Associate(Action, ActionBox);
    CentreOnMainWindow(this);
    btnGetClick();
}

void TIGMPSnoopingClearDnyIpMultForm::BuildWindow() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 0);
    auto* fields = new QFormLayout;
    VidEdit = new QLineEdit(this);
    IpEdit = new QLineEdit(this);
    ActionBox = new QComboBox(this);
    fields->addRow(QString::fromLatin1(kClearDynamicIpMulticast[Vid].Caption), VidEdit);
    fields->addRow(QString::fromLatin1(kClearDynamicIpMulticast[Ip].Caption), IpEdit);
    fields->addRow(QString::fromLatin1(kClearDynamicIpMulticast[Action].Caption), ActionBox);
    column->addLayout(fields);
    auto* commands = new QHBoxLayout;
    RefreshButton = new QPushButton(QStringLiteral("Refresh"), this);
    SetButton = new QPushButton(QStringLiteral("Set"), this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    commands->addStretch(1);
    for (QPushButton* button : {RefreshButton, SetButton, CloseButton}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    column->addLayout(commands);
    StatusBar1 = new StatusBar(this);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->AddPanel(kStatusPanelWidth);
    column->addWidget(StatusBar1);
    connect(RefreshButton, &QPushButton::clicked, this, [this] { btnGetClick(); });
    connect(SetButton, &QPushButton::clicked, this, [this] { SetBtnClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TIGMPSnoopingClearDnyIpMultForm::btnGetClick() {
    EndRunningOperation(*Binding);
    try {
        Binding->Get();
    } catch (const OvException& e) {
        StatusBar1->SetPanelText(0, ToQt(e.what()));
    }
}

// The action chooses what goes: every group, those of the VLAN, or the one group.
void TIGMPSnoopingClearDnyIpMultForm::SetBtnClick() {
    if (VidEdit->text().isEmpty()) return RefuseAt(VidEdit, QString::fromLatin1(kVidMissing));
    if (IpEdit->text().isEmpty()) return RefuseAt(IpEdit, QString::fromLatin1(kIpMissing));
    if (!CheckIpEdit(IpEdit)) return;
    EndRunningOperation(*Binding);
    try {
        Binding->Set(false, true);
    } catch (const OvException& e) {
        StatusBar1->SetPanelText(0, ToQt(e.what()));
    }
}

/*
 * Shows the switch's own LLDP data in read-only edits, one for each item, read when the dialog
 * opens and again on Refresh. The chassis, name and description go straight into their edits. The
 * two capability octet strings go into hidden edits instead. After a read that ends with code 0,
 * ShowCapabilities turns them into names in the visible edits.
 */
#include "tlldplocsysdataform.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "lldpbitnames.h"
#include "lldpoids.h"
#include "lldpoptions.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmperror.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"

namespace {

constexpr OvSNMPVarDef kLocalSystemData[] = {
    {LLDP_MIB ".3.1", "Local Chassis ID Subtype", SYN_INTEGER, ACC_READONLY, &OptChassisIdSubtype},
    {LLDP_MIB ".3.2", "Local Chassis ID", SYN_OCTETSTR, ACC_READONLY},
    {LLDP_MIB ".3.3", "Local System Name", SYN_DISPLAYSTR, ACC_READONLY},
    {LLDP_MIB ".3.4", "Local System Description", SYN_DISPLAYSTR, ACC_READONLY},
    {LLDP_MIB ".3.5", "Local System Capabilities Supported", SYN_OCTETSTR, ACC_READONLY},
    {LLDP_MIB ".3.6", "Local System Capabilities Enabled", SYN_OCTETSTR, ACC_READONLY},
    {},
};

constexpr int kEditWidth = 380;

}  // namespace

TLLDPLocSysDataForm::TLLDPLocSysDataForm(QWidget* owner) : TStatusDialog(owner, StatusPlace::Panel, CommandsAt::Right) {
    Binding = NewBinding(kLocalSystemData, SVT_SV, 0, OvSNMPRequest2Controls::Asynchronous);
    auto* grid = new QGridLayout;
    // One labelled read-only row for each item, captioned from the variable list, in the same
    // order as Item.
    for (int item = 0; item < ItemCount; ++item) {
        Edits[item] = new QLineEdit(this);
        Edits[item]->setReadOnly(true);
        Edits[item]->setMinimumWidth(kEditWidth);
        auto* label = new QLabel(ToQt(Binding->Request.List.Item(item).Caption), this);
        label->setBuddy(Edits[item]);
        grid->addWidget(label, item, 0);
        grid->addWidget(Edits[item], item, 1);
    }
    Content->addLayout(grid);
    for (QLineEdit*& hex : CapabilityHex) {
        hex = new QLineEdit(this);
        hex->hide();
    }
    // The items before CapSupported (chassis subtype, chassis ID, name and description) are bound
    // to the edits they show in.
    for (int item = ChassisIdSubtype; item < CapSupported; ++item) Binding->Associate(item, Edits[item]);
    // The capability octets go to the hidden edits, because their visible edits are filled with
    // names instead.
    Binding->Associate(CapSupported, CapabilityHex[0]);
    Binding->Associate(CapEnabled, CapabilityHex[1]);

    GetButton = AddCommand(QStringLiteral("Refresh"));
    CloseButton = AddCommand(QStringLiteral("Close"));
    connect(GetButton, &QPushButton::clicked, this, [this] { GetButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    Binding->OnGetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) {
        if (record.Code == 0) ShowCapabilities();
    };
    FormCreate();
}

void TLLDPLocSysDataForm::FormCreate() { GetButtonClick(); }

void TLLDPLocSysDataForm::GetButtonClick() {
    // A read that still runs keeps a new one from starting.
    if (Binding->Busy) return;
    Binding->Request.Alive = true;
    try {
        Binding->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

void TLLDPLocSysDataForm::CloseButtonClick() { close(); }

void TLLDPLocSysDataForm::ShowCapabilities() {
    const LldpBitNames& names = LldpBitNames::SystemCapabilities;
    // TextOf turns the octet text of the hidden edit into the capability names.
    Edits[CapSupported]->setText(ToQt(names.TextOf(FromQt(CapabilityHex[0]->text()))));
    Edits[CapEnabled]->setText(ToQt(names.TextOf(FromQt(CapabilityHex[1]->text()))));
}

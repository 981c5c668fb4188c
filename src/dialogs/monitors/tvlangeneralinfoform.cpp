/*
 * Shows the bridge's 802.1Q base values and sets GVRP status. One synchronous scalar binding holds
 * all five variables. The four read-only values are shown as static text, and GVRP, the only
 * writable one, sits in a combo box. Refresh reads all five and Set writes through the same
 * binding. A failure of either is shown in the status memo as the exception's text.
 */
#include "tvlangeneralinfoform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"
#include "statictext.h"

namespace {

constexpr OvSNMPVarDef kDot1qBase[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.4", "Num VLANs", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {},
};
// Positions in kDot1qBase, used as the binding's item numbers; they must stay in the table's
// order.
enum Dot1qBaseItem { VersionNumber, MaxVlanId, MaxSupportedVlans, NumVlans, GvrpStatus };

}  // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* owner) : TStatusDialog(owner, StatusPlace::Memo, CommandsAt::Left) {
    Binding = NewBinding(kDot1qBase, SVT_SV, 0, OvSNMPRequest2Controls::Synchronous);
    auto* form = new QFormLayout;
    // Each row's label is the variable's caption from the table, and the static text is bound to
    // that item.
    const auto addValue = [&](int item) {
        auto* text = new StaticText(this);
        form->addRow(ToQt(Binding->Request.List.Item(item).Caption), text);
        Binding->Associate(item, text);
        return text;
    };
    stVersionNumber = addValue(VersionNumber);
    stMaxVlanId = addValue(MaxVlanId);
    stMaxSupportedVlans = addValue(MaxSupportedVlans);
    stNumVlans = addValue(NumVlans);
    cbxGvrpStatus = new QComboBox(this);
    // GVRP is the one writable variable, so it gets a combo box in place of static text.
    form->addRow(ToQt(Binding->Request.List.Item(GvrpStatus).Caption), cbxGvrpStatus);
    Binding->Associate(GvrpStatus, cbxGvrpStatus);
    Content->addLayout(form);
    Content->addStretch(1);

    RefreshBtn = AddCommand(QStringLiteral("Refresh"));
    SetBtn = AddCommand(QStringLiteral("Set"));
    connect(RefreshBtn, &QPushButton::clicked, this, &TVLanGeneralInfoForm::RefreshBtnClick);
    connect(SetBtn, &QPushButton::clicked, this, &TVLanGeneralInfoForm::SetBtnClick);
    // Reads as soon as the dialog is built.
    RefreshBtnClick();
}

void TVLanGeneralInfoForm::RefreshBtnClick() {
    try {
        Binding->Get();
    } catch (const OvException& e) {
        ShowMessage(ToQt(e.what()));
    }
}

void TVLanGeneralInfoForm::SetBtnClick() {
    try {
        Binding->Set(true, true);
    } catch (const OvException& e) {
        ShowMessage(ToQt(e.what()));
    }
}

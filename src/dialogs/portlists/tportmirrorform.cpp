/*
 * Edits port mirroring through a scalar binding and shows the trunk groups through a table
 * binding. Each trunk row goes to a list view, and the chosen trunk's member ports appear on a
 * read-only page. Refresh reads both bindings and then brings the member page in line with the
 * selection. Set Member writes the mirror settings in three requests and refreshes whether or not
 * they failed. Any failure is shown only after the read, so the read cannot hide it.
 */
#include "tportmirrorform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

#include "listview.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "porttrunktable.h"
#include "tportpage.h"
#include "tportpagetabs.h"

namespace {

const OvSNMPVarDef kPortMirror[] = {
    {VENDOR_ARC ".11.63.11.2.6.2", "RX Port List", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.6.3", "TX Port List", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.6.4", "Target Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.6.5", "State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};

// The lists written alone after the whole group, in this order.
constexpr TPortMirrorForm::Item kListsWrittenAlone[] = {TPortMirrorForm::RxPortList, TPortMirrorForm::TxPortList};

// Fixed height of the trunk list, in pixels.
constexpr int kTrunkListHeight = 90;

}  // namespace

TPortMirrorForm::TPortMirrorForm(QWidget* owner) : TScalarPortListForm(owner) {
    Mirror = AddBinding(kPortMirror, SVT_SV, 0);
    // MVT_UMV with one key column: the trunk table is read as rows keyed by trunk index.
    Trunks = AddBinding(PortTrunkColumns, MVT_UMV, 1);
    TargetPortEdit = new QLineEdit;
    AddEntry(TargetPortEdit, 0, 0, QStringLiteral("Target Port"));
    Mirror->AssociateFormatted(TargetPort, "%i", TargetPortEdit);
    MirroringStatusBox = new QCheckBox(QStringLiteral("Mirroring Status"));
    AddEntry(MirroringStatusBox, 0, 1, QString());
    Mirror->Associate(State, MirroringStatusBox);
    RxPage = PortTabs->AddPage(*Mirror, RxPortList, QStringLiteral("RX Port List"));
    TxPage = PortTabs->AddPage(*Mirror, TxPortList, QStringLiteral("TX Port List"));
    TrunkMemberPage = PortTabs->AddPage(*Trunks, TrunkPortList, QStringLiteral("Trunk Member Ports"));
    // Trunks are shown here, never written.
    TrunkMemberPage->SetReadOnly(true);
    TrunkListView = new ListView;
    TrunkListView->setFixedHeight(kTrunkListHeight);
    AddBelowPortPages(TrunkListView);
    Trunks->BindListView(TrunkListView, false);
    SetMemberButton = AddCommand(QStringLiteral("Set Member"));
    RefreshButton = AddCommand(QStringLiteral("Refresh"));
    connect(SetMemberButton, &QPushButton::clicked, this, [this] { SetMemberButtonClick(); });
    connect(RefreshButton, &QPushButton::clicked, this, [this] { RefreshButtonClick(); });
    connect(TrunkListView, &ListView::ItemSelected, this, [this] { TrunkListViewClick(); });
    RefreshButtonClick();
}

void TPortMirrorForm::RefreshButtonClick() {
    try {
        Mirror->Get();
        Trunks->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
    // Runs even after a failed read, so the member page follows the list.
    TrunkListViewClick();
}

void TPortMirrorForm::TrunkListViewClick() {
    // With no trunk chosen the member page is cleared; otherwise it is brought to the front.
    if (TrunkListView->SelectedIndex() < 0) return TrunkMemberPage->ClearAll();
    PortTabs->setCurrentWidget(TrunkMemberPage);
}

void TPortMirrorForm::SetMemberButtonClick() {
    // Holds a write failure until after the refresh below.
    std::optional<OvException> failure;
    try {
        OvAccessGuard guard(Mirror->Request.List);
        Mirror->Set(true, true);
        for (const Item alone : kListsWrittenAlone) {
            // Before each lone write, every skip from the last round is undone. For RxPortList (0)
            // in a four-item list, items 1, 2 and 3 are skipped; for TxPortList (1), items 0, 2
            // and 3.
            guard.Restore();
            for (int item = 0; item < Mirror->Request.List.Count(); ++item)
                if (item != alone) guard.Skip(item);
            Mirror->Set(true, true);
        }
    } catch (const OvException& e) {
        failure = e;
    }
    // Reads back what the switch kept, even if a write threw partway.
    RefreshButtonClick();
    // The read that follows must not hide that the write failed.
    if (failure) ShowFailure(*failure);
}

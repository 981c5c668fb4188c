/*
 * Shows and edits the switch's network time settings from one variable table: the state, the
 * current time source, two server addresses and a poll interval. The buttons act on the base
 * dialog. Refresh reads the table, Check All and Clear All set the include boxes, and Set Checked
 * passes both server items to SetCheckedAddresses.
 */
#include "tfrmnetwroktime.h"

#include <QPushButton>

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// The switch reports sources 0 to 2; the source is only read.
const OvOptionDef kTimeSourceOptions[] = {{0, "system"}, {1, "server1"}, {2, "server2"}, {}};
const OvOptionList kTimeSources(kTimeSourceOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kNetworkTime[] = {
    {VENDOR_ARC ".12.10.11.1", "Network Time State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.10.11.2", "Time Source", SYN_INTEGER, ACC_READONLY, &kTimeSources},
    {VENDOR_ARC ".12.10.11.3", "Server1 IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.10.11.4", "Server2 IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.10.11.5", "Poll Interval[30....99999(sec)]", SYN_INTEGER, ACC_READWRITE},
    {},
};

using Entry = TScalarDialog::Entry;
// The entries marked true are the writable ones. The read-only source has no mark and uses the
// plain "%s" format.
constexpr Entry kEntries[] = {
    {TfrmNetwroktime::StateItem, Entry::Combo, "", true},
    {TfrmNetwroktime::SourceItem, Entry::ReadOnly, "%s"},
    {TfrmNetwroktime::Server1Item, Entry::Edit, "%s{l16}", true},
    {TfrmNetwroktime::Server2Item, Entry::Edit, "%s{l16}", true},
    {TfrmNetwroktime::PollIntervalItem, Entry::Edit, "%i{n30x99999l5}", true},
};

// Status messages go to a memo, not a panel.
constexpr TScalarDialog::Layout kLayout = {.Table = kNetworkTime, .Status = TScalarDialog::StatusPlace::Memo};

}  // namespace

TfrmNetwroktime::TfrmNetwroktime(QWidget* owner) : TScalarDialog(owner, kLayout) {
    AddEntries(kEntries);
    Button_Refresh = AddCommand(QStringLiteral("Refresh"), [this] { Button_RefreshClick(); });
    Button_CheckAll = AddCommand(QStringLiteral("Check All"), [this] { Button_CheckAllClick(); });
    Button_ClearAll = AddCommand(QStringLiteral("Clear All"), [this] { Button_ClearAllClick(); });
    Button_SetChecked = AddCommand(QStringLiteral("Set Checked "), [this] { Button_SetCheckedClick(); });
    Button_Close = AddCommand(QStringLiteral("Close"), [this] { Button_CloseClick(); });
    // Reads once as the dialog opens.
    Refresh();
}

void TfrmNetwroktime::Button_SetCheckedClick() { SetCheckedAddresses({Server1Item, Server2Item}); }

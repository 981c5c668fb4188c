/*
 * Shows the switch's IP-MAC binding table and writes one row of it from the entries. Adding checks
 * the IP key and the MAC, selects createAndGo and writes every column; editing runs the same
 * checks and writes every column; deleting writes destroy with the row status alone. Every write,
 * whether it succeeds or fails, ends with GetButtonClick, and a failure's text goes to the
 * binding's status.
 */
#include "tipmacbindingform.h"

#include <QComboBox>
#include <QLineEdit>

#include "inputchecks.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "skiprule.h"

namespace {

const OvOptionDef kModeOptions[] = {{1, "arp"}, {3, "auto"}, {}};
const OvOptionList kModes(kModeOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kIpMacBindings[] = {
    {VENDOR_ARC ".12.23.4.1.1.1", "IP Index", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.23.4.1.1.2", "MAC", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.23.4.1.1.3", "Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {VENDOR_ARC ".12.23.4.1.1.4", "Ports", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.23.4.1.1.5", "Action", SYN_INTEGER, ACC_READONLY, &OptInactiveActive},
    {VENDOR_ARC ".12.23.4.1.1.6", "Mode", SYN_INTEGER, ACC_READWRITE, &kModes},
    {},
};

// KeyCount 1 makes the first column, IP Index, the key; RowStatusItem 2 is Status, the third entry
// of kIpMacBindings.
constexpr TTableDialog::Layout kLayout = {
    .Table = kIpMacBindings, .KeyCount = 1, .HasEdit = true, .HasCountLabel = false, .RowStatusItem = 2};

using Item = TIPMACBindingForm::Item;
using Entry = TTableDialog::Entry;

constexpr Entry kEntries[] = {
    {Item::IpIndex, Entry::Edit, "%s{l16}"},
    {Item::Mac, Entry::Edit, "%s{l12}"},
    {Item::Status, Entry::Combo, "", 0},
    {Item::Mode, Entry::Combo},
    {Item::Action, Entry::Combo},
};
constexpr int kEntryColumns = 2;
// A MAC address as 12 hexadecimal digits, that is six octets.
constexpr int kMacDigits = 12;

const char* const kInvalidMac = "Invalid MAC address";

}  // namespace

TIPMACBindingForm::TIPMACBindingForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    AddEntries(kEntries, kEntryColumns);
    AddPortPage(Ports);
    FormCreate();
    EntryCombo(Action)->setCurrentText(QStringLiteral("active"));
}

void TIPMACBindingForm::ListView1Click() {
    TTableDialog::ListView1Click();
    // Action is read-only on the switch, so its combo is disabled after the base handler on every
    // click, with or without a selection.
    EntryCombo(Action)->setEnabled(false);
    if (HasSelection()) return;
    ResetEdits();
    EntryCombo(Mode)->setCurrentText(QStringLiteral("arp"));
}

bool TIPMACBindingForm::CheckEntries() {
    // The MAC is checked only once the IP key has passed.
    return CheckIpEdit(KeyEdit) && CheckHexEdit(EntryEdit(Mac), kMacDigits, QString::fromLatin1(kInvalidMac));
}

void TIPMACBindingForm::AddButtonClick() {
    if (!CheckEntries()) return;
    SelectRowStatus(QStringLiteral("createAndGo"));
    WriteBinding({});
}

void TIPMACBindingForm::EditButtonClick() {
    if (CheckEntries()) WriteBinding({});
}

// The binding goes with its row status alone: the switch takes no other
// column beside a destroy.
void TIPMACBindingForm::DeleteButtonClick() {
    SelectRowStatus(QStringLiteral("destroy"));
    // Of the read-write columns Mac, Status, Ports and Mode, every one but Status is left out.
    WriteBinding({Mac, Ports, Mode});
}

void TIPMACBindingForm::WriteBinding(ItemSet left) {
    try {
        {
            // The guard lives only in this inner block, so it is gone before GetButtonClick runs;
            // on a throw, unwinding has ended it before the catch runs.
            OvAccessGuard guard(Binding->Request.List);
            SkipItems(guard, left);
            Binding->Set(false, true);
        }
        GetButtonClick();
    } catch (const OvException& e) {
        GetButtonClick();
        Binding->LastOperation = 1;
        Binding->ShowStatus(e.what());
    }
}

/*
 * Lists the IGMP multicast VLANs, one row per VLAN ID, with the table, edit and memo behaviour set
 * by kLayout in the base table dialog. The constructor adds entry controls for the scalar columns
 * in two columns and a port page for each of the three port lists. Choosing a row enables the port
 * pages. Add creates a VLAN with row status createAndGo and leaves out its port lists. Set writes
 * the selected row in full. Both writes drop State and the replacement address when their controls
 * are empty.
 */
#include "tismvlanform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "ovaccessguard.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tportpage.h"

namespace {

// Rows follow the Item enum in the header, since entries and pages refer to columns by those
// values.
constexpr OvSNMPVarDef kMulticastVlans[] = {
    {VENDOR_ARC ".11.63.11.2.7.8.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.8.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.8.1.3", "Source Port", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.8.1.4", "Member Port", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.8.1.5", "Tag Member Port", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.8.1.6", "State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.7.8.1.7", "Replace Source IP", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.8.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptRowStatus},
    {},
};

// A refresh or write started while a background read runs is refused rather than queued.
constexpr TTableDialog::Layout kLayout = {.Table = kMulticastVlans,
                                          .KeyCount = 1,
                                          .HasEdit = true,
                                          .HasCountLabel = true,
                                          .HasMemo = true,
                                          .InBackground = true,
                                          .HasStop = true,
                                          .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .WriteWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .WriteNotComplete = "Get data not complete"};

using Item = TISMVLANForm::Item;
using Entry = TTableDialog::Entry;

// The three port lists are absent here because each has a port page instead.
constexpr Entry kEntries[] = {
    {Item::VlanId, Entry::Edit, "%s"}, {Item::VlanName, Entry::Edit, "%s"},
    {Item::State, Entry::Combo},       {Item::ReplaceSourceIp, Entry::Edit, "%s{l16}"},
    {Item::RowStatus, Entry::Combo},
};
constexpr int kEntryColumns = 2;
// Each list gets its own page, captioned with its column caption.
constexpr Item kPortLists[] = {Item::SourcePort, Item::MemberPort, Item::TagMemberPort};

// Left out when their control is empty.
constexpr SkipRule kSkipEmpty[] = {
    {.When = {Item::ReplaceSourceIp, ""}, .Items = {Item::ReplaceSourceIp}},
    {.When = {Item::State, ""}, .Items = {Item::State}},
};

const char* const kVlanIdMissing = "Please specify VLAN ID";
const char* const kVlanNameMissing = "Please specify VLAN Name";

}  // namespace

TISMVLANForm::TISMVLANForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    EditButton->setText(QStringLiteral("Set"));
    AddEntries(kEntries, kEntryColumns);
    for (Item list : kPortLists) AddPortPage(list, ColumnCaption(list));
    // Runs last, once every entry and page has been added.
    FormCreate();
}

void TISMVLANForm::ListView1Click() {
    TTableDialog::ListView1Click();
    // Port pages accept input only while a VLAN row is chosen.
    const bool selected = HasSelection();
    for (TPortPage* page : PortPages) page->setEnabled(selected);
    if (selected) return;
    // At index -1 a combo shows no choice, so its text is empty and the skip rule for State
    // applies on the next write.
    EntryCombo(State)->setCurrentIndex(-1);
    RowStatusBox->setCurrentIndex(-1);
}

bool TISMVLANForm::CheckReplaceSourceIp() {
    QLineEdit* ip = EntryEdit(ReplaceSourceIp);
    // An empty address is accepted, since the write then leaves it out; any text must pass
    // CheckIpEdit.
    return ip->text().isEmpty() || CheckIpEdit(ip);
}

// A new VLAN is written without ports: they are set on the VLAN once it exists.
void TISMVLANForm::AddButtonClick() {
    // CheckWriteReady comes first, so nothing else is checked while a read is under way.
    if (!CheckWriteReady()) return;
    if (KeyEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kVlanIdMissing), KeyEdit);
    QLineEdit* name = EntryEdit(VlanName);
    if (name->text().isEmpty()) return Refuse(QString::fromLatin1(kVlanNameMissing), name);
    if (!CheckReplaceSourceIp()) return;
    // The row status is set before the write so the new row is created by it.
    SelectRowStatus(QStringLiteral("createAndGo"));
    WriteVlan({SourcePort, MemberPort, TagMemberPort});
}

void TISMVLANForm::EditButtonClick() {
    if (!CheckWriteReady() || !CheckReplaceSourceIp()) return;
    // Nothing is left out here beyond what the empty-control rules drop.
    WriteVlan({});
}

void TISMVLANForm::WriteVlan(ItemSet left) {
    WriteRow([this, left](OvAccessGuard& guard) {
        // Items passed by the caller are skipped first, then the rules drop an empty State or
        // address.
        SkipItems(guard, left);
        SkipByRules(guard, kSkipEmpty);
    });
}

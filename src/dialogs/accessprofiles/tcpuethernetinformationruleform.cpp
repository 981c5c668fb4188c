/*
 * Describes the CPU filter's Ethernet rule dialog to TAccessRuleForm: its rule columns, its
 * entries, the hex checks of the two MAC addresses and the Ethernet type, and the texts it refuses
 * with. TAccessRuleForm runs Add, Edit, Delete and the row selection from this description.
 * HasEdit lets a selected rule be rewritten in place. The port list is not an entry; it comes from
 * the port page and is written through PortItem.
 */
#include "tcpuethernetinformationruleform.h"

#include "accessprofileoptions.h"
#include "accessruletexts.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TCPUEthernetInformationRuleForm;
using Entry = TTableDialog::Entry;

// Each column sits at the position of its Item value, from ProfileId at 0 to Port at 9. The two
// not-accessible columns are the row's keys.
constexpr OvSNMPVarDef kCpuEthernetRules[] = {
    {VENDOR_ARC ".12.9.5.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.5.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.5.1.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.1.1.4", "Rule Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.1.1.5", "Rule Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.1.1.6", "8021P", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.1.1.7", "Ethernet Type", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.1.1.8", "Permit", SYN_INTEGER, ACC_READWRITE, &OptDenyPermit},
    {VENDOR_ARC ".12.9.5.1.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {VENDOR_ARC ".12.9.5.1.1.10", "Port", SYN_BITSTR, ACC_READWRITE},
    {},
};

// The two keys carry no trailing true flag, unlike every written field. The entry for item -1 is
// tied to no column; with EntryColumns at 3 it leaves the keys on a row of their own. The row
// status combo starts at CreateAndGoIndex, the value that RowStatusCheck demands on Add.
constexpr Entry kEntries[] = {
    {Form::ProfileId, Entry::Edit, "%i{n1x3}"},
    {Form::AccessId, Entry::Edit, "%i{n0x5}"},
    {-1, Entry::Edit},
    {Form::Vlan, Entry::Edit, "%s{l32}", -1, true},
    {Form::SourceMac, Entry::Edit, "%s{l12}", -1, true},
    {Form::DestinationMac, Entry::Edit, "%s{l12}", -1, true},
    {Form::Priority8021p, Entry::Edit, "%i{n0x7}", -1, true},
    {Form::EthernetType, Entry::Edit, "%s{l4}", -1, true},
    {Form::Permit, Entry::Combo, "", AccessRuleTexts::PermitIndex, true},
    {Form::RowStatus, Entry::Combo, "", TAccessProfileForm::CreateAndGoIndex, true},
};

// Only these three fields have a form check. Each MAC needs exactly MacDigits hex digits, and the
// type needs EthernetTypeDigits. VLAN and 8021P rely on their entry formats alone.
constexpr RuleCheck kChecks[] = {
    {Form::SourceMac, RuleCheck::Hex, AccessRuleTexts::MacDigits, AccessRuleTexts::InvalidMac},
    {Form::DestinationMac, RuleCheck::Hex, AccessRuleTexts::MacDigits, AccessRuleTexts::InvalidMac},
    {Form::EthernetType, RuleCheck::Hex, AccessRuleTexts::EthernetTypeDigits, AccessRuleTexts::InvalidEthernetType},
};

// With no ProtocolItem, no field is left out by a choice. Because ChecksBeforeWrite keeps its
// default, the field checks do not wait for the duplicate and row-status tests.
constexpr AccessRuleTable kTable = {
    .Columns = kCpuEthernetRules,
    .Entries = kEntries,
    .EntryColumns = 3,
    .RowStatusItem = Form::RowStatus,
    .PortItem = Form::Port,
    .HasEdit = true,
    .ProfileMissing = AccessRuleTexts::EthernetProfileMissing,
    .AccessMissing = AccessRuleTexts::AccessMissing,
    .CheckedEmpty = AccessRuleTexts::EthernetCheckedEmpty,
    .Checks = kChecks,
    .Duplicate = AccessRuleTexts::EthernetDuplicate,
    .RowStatusCheck = AccessRuleTable::CheckedCreateAndGo,
};

}  // namespace

// table_ holds only a reference, so kTable's static storage is what keeps it valid for the form's
// life.
TCPUEthernetInformationRuleForm::TCPUEthernetInformationRuleForm(QWidget* owner) : TAccessRuleForm(owner, kTable) {}

/*
 * Describes the forwarded-traffic IP rule table to TAccessRuleForm: its SNMP columns, its entries
 * laid out three to a line, checks on the two addresses and the RX rate, and the fields each
 * protocol leaves out of a write. Every message comes from AccessRuleTexts under its IP name.
 * Protocol is the only column shown as read-only.
 */
#include "tipruleform.h"

#include "accessprofileoptions.h"
#include "accessruletexts.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TIPRuleForm;
using Entry = TTableDialog::Entry;

// The protocol is the profile's: shown, never written.
constexpr OvSNMPVarDef kIpRules[] = {
    {VENDOR_ARC ".12.9.3.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.2.1.3", "Rule VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.4", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.5", "Destination IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.6", "DSCP", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.7", "Protocol", SYN_INTEGER, ACC_READONLY, &OptProtocol},
    {VENDOR_ARC ".12.9.3.2.1.10", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.11", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.12", "Flag Bits", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.13", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.15", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.3.2.1.16", "Priority", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.17", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.3.2.1.20", "Permit", SYN_INTEGER, ACC_READWRITE, &OptDenyPermit},
    {VENDOR_ARC ".12.9.3.2.1.21", "Port", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.2.1.22", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {VENDOR_ARC ".12.9.3.2.1.24", "RX Rate", SYN_INTEGER, ACC_READWRITE},
    {},
};

// The entry numbered -1 names no column and takes the third place of the first line of three. Port
// has no entry; the table names it as PortItem instead. Permit starts at PermitIndex and RowStatus
// at CreateAndGoIndex.
constexpr Entry kEntries[] = {
    {Form::ProfileId, Entry::Edit, "%i{n1x256l3}"},
    {Form::AccessId, Entry::Edit, "%i{n0x65535l5}"},
    {-1, Entry::Edit},
    {Form::Vlan, Entry::Edit, "%s{l16}", -1, true},
    {Form::SourceIp, Entry::Edit, "%s{l16}", -1, true},
    {Form::DestinationIp, Entry::Edit, "%s{l16}", -1, true},
    {Form::Dscp, Entry::Edit, "%i{n0x63l2}", -1, true},
    {Form::Protocol, Entry::Combo, "", 0, true},
    {Form::SourcePort, Entry::Edit, "%i{n0x65535l5}", -1, true},
    {Form::DestinationPort, Entry::Edit, "%i{n0x65535l5}", -1, true},
    {Form::FlagBits, Entry::Edit, "%i{n0x63l2}", -1, true},
    {Form::ProtocolId, Entry::Edit, "%i{n0x255l3}", -1, true},
    {Form::EnablePriority, Entry::Combo, "", -1, true},
    {Form::Priority, Entry::Edit, "%i{n0x7l1}", -1, true},
    {Form::ReplacePriority, Entry::Combo, "", -1, true},
    {Form::Permit, Entry::Combo, "", AccessRuleTexts::PermitIndex, true},
    {Form::RowStatus, Entry::Combo, "", TAccessProfileForm::CreateAndGoIndex, true},
    {Form::RxRate, Entry::Edit, "%i{n64x1024000}", -1, true},
};

// Both addresses are checked as IP addresses, and the RX rate is checked as a number against
// MaxRxRate with its own message.
constexpr RuleCheck kChecks[] = {
    {Form::SourceIp, RuleCheck::Ip},
    {Form::DestinationIp, RuleCheck::Ip},
    {Form::RxRate, RuleCheck::Number, AccessRuleTexts::MaxRxRate, AccessRuleTexts::InvalidRxRate},
};

// The fields each protocol has no use for.
constexpr ItemSet kPortFields = ItemSet::Range(Form::SourcePort, Form::ProtocolId);
// For "udp" the write drops FlagBits and ProtocolId but keeps both ports. "icmp" and "igmp" drop
// every field from SourcePort to ProtocolId, and "none" also drops Protocol.
constexpr SkipRule kProtocolSkips[] = {
    {.When = {Form::Protocol, "none"}, .Items = ItemSet{Form::Protocol} | kPortFields},
    {.When = {Form::Protocol, "icmp"}, .Items = kPortFields},
    {.When = {Form::Protocol, "igmp"}, .Items = kPortFields},
    {.When = {Form::Protocol, "tcp"}, .Items = {Form::ProtocolId}},
    {.When = {Form::Protocol, "udp"}, .Items = {Form::FlagBits, Form::ProtocolId}},
    {.When = {Form::Protocol, "protocolId"}, .Items = {Form::SourcePort, Form::DestinationPort, Form::FlagBits}},
};

// ProtocolItem names the combo whose text picks a rule from ProtocolSkips. Unlike the
// packet-content rule table, this one checks the row status with CheckedCreateAndGo and sets a
// message for CheckedEmpty.
constexpr AccessRuleTable kTable = {
    .Columns = kIpRules,
    .Entries = kEntries,
    .EntryColumns = 3,
    .RowStatusItem = Form::RowStatus,
    .PortItem = Form::Port,
    .HasEdit = false,
    .ProfileMissing = AccessRuleTexts::IpProfileMissing,
    .AccessMissing = AccessRuleTexts::IpAccessMissing,
    .CheckedEmpty = AccessRuleTexts::IpCheckedEmpty,
    .Checks = kChecks,
    .Duplicate = AccessRuleTexts::IpDuplicate,
    .RowStatusCheck = AccessRuleTable::CheckedCreateAndGo,
    .ProtocolItem = Form::Protocol,
    .ProtocolSkips = kProtocolSkips,
};

}  // namespace

// Choosing a protocol only changes which fields a write carries; it writes nothing itself.
TIPRuleForm::TIPRuleForm(QWidget* owner) : TAccessRuleForm(owner, kTable) {}

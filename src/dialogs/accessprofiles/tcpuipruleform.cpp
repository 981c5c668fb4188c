/*
 * Describes the CPU filter's IP rule dialog to TAccessRuleForm. On top of the shared Add, Edit and
 * Delete flow, the protocol in a rule decides which of its port, ICMP and protocol-ID fields are
 * written, through kProtocolSkips. A selected rule's protocol combo is locked. The two address
 * fields get the Ip check, and the user mask a hex check.
 */
#include "tcpuipruleform.h"

#include "accessprofileoptions.h"
#include "accessruletexts.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TCPUIPRuleForm;
using Entry = TTableDialog::Entry;

// The protocol is the profile's: shown, never written.
constexpr OvSNMPVarDef kCpuIpRules[] = {
    {VENDOR_ARC ".12.9.5.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.5.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.5.2.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.4", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.5", "Destination IP address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.6", "DSCP", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.7", "Protocol", SYN_INTEGER, ACC_READONLY, &OptProtocol},
    {VENDOR_ARC ".12.9.5.2.1.8", "Type", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.9", "Code", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.10", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.11", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.12", "Flag Bits", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.13", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.14", "User Mask", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.2.1.15", "Permit", SYN_INTEGER, ACC_READWRITE, &OptDenyPermit},
    {VENDOR_ARC ".12.9.5.2.1.16", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {VENDOR_ARC ".12.9.5.2.1.17", "Port", SYN_BITSTR, ACC_READWRITE},
    {},
};

// The field entries follow the Item enum after the keys and the entry for item -1. The protocol
// combo has the trailing true flag like the other fields, and its value is what kProtocolSkips
// matches on.
constexpr Entry kEntries[] = {
    {Form::ProfileId, Entry::Edit, "%i{n1x3}"},
    {Form::AccessId, Entry::Edit, "%i{n0x5}"},
    {-1, Entry::Edit},
    {Form::Vlan, Entry::Edit, "%s{l32}", -1, true},
    {Form::SourceIp, Entry::Edit, "%s{l16}", -1, true},
    {Form::DestinationIp, Entry::Edit, "%s{l16}", -1, true},
    {Form::Dscp, Entry::Edit, "%i{n0x63l2}", -1, true},
    {Form::Protocol, Entry::Combo, "", 0, true},
    {Form::IcmpType, Entry::Edit, "%i{n0x255l3}", -1, true},
    {Form::IcmpCode, Entry::Edit, "%i{n0x255l3}", -1, true},
    {Form::SourcePort, Entry::Edit, "%i{n0x65535l5}", -1, true},
    {Form::DestinationPort, Entry::Edit, "%i{n0x65535l5}", -1, true},
    {Form::FlagBits, Entry::Edit, "%i{n0x63l2}", -1, true},
    {Form::ProtocolId, Entry::Edit, "%i{n0x255l3}", -1, true},
    {Form::UserMask, Entry::Edit, "%s", -1, true},
    {Form::Permit, Entry::Combo, "", AccessRuleTexts::PermitIndex, true},
    {Form::RowStatus, Entry::Combo, "", TAccessProfileForm::CreateAndGoIndex, true},
};

// The Ip check refuses with its own message, so the two address checks leave Size and Refusal at
// their defaults. The user mask must be exactly UserMaskDigits hex digits.
constexpr RuleCheck kChecks[] = {
    {Form::SourceIp, RuleCheck::Ip},
    {Form::DestinationIp, RuleCheck::Ip},
    {Form::UserMask, RuleCheck::Hex, AccessRuleTexts::UserMaskDigits, AccessRuleTexts::InvalidUserMask},
};

// The fields each protocol has no use for.
constexpr ItemSet kIcmpFields = {Form::IcmpType, Form::IcmpCode};
// By enum order this range is SourcePort, DestinationPort, FlagBits, ProtocolId and UserMask.
constexpr ItemSet kPortFields = ItemSet::Range(Form::SourcePort, Form::UserMask);
// Traced through the sets: "tcp" keeps SourcePort, DestinationPort and FlagBits, and "udp" keeps
// only the two ports. "protocolId" keeps ProtocolId and UserMask, "icmp" keeps IcmpType and
// IcmpCode, and "none" and "igmp" drop all seven.
constexpr SkipRule kProtocolSkips[] = {
    {.When = {Form::Protocol, "none"}, .Items = kIcmpFields | kPortFields},
    {.When = {Form::Protocol, "icmp"}, .Items = kPortFields},
    {.When = {Form::Protocol, "igmp"}, .Items = kIcmpFields | kPortFields},
    {.When = {Form::Protocol, "tcp"}, .Items = kIcmpFields | ItemSet{Form::ProtocolId, Form::UserMask}},
    {.When = {Form::Protocol, "udp"}, .Items = kIcmpFields | ItemSet{Form::FlagBits, Form::ProtocolId, Form::UserMask}},
    {.When = {Form::Protocol, "protocolId"},
     .Items = kIcmpFields | ItemSet{Form::SourcePort, Form::DestinationPort, Form::FlagBits}},
};

// ProtocolItem names the combo whose value picks a rule in kProtocolSkips.
// LockProtocolWhileSelected applies to that same combo.
constexpr AccessRuleTable kTable = {
    .Columns = kCpuIpRules,
    .Entries = kEntries,
    .EntryColumns = 3,
    .RowStatusItem = Form::RowStatus,
    .PortItem = Form::Port,
    .HasEdit = true,
    .ProfileMissing = AccessRuleTexts::IpProfileMissing,
    .AccessMissing = AccessRuleTexts::IpAccessMissing,
    .CheckedEmpty = AccessRuleTexts::IpCheckedEmpty,
    .Checks = kChecks,
    .Duplicate = AccessRuleTexts::IpDuplicate,
    .RowStatusCheck = AccessRuleTable::CheckedCreateAndGo,
    .ProtocolItem = Form::Protocol,
    .ProtocolSkips = kProtocolSkips,
    .LockProtocolWhileSelected = true,
};

}  // namespace

// kTable has static storage, which table_ needs because it holds only a reference.
TCPUIPRuleForm::TCPUIPRuleForm(QWidget* owner) : TAccessRuleForm(owner, kTable) {}

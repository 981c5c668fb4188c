/*
 * Describes the forwarded-traffic IP mask table to TIPMaskForm: its SNMP columns, one entry per
 * column in Item order, the skip rules that decide which columns a write carries, and where the
 * checks find each field. kTable ties these together and is handed over by reference. The
 * protocol-ID mask is two hex digits written as a number, and no separate protocol-ID number is
 * checked.
 */
#include "tipmaskinformationform.h"

#include "accessprofileoptions.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TIPMaskInformationForm;
using Entry = TTableDialog::Entry;

// Array position, not the OID suffix, gives the Item: TcpOption is entry 7 but suffix .10, and
// RowStatus is entry 15 but suffix .19.
constexpr OvSNMPVarDef kIpMasks[] = {
    {VENDOR_ARC ".12.9.2.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.2.2.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.2.2.1.3", "Address Mask State", SYN_INTEGER, ACC_READWRITE, &OptIpMaskState},
    {VENDOR_ARC ".12.9.2.2.1.4", "Source IP Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.2.1.5", "Destination IP Address Mask", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.2.1.6", "Use DSCP", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.2.2.1.7", "Use Protocol Type", SYN_INTEGER, ACC_READWRITE, &OptProtocol},
    {VENDOR_ARC ".12.9.2.2.1.10", "TCP Option", SYN_INTEGER, ACC_READWRITE, &OptPortMaskOption},
    {VENDOR_ARC ".12.9.2.2.1.11", "UDP Option", SYN_INTEGER, ACC_READWRITE, &OptPortMaskOption},
    {VENDOR_ARC ".12.9.2.2.1.12", "TCP or UDP Source Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.2.1.13", "TCP or UDP Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.2.1.14", "TCP Flag Bit", SYN_INTEGER, ACC_READWRITE, &OptEnable1Disable2},
    {VENDOR_ARC ".12.9.2.2.1.15", "TCP Flag Bit Mask", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.2.1.16", "Protocol ID Option", SYN_INTEGER, ACC_READWRITE, &OptEnable1Disable2},
    {VENDOR_ARC ".12.9.2.2.1.17", "Protocol ID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.2.1.19", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// One entry per Item, in order; the combos for DSCP, flag bit and protocol-ID option start at
// their second choice. The protocol ID is free text because it is typed as hex and converted
// before the write.
constexpr Entry kEntries[] = {
    {Form::ProfileId, Entry::Edit, "%i{n1x256l3}"},
    {Form::UseVlan, Entry::Combo, "", 0},
    {Form::State, Entry::Combo, "", 0},
    {Form::SourceMask, Entry::Edit, "%s"},
    {Form::DestinationMask, Entry::Edit, "%s"},
    {Form::UseDscp, Entry::Combo, "", 1},
    {Form::Protocol, Entry::Combo, "", 0},
    {Form::TcpOption, Entry::Combo, "", 0},
    {Form::UdpOption, Entry::Combo, "", 0},
    {Form::SourcePortMask, Entry::Edit, "%s"},
    {Form::DestinationPortMask, Entry::Edit, "%s"},
    {Form::FlagBit, Entry::Combo, "", 1},
    {Form::FlagMask, Entry::Edit, "%i"},
    {Form::ProtocolIdOption, Entry::Combo, "", 1},
    {Form::ProtocolId, Entry::Edit, "%s"},
    {Form::RowStatus, Entry::Combo, "", 0},
};

// Traced through kSkips for protocol "udp", TcpOption "other" and UdpOption "src-addr": the TCP
// "other" rule drops TcpOption and both port masks, the UDP "src-addr" rule takes the source port
// mask back, and the "udp" rule drops the TCP option, flag bit, flag mask and protocol-ID fields.
// The write then carries UdpOption and, if it is filled, SourcePortMask. The Restore rules follow
// the "other" rules so they can take back what those rules dropped.
constexpr ItemSet kPortMasks = {Form::SourcePortMask, Form::DestinationPortMask};

// In the order they apply: by the address state, by the port options (an
// option that names a port mask takes it back), by the flag bit, by the
// protocol, and no empty mask.
constexpr SkipRule kSkips[] = {
    {.When = {Form::State, "other"}, .Items = {Form::State, Form::SourceMask, Form::DestinationMask}},
    {.When = {Form::State, "dst-ip-addr"}, .Items = {Form::SourceMask}},
    {.When = {Form::State, "src-ip-addr"}, .Items = {Form::DestinationMask}},
    {.When = {Form::TcpOption, "other"}, .Items = ItemSet{Form::TcpOption} | kPortMasks},
    {.When = {Form::UdpOption, "other"}, .Items = ItemSet{Form::UdpOption} | kPortMasks},
    {.When = {Form::TcpOption, "dst-addr"}, .Do = SkipRule::Restore, .Items = {Form::DestinationPortMask}},
    {.When = {Form::TcpOption, "src-addr"}, .Do = SkipRule::Restore, .Items = {Form::SourcePortMask}},
    {.When = {Form::TcpOption, "dst-src-addr"}, .Do = SkipRule::Restore, .Items = kPortMasks},
    {.When = {Form::UdpOption, "dst-addr"}, .Do = SkipRule::Restore, .Items = {Form::DestinationPortMask}},
    {.When = {Form::UdpOption, "src-addr"}, .Do = SkipRule::Restore, .Items = {Form::SourcePortMask}},
    {.When = {Form::UdpOption, "dst-src-addr"}, .Do = SkipRule::Restore, .Items = kPortMasks},
    {.When = {Form::FlagBit, "disable"}, .Items = {Form::FlagMask}},
    {.When = {Form::Protocol, "none"},
     .Items = ItemSet{Form::Protocol} | ItemSet::Range(Form::TcpOption, Form::ProtocolId)},
    {.When = {Form::Protocol, "icmp"}, .Items = ItemSet::Range(Form::TcpOption, Form::ProtocolId)},
    {.When = {Form::Protocol, "igmp"}, .Items = ItemSet::Range(Form::TcpOption, Form::ProtocolId)},
    {.When = {Form::Protocol, "tcp"}, .Items = {Form::UdpOption, Form::ProtocolIdOption, Form::ProtocolId}},
    {.When = {Form::Protocol, "udp"},
     .Items = {Form::TcpOption, Form::FlagBit, Form::FlagMask, Form::ProtocolIdOption, Form::ProtocolId}},
    {.When = {Form::Protocol, "protocolId"},
     .Items = ItemSet{Form::UdpOption, Form::FlagBit, Form::FlagMask} | kPortMasks},
    {.When = {Form::Protocol, "tcp"}, .AndWhen = {Form::TcpOption, "other"}, .Items = {Form::TcpOption}},
    {.When = {Form::Protocol, "udp"}, .AndWhen = {Form::UdpOption, "other"}, .Items = {Form::UdpOption}},
    {.When = {Form::FlagMask, ""}, .Items = {Form::FlagMask}},
    {.When = {Form::SourceMask, ""}, .Items = {Form::SourceMask}},
    {.When = {Form::DestinationMask, ""}, .Items = {Form::DestinationMask}},
    {.When = {Form::SourcePortMask, ""}, .Items = {Form::SourcePortMask}},
    {.When = {Form::DestinationPortMask, ""}, .Items = {Form::DestinationPortMask}},
    {.When = {Form::ProtocolId, ""}, .Items = {Form::ProtocolId}},
};

// Each field the checks read maps to this table's Item, and the protocol-ID mask is the ProtocolId
// column. With two digits and ProtocolIdMaskIsNumber set, a typed "1f" is written as 31, and -1
// turns off the separate 0-to-255 check.
constexpr IPMaskTable kTable = {
    .Columns = kIpMasks,
    .Entries = kEntries,
    .Skips = kSkips,
    .Items = {.State = Form::State,
              .SourceMask = Form::SourceMask,
              .DestinationMask = Form::DestinationMask,
              .Protocol = Form::Protocol,
              .TcpOption = Form::TcpOption,
              .UdpOption = Form::UdpOption,
              .SourcePortMask = Form::SourcePortMask,
              .DestinationPortMask = Form::DestinationPortMask,
              .FlagBit = Form::FlagBit,
              .FlagMask = Form::FlagMask,
              .ProtocolIdOption = Form::ProtocolIdOption,
              .ProtocolIdMask = Form::ProtocolId},
    .ProtocolIdMaskDigits = 2,
    .ProtocolIdMaskIsNumber = true,
    .ProtocolIdNumber = -1,
};

}  // namespace

// kTable has static storage, so the reference that TIPMaskForm keeps stays valid.
TIPMaskInformationForm::TIPMaskInformationForm(QWidget* owner) : TIPMaskForm(owner, kTable) {}

/*
 * Gives the CPU filter's IP mask dialog its table for TIPMaskForm: the columns, the entries, the
 * skip rules and the map from the roles TIPMaskForm knows to this form's items. When a mask is
 * written, kSkips decides which items it leaves out. The address-mask state, the protocol, the TCP
 * and UDP options, the flag-bit option and the protocol-ID option each drop the fields they make
 * pointless. Some rules need two conditions at once (When and AndWhen). Restore rules bring back a
 * port mask that an "other" option dropped. Last, any text field left empty is not written.
 */
#include "tcpuipmaskinformationform.h"

#include "accessprofileoptions.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TCPUIPMaskInformationForm;
using Entry = TTableDialog::Entry;

// Nineteen columns, whose positions match the Item enum from ProfileId at 0 to RowStatus at 18.
// Most options are combos backed by an option list.
constexpr OvSNMPVarDef kCpuIpMasks[] = {
    {VENDOR_ARC ".12.9.4.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.4.2.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.4.2.1.3", "IP Address Mask State", SYN_INTEGER, ACC_READWRITE, &OptIpMaskState},
    {VENDOR_ARC ".12.9.4.2.1.4", "IP Address Mask Source", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.2.1.5", "IP Address Mask Destination", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.2.1.6", "Use DSCP", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.4.2.1.7", "Use Protocol Type", SYN_INTEGER, ACC_READWRITE, &OptProtocol},
    {VENDOR_ARC ".12.9.4.2.1.8", "ICMP Option", SYN_INTEGER, ACC_READWRITE, &OptIcmpOption},
    {VENDOR_ARC ".12.9.4.2.1.9", "IGMP Option", SYN_INTEGER, ACC_READWRITE, &OptEnable1Disable2},
    {VENDOR_ARC ".12.9.4.2.1.10", "TCP Option", SYN_INTEGER, ACC_READWRITE, &OptPortMaskOption},
    {VENDOR_ARC ".12.9.4.2.1.11", "UDP Option", SYN_INTEGER, ACC_READWRITE, &OptPortMaskOption},
    {VENDOR_ARC ".12.9.4.2.1.12", "TCP or UDP Source Port Mask", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.2.1.13", "TCP or UDP Destination Port Mask", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.2.1.14", "TCP Flag Bit", SYN_INTEGER, ACC_READWRITE, &OptEnable1Disable2},
    {VENDOR_ARC ".12.9.4.2.1.15", "TCP Flag Bit Mask", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.2.1.16", "Protocol ID Option", SYN_INTEGER, ACC_READWRITE, &OptEnable1Disable2},
    {VENDOR_ARC ".12.9.4.2.1.17", "Protocol ID Mask", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.2.1.18", "User Mask", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.2.1.19", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// No entry carries the trailing true flag of the rule dialogs, so nothing here is chosen by an
// include box. What a write carries is left entirely to kSkips.
constexpr Entry kEntries[] = {
    {Form::ProfileId, Entry::Edit, "%i{n1x3}"},
    {Form::UseVlan, Entry::Combo, "", 0},
    {Form::State, Entry::Combo, "", 0},
    {Form::SourceMask, Entry::Edit, "%s"},
    {Form::DestinationMask, Entry::Edit, "%s"},
    {Form::UseDscp, Entry::Combo, "", 1},
    {Form::Protocol, Entry::Combo, "", 0},
    {Form::IcmpOption, Entry::Combo, "", 0},
    {Form::IgmpOption, Entry::Combo, "", 0},
    {Form::TcpOption, Entry::Combo, "", 0},
    {Form::UdpOption, Entry::Combo, "", 0},
    {Form::SourcePortMask, Entry::Edit, "%s"},
    {Form::DestinationPortMask, Entry::Edit, "%s"},
    {Form::FlagBit, Entry::Combo, "", 1},
    {Form::FlagMask, Entry::Edit, "%i"},
    {Form::ProtocolIdOption, Entry::Combo, "", 1},
    {Form::ProtocolIdMask, Entry::Edit, "%i"},
    {Form::UserMask, Entry::Edit, "%s{l8}"},
    {Form::RowStatus, Entry::Combo, "", 0},
};

// Both TCP/UDP port masks. An option of "other" drops both, and "dst-src-addr" puts both back.
constexpr ItemSet kPortMasks = {Form::SourcePortMask, Form::DestinationPortMask};
// ItemSet::Range covers both named items and all between them in enum order. For example, protocol
// "icmp" drops IgmpOption through UserMask, so only IcmpOption stays, and that is dropped too when
// it is "none". Take tcp with TcpOption "src-addr" and UdpOption "other": the tcp rule drops
// IcmpOption, IgmpOption, UdpOption and these three items, and UDP's "other" drops both port
// masks. The later Restore for "src-addr" then puts back SourcePortMask only.
constexpr ItemSet kProtocolIdMasks = {Form::ProtocolIdOption, Form::ProtocolIdMask, Form::UserMask};

// As the forwarding table's steps, with the ICMP and IGMP options and the
// user mask; a port option of "other" leaves out the port masks only.
constexpr SkipRule kSkips[] = {
    {.When = {Form::State, "other"}, .Items = {Form::State, Form::SourceMask, Form::DestinationMask}},
    {.When = {Form::State, "dst-ip-addr"}, .Items = {Form::SourceMask}},
    {.When = {Form::State, "src-ip-addr"}, .Items = {Form::DestinationMask}},
    {.When = {Form::IcmpOption, "none"}, .Items = {Form::IcmpOption}},
    {.When = {Form::TcpOption, "other"}, .Items = kPortMasks},
    {.When = {Form::UdpOption, "other"}, .Items = kPortMasks},
    {.When = {Form::TcpOption, "dst-addr"}, .Do = SkipRule::Restore, .Items = {Form::DestinationPortMask}},
    {.When = {Form::TcpOption, "src-addr"}, .Do = SkipRule::Restore, .Items = {Form::SourcePortMask}},
    {.When = {Form::TcpOption, "dst-src-addr"}, .Do = SkipRule::Restore, .Items = kPortMasks},
    {.When = {Form::UdpOption, "dst-addr"}, .Do = SkipRule::Restore, .Items = {Form::DestinationPortMask}},
    {.When = {Form::UdpOption, "src-addr"}, .Do = SkipRule::Restore, .Items = {Form::SourcePortMask}},
    {.When = {Form::UdpOption, "dst-src-addr"}, .Do = SkipRule::Restore, .Items = kPortMasks},
    {.When = {Form::FlagBit, "disable"}, .Items = {Form::FlagMask}},
    {.When = {Form::ProtocolIdOption, "disable"}, .Items = {Form::UserMask}},
    {.When = {Form::Protocol, "none"},
     .Items = ItemSet{Form::Protocol} | ItemSet::Range(Form::IcmpOption, Form::UserMask)},
    {.When = {Form::Protocol, "icmp"}, .Items = ItemSet::Range(Form::IgmpOption, Form::UserMask)},
    {.When = {Form::Protocol, "igmp"},
     .Items = ItemSet{Form::IcmpOption} | ItemSet::Range(Form::TcpOption, Form::UserMask)},
    {.When = {Form::Protocol, "tcp"},
     .Items = ItemSet{Form::IcmpOption, Form::IgmpOption, Form::UdpOption} | kProtocolIdMasks},
    {.When = {Form::Protocol, "udp"},
     .Items = ItemSet{Form::IcmpOption, Form::IgmpOption, Form::TcpOption, Form::FlagBit, Form::FlagMask} |
              kProtocolIdMasks},
    {.When = {Form::Protocol, "protocolId"}, .Items = ItemSet::Range(Form::IcmpOption, Form::FlagMask)},
    {.When = {Form::Protocol, "tcp"}, .AndWhen = {Form::TcpOption, "other"}, .Items = {Form::TcpOption}},
    {.When = {Form::Protocol, "udp"}, .AndWhen = {Form::UdpOption, "other"}, .Items = {Form::UdpOption}},
    {.When = {Form::Protocol, "protocolId"}, .AndWhen = {Form::ProtocolIdOption, "disable"}, .Items = {Form::UserMask}},
    {.When = {Form::FlagMask, ""}, .Items = {Form::FlagMask}},
    {.When = {Form::SourceMask, ""}, .Items = {Form::SourceMask}},
    {.When = {Form::DestinationMask, ""}, .Items = {Form::DestinationMask}},
    {.When = {Form::SourcePortMask, ""}, .Items = {Form::SourcePortMask}},
    {.When = {Form::DestinationPortMask, ""}, .Items = {Form::DestinationPortMask}},
    {.When = {Form::ProtocolIdMask, ""}, .Items = {Form::ProtocolIdMask}},
    {.When = {Form::UserMask, ""}, .Items = {Form::UserMask}},
};

// The item map crosses names. TIPMaskForm's protocol-ID mask role goes to the UserMask item, given
// as text with 8 digits (the same 8 as in that entry's format). The ProtocolIdMask item is passed
// as ProtocolIdNumber. The address-state rules in kSkips mean "dst-ip-addr" writes only
// DestinationMask, and "src-ip-addr" writes only SourceMask.
constexpr IPMaskTable kTable = {
    .Columns = kCpuIpMasks,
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
              .ProtocolIdMask = Form::UserMask},
    .ProtocolIdMaskDigits = 8,
    .ProtocolIdMaskIsNumber = false,
    .ProtocolIdNumber = Form::ProtocolIdMask,
};

}  // namespace

// Everything the dialog does beyond kTable comes from TIPMaskForm.
TCPUIPMaskInformationForm::TCPUIPMaskInformationForm(QWidget* owner) : TIPMaskForm(owner, kTable) {}

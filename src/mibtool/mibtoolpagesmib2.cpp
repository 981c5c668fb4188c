/*
 * Declares the MIB-II and IF-MIB pages and returns them through MibIIToolPages. Option lists name
 * enumerated integer values, and there is one variable list per table or scalar group. Sections
 * wrap each list with a layout kind and sometimes with edit formats, and the page table ties
 * sections to tool and page names. Scalar groups use SVT_SV with 0, while tables use MVT_FMV or
 * MVT_UMV with 1 or 2. The IF Counters section also names a fallback list and a needed OID, and
 * the ARP section names a row-status column and a delete value. Format and row-status numbers line
 * up with zero-based positions in their variable list, so reordering a list means renumbering
 * them.
 */
#include "mibtoolpages.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

// The pages of "MIB" (MIB-II: RFC 1213, SNMPv2-MIB RFC 3418, IF-MIB
// RFC 2863, IP-MIB RFC 4293, UDP-MIB RFC 4113) and of "IFMib".

namespace {

// IANAifType: the values of RFC 1213 and the common later ones.
const OvOptionDef kIfTypeOptions[] = {
    {1, "other"},
    {2, "regular1822"},
    {3, "hdh1822"},
    {4, "ddnX25"},
    {5, "rfc877x25"},
    {6, "ethernetCsmacd"},
    {7, "iso88023Csmacd"},
    {8, "iso88024TokenBus"},
    {9, "iso88025TokenRing"},
    {10, "iso88026Man"},
    {11, "starLan"},
    {12, "proteon10Mbit"},
    {13, "proteon80Mbit"},
    {14, "hyperchannel"},
    {15, "fddi"},
    {16, "lapb"},
    {17, "sdlc"},
    {18, "ds1"},
    {19, "e1"},
    {20, "basicISDN"},
    {21, "primaryISDN"},
    {22, "propPointToPointSerial"},
    {23, "ppp"},
    {24, "softwareLoopback"},
    {25, "eon"},
    {26, "ethernet3Mbit"},
    {27, "nsip"},
    {28, "slip"},
    {29, "ultra"},
    {30, "ds3"},
    {31, "sip"},
    {32, "frameRelay"},
    {53, "propVirtual"},
    {62, "fastEther"},
    {69, "fastEtherFX"},
    {71, "ieee80211"},
    {117, "gigabitEthernet"},
    {131, "tunnel"},
    {135, "l2vlan"},
    {136, "l3ipvlan"},
    {161, "ieee8023adLag"},
    {209, "bridge"},
    {},
};
// The list is sparse: after 32 it jumps to a few higher codes, so an interface type code not in
// kIfTypeOptions has no name here.
const OvOptionList OptIfType(kIfTypeOptions, OvOptionList::IntegerValues);
// Admin Status is the only column in kIfTable that both is writable and has an option list. Its
// three values match the first three of the oper status list.
const OvOptionDef kIfAdminStatusOptions[] = {{1, "up"}, {2, "down"}, {3, "testing"}, {}};
const OvOptionList OptIfAdminStatus(kIfAdminStatusOptions, OvOptionList::IntegerValues);
const OvOptionDef kIfOperStatusOptions[] = {{1, "up"},      {2, "down"},       {3, "testing"},        {4, "unknown"},
                                            {5, "dormant"}, {6, "notPresent"}, {7, "lowerLayerDown"}, {}};
const OvOptionList OptIfOperStatus(kIfOperStatusOptions, OvOptionList::IntegerValues);
// Used by Forwarding in kIpCounters, which is read-only on this page.
const OvOptionDef kIpForwardingOptions[] = {{1, "forwarding"}, {2, "notForwarding"}, {}};
const OvOptionList OptIpForwarding(kIpForwardingOptions, OvOptionList::IntegerValues);
// Used by the Type column of kIpRouting.
const OvOptionDef kIpRouteTypeOptions[] = {{1, "other"}, {2, "invalid"}, {3, "direct"}, {4, "indirect"}, {}};
const OvOptionList OptIpRouteType(kIpRouteTypeOptions, OvOptionList::IntegerValues);
// Used by the Protocol column of kIpRouting. Codes run 1 to 14 without gaps.
const OvOptionDef kIpRouteProtoOptions[] = {
    {1, "other"},      {2, "local"},      {3, "netmgmt"}, {4, "icmp"},  {5, "egp"},
    {6, "ggp"},        {7, "hello"},      {8, "rip"},     {9, "is-is"}, {10, "es-is"},
    {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"},   {14, "bgp"},  {},
};
const OvOptionList OptIpRouteProto(kIpRouteProtoOptions, OvOptionList::IntegerValues);
// Used by the writable Type column of kArp. Its name for 2, "invalid", is the same string the ARP
// section gives as DeleteValue.
const OvOptionDef kIpNetToMediaTypeOptions[] = {{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {}};
const OvOptionList OptIpNetToMediaType(kIpNetToMediaTypeOptions, OvOptionList::IntegerValues);

// Description, Object ID, Up Time, Services and the last-change time are read-only. Contact, Name
// and Location, at positions 3 to 5, are the only writable entries.
constexpr OvSNMPVarDef kSystem[] = {
    {"1.3.6.1.2.1.1.1", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.1.2", "Object ID", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.1.3", "Up Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.1.4", "Contact", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.1.5", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.1.6", "Location", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.1.7", "Services", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.1.8", "Object Resources Last Change", SYN_TIMETICKS, ACC_READONLY},
    {},
};
// Each pair is a position in kSystem and its format. Positions 3, 4 and 5 are Contact, Name and
// Location, the three writable entries.
constexpr PageFormat kSystemFormats[] = {{3, "%s{l255}"}, {4, "%s{l255}"}, {5, "%s{l255}"}};

constexpr OvSNMPVarDef kIfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.2.2.1.3", "Type", SYN_INTEGER, ACC_READONLY, &OptIfType},
    {"1.3.6.1.2.1.2.2.1.4", "MTU", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.5", "Speed", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.6", "Physical Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.7", "Admin Status", SYN_INTEGER, ACC_READWRITE, &OptIfAdminStatus},
    {"1.3.6.1.2.1.2.2.1.8", "Oper Status", SYN_INTEGER, ACC_READONLY, &OptIfOperStatus},
    {"1.3.6.1.2.1.2.2.1.9", "Last Change", SYN_TIMETICKS, ACC_READONLY},
    {},
};
// Position 3 is Alias. Admin Status, the other writable column, has no format here and has an
// option list instead.
constexpr PageFormat kIfTableFormats[] = {{3, "%s{l64}"}};

// The 64-bit counters of ifXTable where the agent has them, the 32-bit ones
// of ifTable otherwise.
constexpr OvSNMPVarDef kIfCounters64[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.6", "In Octets", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.7", "In Unicast", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.8", "In Multicast", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.9", "In Broadcast", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.13", "In Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.14", "In Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.15", "In Unknown Protocols", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.10", "Out Octets", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.11", "Out Unicast", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.12", "Out Multicast", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.13", "Out Broadcast", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.19", "Out Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.20", "Out Errors", SYN_COUNTER, ACC_READONLY},
    {},
};
// Counts non-unicast in one column each way (ifTable 12 and 18), where the 64-bit list splits them
// into multicast and broadcast. That gives 13 entries here against 15 there, both starting with
// Index and Description.
constexpr OvSNMPVarDef kIfCounters32[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.10", "In Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.11", "In Unicast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.12", "In Non-Unicast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.13", "In Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.14", "In Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.15", "In Unknown Protocols", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.16", "Out Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.17", "Out Unicast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.18", "Out Non-Unicast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.19", "Out Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.20", "Out Errors", SYN_COUNTER, ACC_READONLY},
    {},
};
// Defined as a named object rather than inline because the IF Counters section stores its address
// in Fallback.
const PageDefinition kIfCounters32Page = {MVT_FMV, 1, kIfCounters32};

// Scalars of the IP group. Numbers 20 to 22 are skipped here because they are the tables read by
// kIpAddress (4.20.1), kIpRouting (4.21.1) and kArp (4.22.1).
constexpr OvSNMPVarDef kIpCounters[] = {
    {"1.3.6.1.2.1.4.1", "Forwarding", SYN_INTEGER, ACC_READONLY, &OptIpForwarding},
    {"1.3.6.1.2.1.4.2", "Default TTL", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.3", "In Receives", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.4", "In Header Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.5", "In Address Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.6", "Forwarded Datagrams", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.7", "In Unknown Protocols", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.8", "In Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.9", "In Delivers", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.10", "Out Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.11", "Out Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.12", "Out No Routes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.13", "Reassembly Timeout (s)", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.14", "Reassemblies Required", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.15", "Reassemblies OK", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.16", "Reassembly Failures", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.17", "Fragmented OK", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.18", "Fragmentation Failures", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.19", "Fragments Created", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.4.23", "Routing Discards", SYN_COUNTER, ACC_READONLY},
    {},
};

// Display order differs from OID order: Mask (11) and Next Hop (7) come right after Destination.
constexpr OvSNMPVarDef kIpRouting[] = {
    {"1.3.6.1.2.1.4.21.1.1", "Destination", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.4.21.1.11", "Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.4.21.1.7", "Next Hop", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.4.21.1.2", "Interface", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.21.1.8", "Type", SYN_INTEGER, ACC_READONLY, &OptIpRouteType},
    {"1.3.6.1.2.1.4.21.1.9", "Protocol", SYN_INTEGER, ACC_READONLY, &OptIpRouteProto},
    {"1.3.6.1.2.1.4.21.1.3", "Metric 1", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.21.1.10", "Age (s)", SYN_INTEGER, ACC_READONLY},
    {},
};

// Read-only columns of ipAddrTable, starting with the address itself.
constexpr OvSNMPVarDef kIpAddress[] = {
    {"1.3.6.1.2.1.4.20.1.1", "Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.4.20.1.2", "Interface", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.20.1.3", "Net Mask", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.4.20.1.4", "Broadcast Bit", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.20.1.5", "Largest Reassembly", SYN_INTEGER, ACC_READONLY},
    {},
};

// The 26 ICMP counters in OID order, all incoming messages first, then all outgoing.
constexpr OvSNMPVarDef kIcmpCounters[] = {
    {"1.3.6.1.2.1.5.1", "In Messages", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.2", "In Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.3", "In Destination Unreachables", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.4", "In Time Exceeded", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.5", "In Parameter Problems", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.6", "In Source Quenches", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.7", "In Redirects", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.8", "In Echos", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.9", "In Echo Replies", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.10", "In Timestamps", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.11", "In Timestamp Replies", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.12", "In Address Masks", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.13", "In Address Mask Replies", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.14", "Out Messages", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.15", "Out Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.16", "Out Destination Unreachables", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.17", "Out Time Exceeded", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.18", "Out Parameter Problems", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.19", "Out Source Quenches", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.20", "Out Redirects", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.21", "Out Echos", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.22", "Out Echo Replies", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.23", "Out Timestamps", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.24", "Out Timestamp Replies", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.25", "Out Address Masks", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.5.26", "Out Address Mask Replies", SYN_COUNTER, ACC_READONLY},
    {},
};

// The four UDP scalars, in OID order.
constexpr OvSNMPVarDef kUdpCounters[] = {
    {"1.3.6.1.2.1.7.1", "In Datagrams", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.7.2", "No Ports", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.7.3", "In Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.7.4", "Out Datagrams", SYN_COUNTER, ACC_READONLY},
    {},
};

// Numbers 7 and 23 of the snmp group are absent from the list. Authentication Traps is the only
// entry with an option list, the shared OptEnabledDisabled.
constexpr OvSNMPVarDef kSnmpCounters[] = {
    {"1.3.6.1.2.1.11.1", "In Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.2", "Out Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.3", "In Bad Versions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.4", "In Bad Community Names", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.5", "In Bad Community Uses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.6", "In ASN.1 Parse Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.8", "In Too Bigs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.9", "In No Such Names", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.10", "In Bad Values", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.11", "In Read Onlys", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.12", "In General Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.13", "In Total Request Variables", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.14", "In Total Set Variables", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.15", "In Get Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.16", "In Get Nexts", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.17", "In Set Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.18", "In Get Responses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.19", "In Traps", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.20", "Out Too Bigs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.21", "Out No Such Names", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.22", "Out Bad Values", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.24", "Out General Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.25", "Out Get Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.26", "Out Get Nexts", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.27", "Out Set Requests", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.28", "Out Get Responses", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.29", "Out Traps", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.30", "Authentication Traps", SYN_INTEGER, ACC_READONLY, &OptEnabledDisabled},
    {"1.3.6.1.2.1.11.31", "Silent Drops", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.11.32", "Proxy Drops", SYN_COUNTER, ACC_READONLY},
    {},
};

// ipNetToMediaTable: an entry is deleted by writing "invalid" to its type.
constexpr OvSNMPVarDef kArp[] = {
    {"1.3.6.1.2.1.4.22.1.1", "Interface", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.4.22.1.3", "IP Address", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.4.22.1.2", "Physical Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.4.22.1.4", "Type", SYN_INTEGER, ACC_READWRITE, &OptIpNetToMediaType},
    {},
};

constexpr OvSNMPVarDef kIfMibGeneral[] = {
    {"1.3.6.1.2.1.2.1", "Number of Interfaces", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.5", "Interface Table Last Change", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.6", "Interface Stack Last Change", SYN_TIMETICKS, ACC_READONLY},
    {},
};

// The scalar System group, with the formats for its three writable entries.
const MibToolSection kSystemSections[] = {{"System", {SVT_SV, 0, kSystem, kSystemFormats}}};
const MibToolSection kIfTableSections[] = {{"Interfaces", {MVT_UMV, 1, kIfTable, kIfTableFormats}}};
// Needs is ifHCInOctets, the first 64-bit column of kIfCounters64. Fallback points at the 32-bit
// definition, which uses the same kind and number (MVT_FMV, 1), so only the columns change between
// the two.
const MibToolSection kIfCountersSections[] = {
    {.Caption = "Interface Counters",
     .Definition = {MVT_FMV, 1, kIfCounters64},
     .Fallback = &kIfCounters32Page,
     .Needs = "1.3.6.1.2.1.31.1.1.1.6"},
};
const MibToolSection kIpCountersSections[] = {{"IP", {SVT_SV, 0, kIpCounters}}};
const MibToolSection kIpRoutingSections[] = {{"Routes", {MVT_FMV, 1, kIpRouting}}};
const MibToolSection kIpAddressSections[] = {{"Addresses", {MVT_FMV, 1, kIpAddress}}};
const MibToolSection kIcmpCountersSections[] = {{"ICMP", {SVT_SV, 0, kIcmpCounters}}};
const MibToolSection kUdpCountersSections[] = {{"UDP", {SVT_SV, 0, kUdpCounters}}};
const MibToolSection kSnmpCountersSections[] = {{"SNMP", {SVT_SV, 0, kSnmpCounters}}};
// RowStatus 3 is Type in kArp, its writable column. DeleteValue "invalid" is OptIpNetToMediaType's
// name for 2. No AddValue is given, unlike the writable RMON tables.
const MibToolSection kArpSections[] = {
    {.Caption = "ARP", .Definition = {MVT_UMV, 2, kArp}, .RowStatus = 3, .DeleteValue = "invalid"},
};
const MibToolSection kIfMibGeneralSections[] = {{"General", {SVT_SV, 0, kIfMibGeneral}}};

// Each entry ties a tool and page name, which PagesOf spells as /T<tool>_<name>, to a caption and
// its sections. The trailing true appears only on the five counter pages; Info, IF Table, IP
// Routing, IP Address, ARP and the IFMib page leave it out.
const MibToolPage kPages[] = {
    {"MIB", "Info", "System Information", kSystemSections},
    {"MIB", "IFTable", "IF Table", kIfTableSections},
    {"MIB", "IFCounters", "IF Counters", kIfCountersSections, true},
    {"MIB", "IPCounters", "IP Counters", kIpCountersSections, true},
    {"MIB", "IPRouting", "IP Routing", kIpRoutingSections},
    {"MIB", "IPAddress", "IP Address Table", kIpAddressSections},
    {"MIB", "ICMPCounters", "ICMP Counters", kIcmpCountersSections, true},
    {"MIB", "UDPCounters", "UDP Counters", kUdpCountersSections, true},
    {"MIB", "SNMPCounters", "SNMP Counters", kSnmpCountersSections, true},
    {"MIB", "ARP", "ARP Table", kArpSections},
    {"IFMib", "LastChangeTable", "IF-MIB General", kIfMibGeneralSections},
};

}  // namespace

// The span views the namespace-scope kPages array, so it stays valid for the whole program.
std::span<const MibToolPage> MibIIToolPages() { return kPages; }

/*
 * Builds the page definitions for the LLDP pages from constant tables and defines no functions.
 * Each page definition pairs a view kind and a count with a table of SNMP variable rows. A row
 * gives an OID string, a label, a syntax code, an access code and, optionally, an option list that
 * gives names to integer values. Option lists used only by these pages sit in the anonymous
 * namespace. OptTrueFalse and OptPortIdSubtype are defined in the shared options file and reach
 * this file through an included header.
 */
#include "pagedefinitions.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// Definition tables of the LLDP pages of the "Layer 2 Management" menu.

namespace {

// Names for the subtype index column of the local management address table. The values run from 0
// to 25 and then jump to 65535, so an option list's values need not be contiguous. The closing
// empty entry ends the list, and any new option goes before it.
const OvOptionDef kLocalManagementAddressSubtypeOptions[] = {{0, "other"},
                                                             {1, "IPv4"},
                                                             {2, "IPv6"},
                                                             {3, "nsap"},
                                                             {4, "hdlc"},
                                                             {5, "bbn1822"},
                                                             {6, "all802"},
                                                             {7, "e163"},
                                                             {8, "e164"},
                                                             {9, "f69"},
                                                             {10, "x121"},
                                                             {11, "ipx"},
                                                             {12, "appleTalk"},
                                                             {13, "decnetIV"},
                                                             {14, "banyanVines"},
                                                             {15, "e164withNsap"},
                                                             {16, "dns"},
                                                             {17, "distinguishedName"},
                                                             {18, "asNumber"},
                                                             {19, "xtpOverIPv4"},
                                                             {20, "xtpOverIPv6"},
                                                             {21, "xtpNativeModeXTP"},
                                                             {22, "fibreChannelWWPN"},
                                                             {23, "fibreChannelWWNN"},
                                                             {24, "gwid"},
                                                             {25, "afi"},
                                                             {65535, "reserved"},
                                                             {}};
// Only the Local Management Address Subtype row of kLldpLocalManagementAddressTable refers to this
// list.
const OvOptionList OptLocalManagementAddressSubtype(kLocalManagementAddressSubtypeOptions, OvOptionList::IntegerValues);
// Shared by the If Subtype columns of both the local and the remote management address tables.
// Unlike the subtype lists, its values start at 1.
const OvOptionDef kUnknownIfIndexSystemPortNumberOptions[] = {
    {1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {}};
const OvOptionList OptUnknownIfIndexSystemPortNumber(kUnknownIfIndexSystemPortNumberOptions,
                                                     OvOptionList::IntegerValues);
// Has the same values as the local subtype list. Only the letter case of the labels for 19 and 20
// differs, so merging the two lists would change the text shown on the remote page.
const OvOptionDef kRemoteManagementAddressSubtypeOptions[] = {{0, "other"},
                                                              {1, "IPv4"},
                                                              {2, "IPv6"},
                                                              {3, "nsap"},
                                                              {4, "hdlc"},
                                                              {5, "bbn1822"},
                                                              {6, "all802"},
                                                              {7, "e163"},
                                                              {8, "e164"},
                                                              {9, "f69"},
                                                              {10, "x121"},
                                                              {11, "ipx"},
                                                              {12, "appleTalk"},
                                                              {13, "decnetIV"},
                                                              {14, "banyanVines"},
                                                              {15, "e164withNsap"},
                                                              {16, "dns"},
                                                              {17, "distinguishedName"},
                                                              {18, "asNumber"},
                                                              {19, "xtpOverIpv4"},
                                                              {20, "xtpOverIpv6"},
                                                              {21, "xtpNativeModeXTP"},
                                                              {22, "fibreChannelWWPN"},
                                                              {23, "fibreChannelWWNN"},
                                                              {24, "gwid"},
                                                              {25, "afi"},
                                                              {65535, "reserved"},
                                                              {}};
const OvOptionList OptRemoteManagementAddressSubtype(kRemoteManagementAddressSubtypeOptions,
                                                     OvOptionList::IntegerValues);
// Gives names to the Power Port Class column of both the local and the remote Dot3 power tables.
const OvOptionDef kPClassPSEPClassPDOptions[] = {{1, "pClassPSE"}, {2, "pClassPD"}, {}};
const OvOptionList OptPClassPSEPClassPD(kPClassPSEPClassPDOptions, OvOptionList::IntegerValues);

// Scalar settings of the LLDP configuration group, all five of them writable integers. The format
// list below has exactly one entry for each key from 0 to 4, which matches these five rows in
// count.
constexpr OvSNMPVarDef kLldpConfigurationInformation[] = {
    {"1.0.8802.1.1.2.1.1.1", "Message TX Interval", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.4", "TX Delay", SYN_INTEGER, ACC_READWRITE},
    {"1.0.8802.1.1.2.1.1.5", "Notification Interval", SYN_INTEGER, ACC_READWRITE},
    {},
};
// One format string for each key from 0 to 4. The strings are read elsewhere and must be kept
// exactly as written.
constexpr PageFormat kLldpConfigurationInformationFormats[] = {
    {0, "%i{n5x32768l5}"}, {1, "%i{n2x10l2}"}, {2, "%i{n1x10l2}"}, {3, "%i{n1x8192l4}"}, {4, "%i{n5x3600l4}"}};
// The two leading rows have a single-space OID and ACC_NOTACCESS, and PdLldpAddressConfiguration
// counts them as its 2. Only the third row, the TX-enable octet string, can be written.
constexpr OvSNMPVarDef kLldpAddressConfiguration[] = {
    {" ", "Management Address Subtype", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Management Address", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.1.7.1.1", "Management Address Ports TX Enable", SYN_OCTETSTR, ACC_READWRITE},
    {},
};
// Only key 0 has a format on this page, although the table has three rows.
constexpr PageFormat kLldpAddressConfigurationFormats[] = {{0, "%i{n0x512l3}"}};
// Read-only counters for the remote tables. Like the configuration page, this is a scalar page, so
// it has no not-accessible rows and no format list.
constexpr OvSNMPVarDef kLldpStatisticsInformation[] = {
    {"1.0.8802.1.1.2.1.2.1", "Statistics Remote Tables Last Change Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.2", "Statistics Remote Tables Inserts", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.3", "Statistics Remote Tables Deletes", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.4", "Statistics Remote Tables Drops", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.5", "Statistics Remote Tables Ageouts", SYN_GUAGE, ACC_READONLY},
    {},
};
// In the table pages below, the leading ACC_NOTACCESS rows serve as index columns. Here the port
// number, which has its own OID, keys each row of TX totals.
constexpr OvSNMPVarDef kLldpTXPortTable[] = {
    {"1.0.8802.1.1.2.1.2.6.1.1", "Statistics TX Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.2.6.1.2", "Statistics TX Port Total Frames", SYN_COUNTER, ACC_READONLY},
    {},
};
// Uses the same single-index layout as the TX table. The last column is a gauge, while the other
// five values are counters.
constexpr OvSNMPVarDef kLldpRXPortTable[] = {
    {"1.0.8802.1.1.2.1.2.7.1.1", "Statistics RX Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.2.7.1.2", "Statistics RX Port Frames Discarded Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.3", "Statistics RX Port Frames Errors", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.4", "Statistics RX Port Frames Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.5", "Statistics RX Port TLVs Discarded Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.6", "Statistics RX Port TLVs Unrecognized Total", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.7", "Statistics RX Port Ageouts Total", SYN_GUAGE, ACC_READONLY},
    {},
};
// Port ID Subtype uses OptPortIdSubtype, which has external linkage in the options file and is not
// part of this file's anonymous namespace.
constexpr OvSNMPVarDef kLldpLocalPortTable[] = {
    {"1.0.8802.1.1.2.1.3.7.1.1", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.3.7.1.2", "Local Port ID Subtype", SYN_INTEGER, ACC_READONLY, &OptPortIdSubtype},
    {"1.0.8802.1.1.2.1.3.7.1.3", "Local Port ID", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.7.1.4", "Local Port Description", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
// Has two not-accessible index columns, subtype and address, and each has a real OID. The subtype
// column carries an option list even though it is not accessible.
constexpr OvSNMPVarDef kLldpLocalManagementAddressTable[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "Local Management Address Subtype", SYN_INTEGER, ACC_NOTACCESS,
     &OptLocalManagementAddressSubtype},
    {"1.0.8802.1.1.2.1.3.8.1.2", "Local Management Address", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.3.8.1.3", "Local Management Address Length", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.8.1.4", "Local Management Address If Subtype", SYN_INTEGER, ACC_READONLY,
     &OptUnknownIfIndexSystemPortNumber},
    {"1.0.8802.1.1.2.1.3.8.1.5", "Local Management Address If ID", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.3.8.1.6", "Local Management Address OID", SYN_OBJECTID, ACC_READONLY},
    {},
};
// Remote rows are keyed by five columns: three rows with a single-space OID, then the subtype and
// the address, which have OIDs. The 5 in PdLldpRemoteManagementAddressTable is that count, so
// adding or removing a leading not-accessible row means changing that number as well.
constexpr OvSNMPVarDef kLldpRemoteManagementAddressTable[] = {
    {" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.2.1.1", "Remote Management Address Subtype", SYN_INTEGER, ACC_NOTACCESS,
     &OptRemoteManagementAddressSubtype},
    {"1.0.8802.1.1.2.1.4.2.1.2", "Remote Management Address", SYN_OCTETSTR, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.2.1.3", "Remote Management Address If Subtype", SYN_INTEGER, ACC_READONLY,
     &OptUnknownIfIndexSystemPortNumber},
    {"1.0.8802.1.1.2.1.4.2.1.4", "Remote Management Address If ID", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.4.2.1.5", "Remote Management Address OID", SYN_OBJECTID, ACC_READONLY},
    {},
};
// Has four leading not-accessible rows, matching the 4 in its page definition. The TLV information
// is the only readable value.
constexpr OvSNMPVarDef kLldpRemoteUnknownTLVTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.3.1.1", "Remote Unknown TLV Type", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.3.1.2", "Remote Unknown TLV Information", SYN_OCTETSTR, ACC_READONLY},
    {},
};
// The only table page in this file with a writable column. Its true or false value comes from
// OptTrueFalse rather than from a format, and the page definition passes no format list.
constexpr OvSNMPVarDef kDot1PortVLANTable[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "Port VLAN TX Enabled", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {},
};
// Dot1 tables sit under the .5.32962 branch and Dot3 tables under the .5.4623 branch of the same
// LLDP root. The Port Number row has a single-space OID, like the other index rows that have no
// OID of their own.
constexpr OvSNMPVarDef kDot1LocalDataTable[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", SYN_INTEGER, ACC_READONLY},
    {},
};
// VLAN ID is a second index and has its own OID, which makes the page count 2.
constexpr OvSNMPVarDef kDot1LocalVLANNameTable[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
// Two index rows, followed by two read-only flags that both use OptTrueFalse.
constexpr OvSNMPVarDef kDot1LocalProtocolVLANTable[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "Protocol VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "Protocol VLAN Supported", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "Protocol VLAN Enabled", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {},
};
// Protocol ID is an octet string keyed by port number and protocol index.
constexpr OvSNMPVarDef kDot1LocalProtocolTable[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", SYN_OCTETSTR, ACC_READONLY},
    {},
};
// Remote Dot1 tables begin with the same three remote index rows as the LLDP remote tables. With
// no further index, the count is 3.
constexpr OvSNMPVarDef kDot1RemoteDataTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Remote Port VLAN ID", SYN_INTEGER, ACC_READONLY},
    {},
};
// A fourth index, Remote VLAN ID, raises the count to 4.
constexpr OvSNMPVarDef kDot1RemoteVLANNameTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "Remote VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "Remote VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
// Uses the four-index layout of the remote VLAN name table, with the two flags of the local
// protocol VLAN table.
constexpr OvSNMPVarDef kDot1RemoteProtocolVLANTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "Remote Protocol VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "Remote Protocol VLAN Supported", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "Remote Protocol VLAN Enabled", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {},
};
constexpr OvSNMPVarDef kDot1RemoteProtocolTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Remote Protocol Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Remote Protocol ID", SYN_OCTETSTR, ACC_READONLY},
    {},
};
// The local Dot3 tables are keyed only by the local port number, so each of their pages has a
// count of 1.
constexpr OvSNMPVarDef kDot3LocalPortTable[] = {
    {" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", SYN_INTEGER, ACC_READONLY},
    {},
};
// Power Port Class gets its names from OptPClassPSEPClassPD. The three flag columns use
// OptTrueFalse, while pairs and class are shown as raw integers.
constexpr OvSNMPVarDef kDot3LocalPowerTable[] = {
    {" ", "Loccal Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.1", "Power Port Class", SYN_INTEGER, ACC_READONLY, &OptPClassPSEPClassPD},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.2", "Power MDI Supported", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.3", "Power MDI Enabled", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.4", "Power Pair Controlable", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.5", "Power Pairs", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.6", "Power Class", SYN_INTEGER, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kDot3LocalMaxFrameSizeTable[] = {
    {" ", "lldpLocPortNum", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "MaxFrameSize", SYN_INTEGER, ACC_READONLY},
    {},
};
// Matches kDot3LocalPortTable column for column but starts with the three remote index rows, so
// its count is 3 instead of 1.
constexpr OvSNMPVarDef kDot3RemotePortTable[] = {
    {" ", "Remote TimeMark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", SYN_INTEGER, ACC_READONLY},
    {},
};
// Matches the local power table column for column after the three remote index rows.
constexpr OvSNMPVarDef kDot3RemotePowerTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", SYN_INTEGER, ACC_READONLY, &OptPClassPSEPClassPD},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", SYN_INTEGER, ACC_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", SYN_INTEGER, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kDot3RemoteMaxFrameSizeTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max Frame Size", SYN_INTEGER, ACC_READONLY},
    {},
};

}  // namespace

// In every definition here, the number after the view kind equals the count of leading
// ACC_NOTACCESS rows in its table: 0 for the two scalar pages, and 5 for the remote management
// address table. Only this page and the address configuration page pass a format list.
const PageDefinition PdLldpConfigurationInformation = {SVT_SV, 0, kLldpConfigurationInformation,
                                                       kLldpConfigurationInformationFormats};
// MVT_UMV is used here and for PdDot1PortVLANTable, the two table pages that have a writable
// column. Every other table page uses MVT_FMV, and all of those are read-only.
const PageDefinition PdLldpAddressConfiguration = {MVT_UMV, 2, kLldpAddressConfiguration,
                                                   kLldpAddressConfigurationFormats};
// Passes no format list, as do all the page definitions after it.
const PageDefinition PdLldpStatisticsInformation = {SVT_SV, 0, kLldpStatisticsInformation};
const PageDefinition PdLldpTXPortTable = {MVT_FMV, 1, kLldpTXPortTable};
const PageDefinition PdLldpRXPortTable = {MVT_FMV, 1, kLldpRXPortTable};
const PageDefinition PdLldpLocalPortTable = {MVT_FMV, 1, kLldpLocalPortTable};
const PageDefinition PdLldpLocalManagementAddressTable = {MVT_FMV, 2, kLldpLocalManagementAddressTable};
const PageDefinition PdLldpRemoteManagementAddressTable = {MVT_FMV, 5, kLldpRemoteManagementAddressTable};
const PageDefinition PdLldpRemoteUnknownTLVTable = {MVT_FMV, 4, kLldpRemoteUnknownTLVTable};
const PageDefinition PdDot1PortVLANTable = {MVT_UMV, 1, kDot1PortVLANTable};
const PageDefinition PdDot1LocalDataTable = {MVT_FMV, 1, kDot1LocalDataTable};
const PageDefinition PdDot1LocalVLANNameTable = {MVT_FMV, 2, kDot1LocalVLANNameTable};
const PageDefinition PdDot1LocalProtocolVLANTable = {MVT_FMV, 2, kDot1LocalProtocolVLANTable};
const PageDefinition PdDot1LocalProtocolTable = {MVT_FMV, 2, kDot1LocalProtocolTable};
// Dot1 and Dot3 remote pages count 3 or 4: the three remote index rows, plus any extra index of
// their own.
const PageDefinition PdDot1RemoteDataTable = {MVT_FMV, 3, kDot1RemoteDataTable};
const PageDefinition PdDot1RemoteVLANNameTable = {MVT_FMV, 4, kDot1RemoteVLANNameTable};
const PageDefinition PdDot1RemoteProtocolVLANTable = {MVT_FMV, 4, kDot1RemoteProtocolVLANTable};
const PageDefinition PdDot1RemoteProtocolTable = {MVT_FMV, 4, kDot1RemoteProtocolTable};
const PageDefinition PdDot3LocalPortTable = {MVT_FMV, 1, kDot3LocalPortTable};
const PageDefinition PdDot3LocalPowerTable = {MVT_FMV, 1, kDot3LocalPowerTable};
const PageDefinition PdDot3LocalMaxFrameSizeTable = {MVT_FMV, 1, kDot3LocalMaxFrameSizeTable};
const PageDefinition PdDot3RemotePortTable = {MVT_FMV, 3, kDot3RemotePortTable};
const PageDefinition PdDot3RemotePowerTable = {MVT_FMV, 3, kDot3RemotePowerTable};
const PageDefinition PdDot3RemoteMaxFrameSizeTable = {MVT_FMV, 3, kDot3RemoteMaxFrameSizeTable};

/*
 * Builds the page definitions of the Bridge menu. These cover bridge and port data from the
 * standard bridge MIB under 1.3.6.1.2.1.17, and MSTP configuration, instance and port tables under
 * VENDOR_ARC. Option lists map integer codes to labels, and var tables list each page's objects in
 * array order. Three pages add PageFormat entries that attach a format string to a field by its
 * zero-based position. The PageDefinition values at the end join each var table with a view kind
 * and a count.
 */
#include "pagedefinitions.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// Definition tables of the "Bridge" menu.

namespace {

// Bridge Type codes 1 to 4 run from unknown to srt.
const OvOptionDef kBridgeTypeOptions[] = {
    {1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}, {}};
const OvOptionList OptBridgeType(kBridgeTypeOptions, OvOptionList::IntegerValues);
// Codes start at 0: cist is 0 and msti is 1.
const OvOptionDef kCistMstiOptions[] = {{0, "cist"}, {1, "msti"}, {}};
const OvOptionList OptCistMsti(kCistMstiOptions, OvOptionList::IntegerValues);
// The next list has the same three labels shifted down by one code. Admin Edge Port uses this
// 1-based list, while Admin P2P and Operate P2P use the 0-based one, so swapping them would
// mislabel every value.
const OvOptionDef kTrue1False2Auto3Options[] = {{1, "true"}, {2, "false"}, {3, "auto"}, {}};
const OvOptionList OptTrue1False2Auto3(kTrue1False2Auto3Options, OvOptionList::IntegerValues);
const OvOptionDef kTrue0False1Auto2Options[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {}};
const OvOptionList OptTrue0False1Auto2(kTrue0False1Auto2Options, OvOptionList::IntegerValues);
// Port MSTP Status codes 1 to 8 run from other to err-disabled.
const OvOptionDef kPortMSTPInformationStatusOptions[] = {{1, "other"},          {2, "disabled"},     {3, "discarding"},
                                                         {4, "learning"},       {5, "forwarding"},   {6, "broken"},
                                                         {7, "no-stp-enabled"}, {8, "err-disabled"}, {}};
const OvOptionList OptPortMSTPInformationStatus(kPortMSTPInformationStatusOptions, OvOptionList::IntegerValues);
// Role codes run from 0 (disable) to 7 (loopback).
const OvOptionDef kRoleOptions[] = {{0, "disable"}, {1, "alternate"}, {2, "backup"},   {3, "root"}, {4, "designated"},
                                    {5, "master"},  {6, "nonstp"},    {7, "loopback"}, {}};
const OvOptionList OptRole(kRoleOptions, OvOptionList::IntegerValues);

// Only the MAC aging time is writable. Its range appears in the label and is repeated in
// kBridgeInformationFormats at position 4.
constexpr OvSNMPVarDef kBridgeInformation[] = {
    {"1.3.6.1.2.1.17.1.1", "Bridge Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.17.1.2", "Number Ports", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.1.3", "Bridge Type", SYN_INTEGER, ACC_READONLY, &OptBridgeType},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.2", "MAC Address Aging Time (10-1000000 sec)", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Position 4 is the MAC aging time. n10 and x1000000 match the label's 10-1000000 range, and l7 is
// the digit count of 1000000.
constexpr PageFormat kBridgeInformationFormats[] = {{4, "%i{n10x1000000l7}"}};
// The port index is the not-accessible first column; all other columns are read-only.
constexpr OvSNMPVarDef kDot1dPortTable[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.1.4.1.2", "IF Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.1.4.1.3", "Circuit", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.17.1.4.1.4", "Delay Exceeded Discards", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.1.4.1.5", "Maximum Transmission Unit Exceeded Discards", SYN_COUNTER, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kConfigurationIdentification[] = {
    {VENDOR_ARC ".12.15.2.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.2", "Revision Level (0-65535)", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Position 0, Name, gets a string format with l32. Position 1, Revision Level, gets n0 and x65535
// to match its label, and l5 for the five digits of 65535.
constexpr PageFormat kConfigurationIdentificationFormats[] = {{0, "%s{l32}"}, {1, "%i{n0x65535l5}"}};
// Instance ID is the row index. Eight octet-string columns split VLANs 1 to 512 into blocks of 64.
// Type and Status are read-only, and rows are created or removed through Row Status.
constexpr OvSNMPVarDef kMSTPInstanceControl[] = {
    {VENDOR_ARC ".12.15.2.3.1.1", "MSTP Instance ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.15.2.3.1.2", "VLAN Range [1-64]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.3", "VLAN Range [65-128]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.4", "VLAN Range [129-192]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.5", "VLAN Range [193-256]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.6", "VLAN Range [257-320]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.7", "VLAN Range [321-384]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.8", "VLAN Range [385-448]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.9", "VLAN Range [449-512]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.10", "Type", SYN_INTEGER, ACC_READONLY, &OptCistMsti},
    {VENDOR_ARC ".12.15.2.3.1.11", "Status", SYN_INTEGER, ACC_READONLY, &OptEnabledDisabled},
    {VENDOR_ARC ".12.15.2.3.1.12", "Priority", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.3.1.13", "Designated Root Bridge", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.14", "External Root Cost", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.15", "Regional Root Bridge", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.16", "Internal Root Cost", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.17", "Designated Bridge", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.18", "Root Port", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.19", "Max Age", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.20", "Forward Delay", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.21", "Last Topology Change", SYN_TIMETICKS, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.22", "Topology Changes Count", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.23", "Remain Hops", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.3.1.24", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};
// Positions 1 to 8 are the eight VLAN Range columns, each given %s{l128}. Position 11 is Priority
// when Instance ID counts as 0, Type as 9 and Status as 10.
constexpr PageFormat kMSTPInstanceControlFormats[] = {{1, "%s{l128}"}, {2, "%s{l128}"}, {3, "%s{l128}"},
                                                      {4, "%s{l128}"}, {5, "%s{l128}"}, {6, "%s{l128}"},
                                                      {7, "%s{l128}"}, {8, "%s{l128}"}, {11, "%i{n0x61440l5}"}};
// MST Port is the only index. The writable columns draw on five different option lists, so each
// must keep its own list to show the right labels.
constexpr OvSNMPVarDef kPortStateInformation[] = {
    {VENDOR_ARC ".12.15.2.4.1.1", "MST Port", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.15.2.4.1.2", "Operate Hello Time", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.4.1.3", "Admin Hello Time", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.4.1.4", "STP Port Enable", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.15.2.4.1.5", "External Path Cost", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.4.1.6", "Migration", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {VENDOR_ARC ".12.15.2.4.1.7", "Admin Edge Port", SYN_INTEGER, ACC_READWRITE, &OptTrue1False2Auto3},
    {VENDOR_ARC ".12.15.2.4.1.8", "Operate Edge Port", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {VENDOR_ARC ".12.15.2.4.1.9", "Admin P2P", SYN_INTEGER, ACC_READWRITE, &OptTrue0False1Auto2},
    {VENDOR_ARC ".12.15.2.4.1.10", "Operate P2P", SYN_INTEGER, ACC_READONLY, &OptTrue0False1Auto2},
    {VENDOR_ARC ".12.15.2.4.1.11", "Loop-back Detection", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.15.2.4.1.12", "BPDU Filtering", SYN_INTEGER, ACC_READWRITE, &OptOtherDisabledEnabled},
    {VENDOR_ARC ".12.15.2.4.1.13", "Restricted Role", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {VENDOR_ARC ".12.15.2.4.1.14", "Restricted TCN", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {},
};
// Rows are indexed by port and instance, both not accessible, which matches the count 2 passed by
// PdPortMSTPInformation.
constexpr OvSNMPVarDef kPortMSTPInformation[] = {
    {VENDOR_ARC ".12.15.2.5.1.1", "MST Port", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.15.2.5.1.2", "Instance ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.15.2.5.1.3", "Designated Bridge", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.15.2.5.1.4", "Internal Path Cost", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.5.1.5", "Priority", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.2.5.1.6", "Status", SYN_INTEGER, ACC_READONLY, &OptPortMSTPInformationStatus},
    {VENDOR_ARC ".12.15.2.5.1.7", "Role", SYN_INTEGER, ACC_READONLY, &OptRole},
    {},
};

}  // namespace

const PageDefinition PdBridgeInformation = {SVT_SV, 0, kBridgeInformation, kBridgeInformationFormats};
const PageDefinition PdDot1dPortTable = {MVT_FMV, 1, kDot1dPortTable};
const PageDefinition PdConfigurationIdentification = {SVT_SV, 0, kConfigurationIdentification,
                                                      kConfigurationIdentificationFormats};
// This is the only multi-value page in this file that passes a PageFormat array.
const PageDefinition PdMSTPInstanceControl = {MVT_UMV, 1, kMSTPInstanceControl, kMSTPInstanceControlFormats};
const PageDefinition PdPortStateInformation = {MVT_UMV, 1, kPortStateInformation};
const PageDefinition PdPortMSTPInformation = {MVT_UMV, 2, kPortMSTPInformation};

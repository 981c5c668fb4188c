/*
 * Declares constant tables that describe a set of SNMP management pages. For each variable a table
 * gives an OID under VENDOR_ARC, a display label, an SNMP syntax, an access level and, when the
 * value is an enumerated integer, a pointer to an option list that maps device codes to names.
 * Option lists are built first, from OvOptionDef arrays wrapped in OvOptionList objects. The
 * variable tables then take their addresses, and PageFormat arrays attach "%i" format strings to
 * selected integer entries by position. Only the PageDefinition objects at the end are visible
 * outside the anonymous namespace; each one bundles a page kind, a count, a variable table and,
 * optionally, its formats.
 */
#include "pagedefinitions.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// Definition tables of the "Layer 2 Management" menu, LLDP aside.

namespace {

// Codes are the integers the device reports or accepts, and names are shown in their place. Like
// every OvOptionDef and OvSNMPVarDef array in this file, the list ends with a value-initialised {}
// entry, so a consumer can walk it without a separate length; any new option must go before that
// terminator.
const OvOptionDef kSystemRebootOptions[] = {
    {1, "other"}, {2, "reboot"}, {3, "save-config-and-reboot"}, {4, "reboot-and-load-factory-default-config"}, {}};
// Each list here is the same kind of pair: an OvOptionDef array plus an OvOptionList wrapping it
// with OvOptionList::IntegerValues. It must be defined above any variable table that stores its
// address, because a name must be declared before the constexpr tables can point to it.
const OvOptionList OptSystemReboot(kSystemRebootOptions, OvOptionList::IntegerValues);
const OvOptionDef kNormalActiveOptions[] = {{1, "normal"}, {2, "active"}, {}};
const OvOptionList OptNormalActive(kNormalActiveOptions, OvOptionList::IntegerValues);
const OvOptionDef kOtherLinkPassLinkFailOptions[] = {{1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {}};
const OvOptionList OptOtherLinkPassLinkFail(kOtherLinkPassLinkFailOptions, OvOptionList::IntegerValues);
// Codes run without a gap from 1 to 7, pairing duplex with speed, and are read through the
// read-only "Nway Status" column of kPortInformationTable.
const OvOptionDef kNwayStatusOptions[] = {
    {1, "auto"},         {2, "half-10Mbps"},   {3, "full-10Mbps"},   {4, "half-100Mbps"},
    {5, "full-100Mbps"}, {6, "half-1Gigabps"}, {7, "full-1Gigabps"}, {}};
const OvOptionList OptNwayStatus(kNwayStatusOptions, OvOptionList::IntegerValues);
// Codes start at 100 rather than 1; the list backs the read-only "Medium Type" column of
// kPortControlTable.
const OvOptionDef kCopperFiberOptions[] = {{100, "copper"}, {101, "fiber"}, {}};
const OvOptionList OptCopperFiber(kCopperFiberOptions, OvOptionList::IntegerValues);
// Code 6 is absent, so the list has seven named values over the range 1..9. Values are looked up
// by code, not by position, which is why the gap does not shift the later names. This list feeds
// the writable "Nway State" column, so only these codes are offered as choices.
const OvOptionDef kNwayStateOptions[] = {{1, "nway-auto"},
                                         {2, "nway-disabled-10Mbps-Half"},
                                         {3, "nway-disabled-10Mbps-Full"},
                                         {4, "nway-disabled-100Mbps-Half"},
                                         {5, "nway-disabled-100Mbps-Full"},
                                         {7, "nway-disabled-1Gigabps-Full"},
                                         {8, "nway-disabled-1Gigabps-Full-Master"},
                                         {9, "nway-disabled-1Gigabps-Full-Slave"},
                                         {}};
const OvOptionList OptNwayState(kNwayStateOptions, OvOptionList::IntegerValues);
// Numbering starts at 2 and there is no entry for 1, so a reported 1 has no name in this list.
const OvOptionDef kMulticastFilterOptions[] = {
    {2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}, {}};
const OvOptionList OptMulticastFilter(kMulticastFilterOptions, OvOptionList::IntegerValues);
const OvOptionDef kAutoNormalCrossOtherOptions[] = {{1, "auto"}, {2, "normal"}, {3, "cross"}, {4, "other"}, {}};
const OvOptionList OptAutoNormalCrossOther(kAutoNormalCrossOtherOptions, OvOptionList::IntegerValues);
// Uses 1 for disabled and 2 for enabled, while kDisableEnableOptions below uses 2 and 3 for the
// same words. A table must point at the list whose codes match its own OID; swapping them would
// shift every name by one.
const OvOptionDef kDisabled1Enabled2Options[] = {{1, "disabled"}, {2, "enabled"}, {}};
const OvOptionList OptDisabled1Enabled2(kDisabled1Enabled2Options, OvOptionList::IntegerValues);
const OvOptionDef kOtherErrDisabledOptions[] = {{1, "other"}, {2, "err-disabled"}, {}};
const OvOptionList OptOtherErrDisabled(kOtherErrDisabledOptions, OvOptionList::IntegerValues);
// Backs the read-only "Error Port Reason" column of kErrorPortTable.
const OvOptionDef kStpLbdStormControlOptions[] = {{1, "stp-lbd"}, {2, "storm-control"}, {}};
const OvOptionList OptStpLbdStormControl(kStpLbdStormControlOptions, OvOptionList::IntegerValues);
// Starts at 2 and is the "Mode" column of kPortSecurityControl.
const OvOptionDef kModeOptions[] = {{2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {}};
const OvOptionList OptMode(kModeOptions, OvOptionList::IntegerValues);
// Codes 2..4 select which address fields the trunk algorithm in kTrunkBasicInformation uses; 1 has
// no name.
const OvOptionDef kMacSourceMacDestinationMacSourceDestOptions[] = {
    {2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}, {}};
const OvOptionList OptMacSourceMacDestinationMacSourceDest(kMacSourceMacDestinationMacSourceDestOptions,
                                                           OvOptionList::IntegerValues);
const OvOptionDef kActivePassiveOptions[] = {{1, "active"}, {2, "passive"}, {}};
const OvOptionList OptActivePassive(kActivePassiveOptions, OvOptionList::IntegerValues);
// Shares names with kStrictRoundrobinWeightfairOptions but not codes. Here 2 is weightfair and 3
// none, while the next list has 2 as roundrobin and 3 as weightfair. The writable global control
// uses this list, and the read-only per-class column in kSchedulingTable uses the other one.
const OvOptionDef kStrictWeightfairNoneOptions[] = {{1, "strict"}, {2, "weightfair"}, {3, "none"}, {}};
const OvOptionList OptStrictWeightfairNone(kStrictWeightfairNoneOptions, OvOptionList::IntegerValues);
const OvOptionDef kStrictRoundrobinWeightfairOptions[] = {{1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {}};
const OvOptionList OptStrictRoundrobinWeightfair(kStrictRoundrobinWeightfairOptions, OvOptionList::IntegerValues);
// Starts at 2, matching the read-only "Current State" column of kIGMPControlTable.
const OvOptionDef kQuerierNonQuerierOptions[] = {{2, "querier"}, {3, "non-querier"}, {}};
const OvOptionList OptQuerierNonQuerier(kQuerierNonQuerierOptions, OvOptionList::IntegerValues);
// Used by the IGMP "Control State" and "Fast Leave" columns and by "CoS Priority Port PRI". Code 2
// means disable and 3 means enable here.
const OvOptionDef kDisableEnableOptions[] = {{2, "disable"}, {3, "enable"}, {}};
const OvOptionList OptDisableEnable(kDisableEnableOptions, OvOptionList::IntegerValues);
const OvOptionDef kReplaceDropKeepOptions[] = {{1, "replace"}, {2, "drop"}, {3, "keep"}, {}};
const OvOptionList OptReplaceDropKeep(kReplaceDropKeepOptions, OvOptionList::IntegerValues);
const OvOptionDef kDefaultUserDefinedOptions[] = {{1, "default"}, {2, "user-defined"}, {}};
const OvOptionList OptDefaultUserDefined(kDefaultUserDefinedOptions, OvOptionList::IntegerValues);
// The middle name contains spaces and a dot, unlike the hyphenated names elsewhere; names are free
// text and are shown as written.
const OvOptionDef kDisableEthernet8021PMACBasedOptions[] = {
    {1, "disable"}, {2, "Ethernet 802.1P"}, {3, "MAC-Based"}, {}};
const OvOptionList OptDisableEthernet8021PMACBased(kDisableEthernet8021PMACBasedOptions, OvOptionList::IntegerValues);
const OvOptionDef kDisableTosDscpOptions[] = {{1, "disable"}, {2, "tos"}, {3, "dscp"}, {}};
const OvOptionList OptDisableTosDscp(kDisableTosDscpOptions, OvOptionList::IntegerValues);
const OvOptionDef kValidInvalidOptions[] = {{1, "valid"}, {2, "invalid"}, {}};
const OvOptionList OptValidInvalid(kValidInvalidOptions, OvOptionList::IntegerValues);
// Both kMulticastFilterTable and kMulticastFilterPortTable point at this one list for their
// add-or-delete column.
const OvOptionDef kNoneAddDeleteOptions[] = {{1, "none"}, {2, "add"}, {3, "delete"}, {}};
const OvOptionList OptNoneAddDelete(kNoneAddDeleteOptions, OvOptionList::IntegerValues);
// Backs the single global trap setting in kPacketStormControl; 4 names the case where both events
// are reported.
const OvOptionDef kNoneStormOccurredStormClearedBothOptions[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {}};
const OvOptionList OptNoneStormOccurredStormClearedBoth(kNoneStormOccurredStormClearedBothOptions,
                                                        OvOptionList::IntegerValues);
// Chosen per port through the "Action Status" column of kPacketStormControlTable.
const OvOptionDef kShutdownDropOptions[] = {{1, "shutdown"}, {2, "drop"}, {}};
const OvOptionList OptShutdownDrop(kShutdownDropOptions, OvOptionList::IntegerValues);
const OvOptionDef kNormalLoopErrorOptions[] = {{1, "normal"}, {2, "loop"}, {3, "error"}, {}};
const OvOptionList OptNormalLoopError(kNormalLoopErrorOptions, OvOptionList::IntegerValues);
// Backs "PoE System Power Disconnect Method".
const OvOptionDef kDenyNextPortDenyLowPriorityPortOptions[] = {{1, "denyNextPort"}, {2, "denyLowPriorityPort"}, {}};
const OvOptionList OptDenyNextPortDenyLowPriorityPort(kDenyNextPortDenyLowPriorityPortOptions,
                                                      OvOptionList::IntegerValues);
const OvOptionDef kNormalPoeOptions[] = {{1, "normal"}, {2, "poe"}, {}};
const OvOptionList OptNormalPoe(kNormalPoeOptions, OvOptionList::IntegerValues);
const OvOptionDef kCriticalHighLowOptions[] = {{1, "critical"}, {2, "high"}, {3, "low"}, {}};
const OvOptionList OptCriticalHighLow(kCriticalHighLowOptions, OvOptionList::IntegerValues);
// Code 5, "user-defined", pairs with the separate writable "User Defined" column of
// kPoEPortControl, which is the one entry there given a format string.
const OvOptionDef kPowerLimitOptions[] = {{1, "class0"}, {2, "class1"},       {3, "class2"},
                                          {4, "class3"}, {5, "user-defined"}, {}};
const OvOptionList OptPowerLimit(kPowerLimitOptions, OvOptionList::IntegerValues);
// Read-only, used for the "Led Status" column of kPoEPortInformation.
const OvOptionDef kOnOffErrorOptions[] = {{1, "on"}, {2, "off"}, {3, "error"}, {}};
const OvOptionList OptOnOffError(kOnOffErrorOptions, OvOptionList::IntegerValues);

// Single-value page with one scalar per row. The OID suffixes skip numbers (6, 8 to 11, 14, 15,
// 18), so rows are not a contiguous OID range. On/off style entries point at different lists
// depending on the codes each OID uses: some at OptDisabled2Enabled3 and others at
// OptEnabledDisabled. A new row must pick the list that matches its OID's codes, not its wording.
// The zero-based position of each row matters to kDeviceControlFormats.
constexpr OvSNMPVarDef kDeviceControl[] = {
    {VENDOR_ARC ".11.63.11.2.1.2.1", "System Reboot", SYN_INTEGER, ACC_READWRITE, &OptSystemReboot},
    {VENDOR_ARC ".11.63.11.2.1.2.2", "System IP", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.3", "Subnet Mask", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.4", "Default Gateway", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.5", "Management VLAN ID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.7", "IGMP Snooping", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.1.2.12", "Clean All Statistic Counter", SYN_INTEGER, ACC_READWRITE, &OptNormalActive},
    {VENDOR_ARC ".11.63.11.2.1.2.13", "SNMP Authenticate Trap", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.1.2.17", "IP Auto Config", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.1.2.19", "MAC Notify State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.1.2.20", "MAC Notify History Size", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.21", "MAC Notify Interval", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.22", "LLDP State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.1.2.23", "LLDP Forward Message State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.1.2.24", "Asymmetric VLAN State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.1.2.25", "IGMP Snooping Multicast VLAN State", SYN_INTEGER, ACC_READWRITE,
     &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.1.2.26", "VLAN Trunk State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {},
};
// Each leading number matches the zero-based position of an entry in kDeviceControl. 4 is
// Management VLAN ID, 11 is MAC Notify History Size and 12 is MAC Notify Interval, all plain
// integers with no option list. Inserting or removing a row above them in kDeviceControl would
// move these formats onto the wrong entries.
constexpr PageFormat kDeviceControlFormats[] = {
    {4, "%i{n1x4094l4}"}, {11, "%i{n1x500l3}"}, {12, "%i{n1x2147483647l10}"}};
// Multi-row table. The first entry, Port Index, is ACC_NOTACCESS and appears as the single index
// column counted by the 1 in PdPortInformationTable.
constexpr OvSNMPVarDef kPortInformationTable[] = {
    {VENDOR_ARC ".11.63.11.2.2.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.2.1.1.4", "Link Status", SYN_INTEGER, ACC_READONLY, &OptOtherLinkPassLinkFail},
    {VENDOR_ARC ".11.63.11.2.2.1.1.5", "Nway Status", SYN_INTEGER, ACC_READONLY, &OptNwayStatus},
    {},
};
// Unlike the other port tables, Port Index here is ACC_READONLY rather than ACC_NOTACCESS.
// PdPortControlTable gives this table the count 2, which spans Port Index and Medium Type, both
// read-only.
constexpr OvSNMPVarDef kPortControlTable[] = {
    {VENDOR_ARC ".11.63.11.2.2.2.1.1", "Port Index", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.2.2.1.2", "Medium Type", SYN_INTEGER, ACC_READONLY, &OptCopperFiber},
    {VENDOR_ARC ".11.63.11.2.2.2.1.3", "Admin State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.2.2.1.4", "Nway State", SYN_INTEGER, ACC_READWRITE, &OptNwayState},
    {VENDOR_ARC ".11.63.11.2.2.2.1.5", "Flow Control State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.2.2.1.6", "Description", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.2.2.1.7", "Address Learning", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.2.2.1.8", "MAC Notify State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.2.2.1.9", "Multicast filter", SYN_INTEGER, ACC_READWRITE, &OptMulticastFilter},
    {VENDOR_ARC ".11.63.11.2.2.2.1.10", "MDIX State", SYN_INTEGER, ACC_READWRITE, &OptAutoNormalCrossOther},
    {},
};
// All columns after the index are read-only, so this page only reports error-disabled ports and
// their reason and description.
constexpr OvSNMPVarDef kErrorPortTable[] = {
    {VENDOR_ARC ".11.63.11.2.2.3.1.1", "Error Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.2.3.1.2", "Error Port State", SYN_INTEGER, ACC_READONLY, &OptDisabled1Enabled2},
    {VENDOR_ARC ".11.63.11.2.2.3.1.3", "Error Port Status", SYN_INTEGER, ACC_READONLY, &OptOtherErrDisabled},
    {VENDOR_ARC ".11.63.11.2.2.3.1.4", "Error Port Reason", SYN_INTEGER, ACC_READONLY, &OptStpLbdStormControl},
    {VENDOR_ARC ".11.63.11.2.2.3.1.5", "Error Description", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
// Single scalar, kept apart from kPortSecurityControl because it is a global setting rather than a
// per-port column.
constexpr OvSNMPVarDef kPortSecurityTrapLogState[] = {
    {VENDOR_ARC ".11.63.11.2.15.2", "Port Security Trap Log State", SYN_INTEGER, ACC_READWRITE, &OptEnable2Disable3},
    {},
};
// Rows are not in OID order: Max Learn Address (.2) comes after Mode (.3) and Admin State (.4).
// Row order here is the only order kept, so the table can list columns differently from the OID
// tree.
constexpr OvSNMPVarDef kPortSecurityControl[] = {
    {VENDOR_ARC ".11.63.11.2.15.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.15.1.1.3", "Mode", SYN_INTEGER, ACC_READWRITE, &OptMode},
    {VENDOR_ARC ".11.63.11.2.15.1.1.4", "Admin State", SYN_INTEGER, ACC_READWRITE, &OptEnable2Disable3},
    {VENDOR_ARC ".11.63.11.2.15.1.1.2", "Max Learn Address", SYN_INTEGER, ACC_READWRITE},
    {},
};
// The two maximum values are read-only; only the trunk algorithm can be changed.
constexpr OvSNMPVarDef kTrunkBasicInformation[] = {
    {VENDOR_ARC ".11.63.11.2.4.1", "Port Trunk Max Entries", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.4.2", "Port Trunk Max Port Members", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.4.4", "Trunk Algorithm", SYN_INTEGER, ACC_READWRITE,
     &OptMacSourceMacDestinationMacSourceDest},
    {},
};
// One index column, Port Index, and one writable LACP mode per port.
constexpr OvSNMPVarDef kTrunkLACPPortTable[] = {
    {VENDOR_ARC ".11.63.11.2.4.5.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.4.5.1.2", "Port State", SYN_INTEGER, ACC_READWRITE, &OptActivePassive},
    {},
};
constexpr OvSNMPVarDef kTrunkVLANTable[] = {
    {VENDOR_ARC ".11.63.11.2.4.6.1.1", "Trunk VLAN Port", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.4.6.1.2", "Trunk VLAN State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {},
};
// Global scheduling choice, stored on its own single-value page; the per-class view is
// kSchedulingTable.
constexpr OvSNMPVarDef kQoSSchedulingMechanismControl[] = {
    {VENDOR_ARC ".11.63.11.2.3.5", "QoS Scheduling Mechanism Control", SYN_INTEGER, ACC_READWRITE,
     &OptStrictWeightfairNone},
    {},
};
// The RADIUS rates are read-only, while the RX and TX rates can be set per port. No format string
// is attached, so these writable integers carry no range here.
constexpr OvSNMPVarDef kBandwidthControlTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.1.1.1", "QoS Bandwidth Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.1.1.2", "QoS Bandwidth RX Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.3.1.1.3", "QoS Bandwidth TX Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.3.1.1.4", "QoS Bandwidth RADIUS RX Rate", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.3.1.1.5", "QoS Bandwidth RADIUS TX Rate", SYN_INTEGER, ACC_READONLY},
    {},
};
// Per-class rows keyed by the not-accessible class index. The mechanism column is read-only and
// uses a different code map from kQoSSchedulingMechanismControl.
constexpr OvSNMPVarDef kSchedulingTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.2.1.1", "QoS Scheduling Class Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.2.1.4", "QoS Scheduling Max Weight", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.3.2.1.5", "QoS Scheduling Mechanism", SYN_INTEGER, ACC_READONLY,
     &OptStrictRoundrobinWeightfair},
    {},
};
// Maps each user priority, the index, to a class number; the class is a plain writable integer
// with no option list.
constexpr OvSNMPVarDef kDot1pUserPriorityTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.3.1.1", "QoS 802.1p User Priority Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.3.1.2", "QoS 802.1p User Priority Class", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Per-port default priority, with the RADIUS-assigned priority shown read-only next to it.
constexpr OvSNMPVarDef kDot1pDefaultPriorityTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.4.1.1", "QoS 802.1p Default Priority Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.4.1.2", "QoS 802.1p Default Priority", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.3.4.1.3", "QoS 802.1p RADIUS Priority", SYN_INTEGER, ACC_READONLY},
    {},
};
// Two read-only limits on a single-value page.
constexpr OvSNMPVarDef kIGMPGeneralInformation[] = {
    {VENDOR_ARC ".11.63.11.2.7.1", "Max Supported VLANs", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.2", "Max IP Group Number PerVLAN", SYN_INTEGER, ACC_READONLY},
    {},
};
// Keyed by VLAN ID. Positions 1 to 7 are plain integers that kIGMPControlTableFormats formats. The
// two Dynamic IP Multicast entries both use OptEnabledDisabled, including the one labelled "Age",
// so it is shown as a named choice rather than a number.
constexpr OvSNMPVarDef kIGMPControlTable[] = {
    {VENDOR_ARC ".11.63.11.2.7.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.3.1.2", "Query Interval", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.3.1.3", "Max Response Time", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.3.1.4", "Robustness", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.3.1.5", "Last Member Query Interval", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.3.1.6", "Host Timeout", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.3.1.7", "Route Timeout", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.3.1.8", "Leave Timer", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.3.1.9", "Query State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".11.63.11.2.7.3.1.10", "Current State", SYN_INTEGER, ACC_READONLY, &OptQuerierNonQuerier},
    {VENDOR_ARC ".11.63.11.2.7.3.1.11", "Control State", SYN_INTEGER, ACC_READWRITE, &OptDisableEnable},
    {VENDOR_ARC ".11.63.11.2.7.3.1.12", "Fast Leave", SYN_INTEGER, ACC_READWRITE, &OptDisableEnable},
    {VENDOR_ARC ".11.63.11.2.7.3.1.13", "Dynamic IP Multicast VLAN State", SYN_INTEGER, ACC_READWRITE,
     &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.7.3.1.14", "Dynamic IP Multicast VLAN Age", SYN_INTEGER, ACC_READWRITE,
     &OptEnabledDisabled},
    {},
};
// Leading numbers match zero-based positions in kIGMPControlTable: 1 is Query Interval, 3
// Robustness and 7 Leave Timer. Entry 7's string begins "n0" where the others begin "n1"; the
// strings are passed through as written. Reordering kIGMPControlTable would misapply these.
constexpr PageFormat kIGMPControlTableFormats[] = {
    {1, "%i{n1x65535l5}"},    {2, "%i{n1x25l2}"},       {3, "%i{n1x255l3}"},     {4, "%i{n1x65535l5}"},
    {5, "%i{n1x16711450l8}"}, {6, "%i{n1x16711450l8}"}, {7, "%i{n0x16711450l8}"}};
// Read-only counters per VLAN.
constexpr OvSNMPVarDef kIGMPQueryInformation[] = {
    {VENDOR_ARC ".11.63.11.2.7.4.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.4.1.2", "Query Count", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.4.1.3", "TX Query Count", SYN_INTEGER, ACC_READONLY},
    {},
};
// Two not-accessible leading entries, VLAN ID and Group IP Address; PdIGMPInformation gives the
// matching count 2. Port Map is a SYN_BITSTR, so its value is a bit string rather than an integer.
constexpr OvSNMPVarDef kIGMPInformation[] = {
    {VENDOR_ARC ".11.63.11.2.7.5.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.5.1.2", "Group IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.5.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.5.1.4", "Port Map", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.5.1.5", "IP Group Report Count", SYN_INTEGER, ACC_READONLY},
    {},
};
// The first entry has a single-space string where other entries have an OID. It is counted as the
// one not-accessible index by PdIGMPAccessAuthenticationTable.
constexpr OvSNMPVarDef kIGMPAccessAuthenticationTable[] = {
    {" ", "IGMP Router Port VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.7.1.1", "IGMP Access Auth Port", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.7.1.2", "IGMP Access Auth State", SYN_INTEGER, ACC_READWRITE, &OptDisabled1Enabled2},
    {},
};
// Three not-accessible entries lead the table, the first two with single-space OID strings.
// PdIGMPv3Table uses the count 3 for them, so adding or removing a leading entry must change that
// count as well.
constexpr OvSNMPVarDef kIGMPv3Table[] = {
    {" ", "IGMP VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "IGMP Group IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.10.1.1", "IGMPv3 Source IP Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.10.1.2", "IGMPv3 Forwarding", SYN_INTEGER, ACC_READONLY, &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.7.10.1.3", "IGMPv3 Expire Timer", SYN_INTEGER, ACC_READONLY},
    {},
};
// Keyed by three not-accessible entries (VLAN, group and source), matching the 3 in
// PdIGMPSnoopingGroupTable. The two times use SYN_TIMETICKS and the port maps are bit strings.
constexpr OvSNMPVarDef kIGMPSnoopingGroupTable[] = {
    {VENDOR_ARC ".11.63.11.2.7.11.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.11.1.2", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.11.1.3", "Source Address", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.11.1.4", "Include Port Map", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.11.1.5", "Exclude Port Map", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.11.1.6", "Report Count", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.11.1.7", "Up Time", SYN_TIMETICKS, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.11.1.8", "Expiry Time", SYN_TIMETICKS, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.11.1.9", "RouterP orts", SYN_BITSTR, ACC_READONLY},
    {},
};
// Single writable integer; its one format is attached at position 0 by
// kIGMPDynamicIPMulticastMaxEntryFormats.
constexpr OvSNMPVarDef kIGMPDynamicIPMulticastMaxEntry[] = {
    {VENDOR_ARC ".11.63.11.2.7.12.1", "IGMP Dynamic IP Multicast Max Entry", SYN_INTEGER, ACC_READWRITE},
    {},
};
constexpr PageFormat kIGMPDynamicIPMulticastMaxEntryFormats[] = {{0, "%i{n1x256l3}"}};
// OIDs come from two subtrees, .12.42.1 for the relay itself and .12.42.3.2 for option 82, all
// shown on one single-value page. Positions 1 and 2 are the plain integers that
// kDHCPRelayManagementFormats formats.
constexpr OvSNMPVarDef kDHCPRelayManagement[] = {
    {VENDOR_ARC ".12.42.1.1", "DHCP Relay State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.42.1.2", "DHCP Relay Hop Count", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.42.1.3", "DHCP Relay Time Threshold", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.42.3.2.1", "DHCP Relay Option 82 State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.42.3.2.2", "DHCP Relay Option 82 Check State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.42.3.2.3", "DHCP Relay Option 82 Policy", SYN_INTEGER, ACC_READWRITE, &OptReplaceDropKeep},
    {VENDOR_ARC ".12.42.3.2.4", "DHCP Relay Option 82 Remote ID Type", SYN_INTEGER, ACC_READWRITE,
     &OptDefaultUserDefined},
    {VENDOR_ARC ".12.42.3.2.5", "DHCP Relay Option 82 Remote ID", SYN_DISPLAYSTR, ACC_READWRITE},
    {},
};
// 1 is Hop Count and 2 is Time Threshold in kDHCPRelayManagement.
constexpr PageFormat kDHCPRelayManagementFormats[] = {{1, "%i{n1x16l2}"}, {2, "%i{n0x165535l5}"}};
// Global on/off, separate from the per-VLAN table that follows.
constexpr OvSNMPVarDef kDHCPLocalRelayState[] = {
    {VENDOR_ARC ".11.63.11.2.24.1", "DHCP Local Relay State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};
constexpr OvSNMPVarDef kDHCPLocalRelayVLANTable[] = {
    {VENDOR_ARC ".11.63.11.2.24.2.1.1", "DHCP Local Relay VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.24.2.1.2", "DHCP Local Relay VLAN State", SYN_INTEGER, ACC_READWRITE,
     &OptDisabled2Enabled3},
    {},
};
// Per-port switches for each priority source, each with its own option list, whose codes do not
// all line up (disable is 2 in one list and 1 in the others).
constexpr OvSNMPVarDef kCoSPriorityTable[] = {
    {VENDOR_ARC ".11.63.11.2.17.3.1.1.1", "CoS Priority Port", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.17.3.1.1.2", "CoS Priority Port PRI", SYN_INTEGER, ACC_READWRITE, &OptDisableEnable},
    {VENDOR_ARC ".11.63.11.2.17.3.1.1.3", "CoS Priority Ether PRI", SYN_INTEGER, ACC_READWRITE,
     &OptDisableEthernet8021PMACBased},
    {VENDOR_ARC ".11.63.11.2.17.3.1.1.4", "CoS Priority IP PRI", SYN_INTEGER, ACC_READWRITE, &OptDisableTosDscp},
    {VENDOR_ARC ".11.63.11.2.17.3.1.1.5", "CoS Priority None", SYN_INTEGER, ACC_READWRITE, &OptValidInvalid},
    {},
};
constexpr OvSNMPVarDef kCoSPortPRITable[] = {
    {VENDOR_ARC ".11.63.11.2.17.3.2.1.1", "CoS Port PRI Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.17.3.2.1.2", "CoS Port PRI Class", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Here the index is a SYN_MACADDRESS rather than an integer, so rows are keyed by MAC address.
constexpr OvSNMPVarDef kCoSMACBasePRITable[] = {
    {VENDOR_ARC ".11.63.11.2.17.3.3.1.1", "CoS MAC_Base PRI Index", SYN_MACADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.17.3.3.1.2", "CoS MAC_Base PRI Class", SYN_INTEGER, ACC_READWRITE},
    {},
};
// ToS and DSCP tables have the same shape: one not-accessible index and one writable class.
constexpr OvSNMPVarDef kCoSToSPRITable[] = {
    {VENDOR_ARC ".11.63.11.2.17.3.4.1.1", "CoS ToS PRI Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.17.3.4.1.2", "CoS ToS PRI Class", SYN_INTEGER, ACC_READWRITE},
    {},
};
constexpr OvSNMPVarDef kCoSDSCPPRITable[] = {
    {VENDOR_ARC ".11.63.11.2.17.3.5.1.1", "CoS DSCP PRI Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.17.3.5.1.2", "CoS DSCP PRI Class", SYN_INTEGER, ACC_READWRITE},
    {},
};
// The Status column uses OptRowStatus, so rows in this table are created and removed through that
// column. Profile name and group list are free text.
constexpr OvSNMPVarDef kMulticastFilterTable[] = {
    {VENDOR_ARC ".11.63.11.2.22.2.1.1", "Profile Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.22.2.1.2", "Profile Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.22.2.1.3", "Add Or Delete State", SYN_INTEGER, ACC_READWRITE, &OptNoneAddDelete},
    {VENDOR_ARC ".11.63.11.2.22.2.1.4", "Group List", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.22.2.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &OptRowStatus},
    {},
};
// Profile ID is a read-only display string here but a writable integer in
// kMulticastFilterPortTable.
constexpr OvSNMPVarDef kMulticastFilterPortInformationTable[] = {
    {VENDOR_ARC ".11.63.11.2.22.5.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.22.5.1.2", "Profile ID", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kMulticastFilterPortTable[] = {
    {VENDOR_ARC ".11.63.11.2.22.3.1.1", "GroupPort Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.22.3.1.2", "Profile Add Or Delete State", SYN_INTEGER, ACC_READWRITE, &OptNoneAddDelete},
    {VENDOR_ARC ".11.63.11.2.22.3.1.3", "Profile ID", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Per-port maximum group count; it is a plain integer with no format.
constexpr OvSNMPVarDef kMulticastFilterPortMaxGroupTable[] = {
    {VENDOR_ARC ".11.63.11.2.22.4.1.1", "Max Group Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.22.4.1.2", "Max Group", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Global trap setting, kept apart from the per-port storm table.
constexpr OvSNMPVarDef kPacketStormControl[] = {
    {VENDOR_ARC ".12.25.1.2", "Packet Storm Trap Control", SYN_INTEGER, ACC_READWRITE,
     &OptNoneStormOccurredStormClearedBoth},
    {},
};
// Per-port storm settings. The three traffic kinds share OptDisabled1Enabled2, and the action uses
// OptShutdownDrop. The threshold, countdown and interval are plain writable integers.
constexpr OvSNMPVarDef kPacketStormControlTable[] = {
    {VENDOR_ARC ".12.25.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.25.3.1.1.2", "threshold", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.25.3.1.1.3", "Broadcast Status", SYN_INTEGER, ACC_READWRITE, &OptDisabled1Enabled2},
    {VENDOR_ARC ".12.25.3.1.1.4", "Multicast Status", SYN_INTEGER, ACC_READWRITE, &OptDisabled1Enabled2},
    {VENDOR_ARC ".12.25.3.1.1.5", "Unicast Status", SYN_INTEGER, ACC_READWRITE, &OptDisabled1Enabled2},
    {VENDOR_ARC ".12.25.3.1.1.6", "Action Status", SYN_INTEGER, ACC_READWRITE, &OptShutdownDrop},
    {VENDOR_ARC ".12.25.3.1.1.7", "Count Down", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.25.3.1.1.8", "Time Interval", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Single writable trigger whose meaning comes from OptNoneStart.
constexpr OvSNMPVarDef kACLMaskDeleteAllState[] = {
    {VENDOR_ARC ".12.9.2.5", "ACL Mask Delete All State", SYN_INTEGER, ACC_READWRITE, &OptNoneStart},
    {},
};
constexpr OvSNMPVarDef kCPUFilterControl[] = {
    {VENDOR_ARC ".12.9.1.1", "CPU Interface Filtering State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {},
};
// Two not-accessible keys, profile ID and access ID, match the 2 in PdTimeRangeACLTable. Only the
// time range name can be written.
constexpr OvSNMPVarDef kTimeRangeACLTable[] = {
    {VENDOR_ARC ".12.50.3.2.1.1", "Time Range ACL Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.50.3.2.1.2", "Time Range ACL Acces sID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.50.3.2.1.3", "Time Range ACL Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {},
};
// Same shape as kTimeRangeACLTable but on the CPU ACL OID branch.
constexpr OvSNMPVarDef kTimeRangeCPUACLTable[] = {
    {VENDOR_ARC ".12.50.3.3.1.1", "Time Range CPU ACL Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.50.3.3.1.2", "Time Range CPU ACL AccessI D", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.50.3.3.1.3", "Time Range CPU ACL Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {},
};
// Positions 1 and 2, interval and recover time, are the ones kLoopDetectControlFormats formats.
constexpr OvSNMPVarDef kLoopDetectControl[] = {
    {VENDOR_ARC ".11.63.11.2.21.1.1", "Loop Detect Admin State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.21.1.2", "Loop Detect Interval", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.21.1.3", "Loop Detect Recover Time", SYN_INTEGER, ACC_READWRITE},
    {},
};
// 1 is Loop Detect Interval and 2 is Loop Detect Recover Time in kLoopDetectControl.
constexpr PageFormat kLoopDetectControlFormats[] = {{1, "%i{n1x32767l5}"}, {2, "%i{n0x1000000l7}"}};
// OID suffix .3 is skipped between port state and loop status.
constexpr OvSNMPVarDef kLoopDetectPortTable[] = {
    {VENDOR_ARC ".11.63.11.2.21.2.1.1.1", "Loop Detect Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.21.2.1.1.2", "Loop Detect Port State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.21.2.1.1.4", "Loop Detect Port Loop Status", SYN_INTEGER, ACC_READONLY,
     &OptNormalLoopError},
    {},
};
// Read-only aggregator details keyed by Index, except Actor Admin value Key, which is
// ACC_READWRITE. Several IDs use SYN_MACADDRESS.
constexpr OvSNMPVarDef kAggregatorTable[] = {
    {VENDOR_ARC ".12.4.1.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.4.1.1.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.1.1.1.3", "Actor System Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.1.1.1.4", "Actor System ID", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.1.1.1.5", "Aggregate Or Individual", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {VENDOR_ARC ".12.4.1.1.1.1.6", "Actor Admin value Key", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.4.1.1.1.1.7", "Actor Operational Value Key", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.1.1.1.8", "Partner System ID", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.1.1.1.9", "Partner System Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.1.1.1.10", "Partner Operational Value Key", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.1.1.1.11", "Collector Max Delay", SYN_INTEGER, ACC_READONLY},
    {},
};
// Its Index entry uses the same OID as the Index entry of kAggregatorTable, while Ports comes from
// the .2 branch. The labels include spaces and are shown as they stand.
constexpr OvSNMPVarDef kAggregatorPortList[] = {
    {VENDOR_ARC ".12.4.1.1.1.1.1", "    Index ", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.4.1.1.2.1.1", "     Ports    ", SYN_BITSTR, ACC_READONLY},
    {},
};
// Global MLD snooping state, using a list that also covers an "other" value.
constexpr OvSNMPVarDef kMLDSnoopingManagement[] = {
    {VENDOR_ARC ".12.34.1.1", "MLD Snooping Global State", SYN_INTEGER, ACC_READWRITE, &OptOtherDisabledEnabled},
    {},
};
// Per-VLAN MLD settings. The layout follows kIGMPControlTable up to position 8, with the done
// timer in the place of the leave timer. Positions 1 to 7 are formatted by
// kMLDSnoopingControlFormats.
constexpr OvSNMPVarDef kMLDSnoopingControl[] = {
    {VENDOR_ARC ".12.34.3.2.1.1", "MLD Snooping Control VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.34.3.2.1.2", "MLD Snooping Query Interval", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.2.1.3", "MLD Snooping Max Response Time", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.2.1.4", "MLD Snooping Robustness", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.2.1.5", "MLD Snooping Last Member Query Interval", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.2.1.6", "MLD Snooping Host Timeout", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.2.1.7", "MLD Snooping Route Timeout", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.2.1.8", "MLD Snooping Done Timer", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.2.1.9", "MLD Snooping Query State", SYN_INTEGER, ACC_READWRITE, &OptOtherDisabledEnabled},
    {VENDOR_ARC ".12.34.3.2.1.10", "MLD Snooping Current State", SYN_INTEGER, ACC_READONLY, &OptOtherQuerierNonQuerier},
    {VENDOR_ARC ".12.34.3.2.1.11", "MLD Snooping Control State", SYN_INTEGER, ACC_READWRITE, &OptOtherDisableEnable},
    {VENDOR_ARC ".12.34.3.2.1.12", "MLD Snooping Fast Done State", SYN_INTEGER, ACC_READWRITE, &OptOtherDisableEnable},
    {VENDOR_ARC ".12.34.3.2.1.13", "MLD Snooping Version", SYN_INTEGER, ACC_READWRITE, &OptVersion1Version2},
    {},
};
// Positions 1 to 7 in kMLDSnoopingControl, from Query Interval to Route Timeout. Max response time
// and robustness share one string here, where IGMP used separate ones.
constexpr PageFormat kMLDSnoopingControlFormats[] = {
    {1, "%i{n1x65535l5}"},    {2, "%i{n1x25l2}"},       {3, "%i{n1x25l2}"},      {4, "%i{n1x25l2}"},
    {5, "%i{n1x16711450l8}"}, {6, "%i{n1x16711450l8}"}, {7, "%i{n1x16711450l8}"}};
// OID suffix .3 is skipped. Position 0, the system power limit, has a format attached by
// kPoESystemControlFormats.
constexpr OvSNMPVarDef kPoESystemControl[] = {
    {VENDOR_ARC ".12.24.1.1", "PoE System Power Limit", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.24.1.2", "PoE System Power Disconnect Method", SYN_INTEGER, ACC_READWRITE,
     &OptDenyNextPortDenyLowPriorityPort},
    {VENDOR_ARC ".12.24.1.4", "PoE System LED Mode", SYN_INTEGER, ACC_READWRITE, &OptNormalPoe},
    {},
};
// Only the power limit at position 0 gets a format.
constexpr PageFormat kPoESystemControlFormats[] = {{0, "%i{n37x370l3}"}};
// Read-only totals of used and remaining power.
constexpr OvSNMPVarDef kPoESystemInformation[] = {
    {VENDOR_ARC ".12.24.2.1", "PoE System Power Consumption", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.24.2.2", "PoE System Power Remained", SYN_INTEGER, ACC_READONLY},
    {},
};
// Per-port PoE settings. The state list includes "other", and the power limit class list ends in
// user-defined, which goes with the plain integer at position 4.
constexpr OvSNMPVarDef kPoEPortControl[] = {
    {VENDOR_ARC ".12.24.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.24.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &OptOtherEnableDisable},
    {VENDOR_ARC ".12.24.3.1.1.3", "Priority", SYN_INTEGER, ACC_READWRITE, &OptCriticalHighLow},
    {VENDOR_ARC ".12.24.3.1.1.4", "Power Limit", SYN_INTEGER, ACC_READWRITE, &OptPowerLimit},
    {VENDOR_ARC ".12.24.3.1.1.5", "User Defined", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Position 4 is the "User Defined" entry of kPoEPortControl.
constexpr PageFormat kPoEPortControlFormats[] = {{4, "%i{n1000x16800l5}"}};
// Read-only per-port readings. Status is text, and only the LED status uses an option list.
constexpr OvSNMPVarDef kPoEPortInformation[] = {
    {VENDOR_ARC ".12.24.4.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.24.4.1.1.2", "Class", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.24.4.1.1.3", "Power", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.24.4.1.1.4", "Voltage", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.24.4.1.1.5", "Current", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.24.4.1.1.6", "Status", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.24.4.1.1.7", "Led Status", SYN_INTEGER, ACC_READONLY, &OptOnOffError},
    {},
};

}  // namespace

// Single-value pages (SVT_SV) all carry 0 as their count in this file. This one also passes
// kDeviceControlFormats, while pages without formats leave that field out.
const PageDefinition PdDeviceControl = {SVT_SV, 0, kDeviceControl, kDeviceControlFormats};
// For multi-row pages the count matches how many leading entries act as keys; here it is the one
// not-accessible Port Index.
const PageDefinition PdPortInformationTable = {MVT_FMV, 1, kPortInformationTable};
// Count 2 covers Port Index and Medium Type, the two leading read-only entries of
// kPortControlTable.
const PageDefinition PdPortControlTable = {MVT_UMV, 2, kPortControlTable};
const PageDefinition PdErrorPortTable = {MVT_FMV, 1, kErrorPortTable};
const PageDefinition PdPortSecurityTrapLogState = {SVT_SV, 0, kPortSecurityTrapLogState};
const PageDefinition PdPortSecurityControl = {MVT_UMV, 1, kPortSecurityControl};
const PageDefinition PdTrunkBasicInformation = {SVT_SV, 0, kTrunkBasicInformation};
const PageDefinition PdTrunkLACPPortTable = {MVT_UMV, 1, kTrunkLACPPortTable};
const PageDefinition PdTrunkVLANTable = {MVT_UMV, 1, kTrunkVLANTable};
const PageDefinition PdQoSSchedulingMechanismControl = {SVT_SV, 0, kQoSSchedulingMechanismControl};
const PageDefinition PdBandwidthControlTable = {MVT_UMV, 1, kBandwidthControlTable};
const PageDefinition PdSchedulingTable = {MVT_UMV, 1, kSchedulingTable};
const PageDefinition PdDot1pUserPriorityTable = {MVT_UMV, 1, kDot1pUserPriorityTable};
const PageDefinition PdDot1pDefaultPriorityTable = {MVT_UMV, 1, kDot1pDefaultPriorityTable};
const PageDefinition PdIGMPGeneralInformation = {SVT_SV, 0, kIGMPGeneralInformation};
// Count 1 is the VLAN ID key. The formats array is passed alongside, so the positions in
// kIGMPControlTableFormats refer to kIGMPControlTable.
const PageDefinition PdIGMPControlTable = {MVT_UMV, 1, kIGMPControlTable, kIGMPControlTableFormats};
const PageDefinition PdIGMPQueryInformation = {MVT_UMV, 1, kIGMPQueryInformation};
// Count 2 covers VLAN ID and Group IP Address.
const PageDefinition PdIGMPInformation = {MVT_UMV, 2, kIGMPInformation};
const PageDefinition PdIGMPAccessAuthenticationTable = {MVT_UMV, 1, kIGMPAccessAuthenticationTable};
// Count 3 covers the three leading not-accessible entries of kIGMPv3Table.
const PageDefinition PdIGMPv3Table = {MVT_FMV, 3, kIGMPv3Table};
// Count 3 covers VLAN ID, Group Address and Source Address.
const PageDefinition PdIGMPSnoopingGroupTable = {MVT_FMV, 3, kIGMPSnoopingGroupTable};
// Single-value page with its one format at position 0.
const PageDefinition PdIGMPDynamicIPMulticastMaxEntry = {SVT_SV, 0, kIGMPDynamicIPMulticastMaxEntry,
                                                         kIGMPDynamicIPMulticastMaxEntryFormats};
// Pairs kDHCPRelayManagement with the formats for its hop count and time threshold.
const PageDefinition PdDHCPRelayManagement = {SVT_SV, 0, kDHCPRelayManagement, kDHCPRelayManagementFormats};
const PageDefinition PdDHCPLocalRelayState = {SVT_SV, 0, kDHCPLocalRelayState};
const PageDefinition PdDHCPLocalRelayVLANTable = {MVT_UMV, 1, kDHCPLocalRelayVLANTable};
const PageDefinition PdCoSPriorityTable = {MVT_UMV, 1, kCoSPriorityTable};
const PageDefinition PdCoSPortPRITable = {MVT_UMV, 1, kCoSPortPRITable};
// The key here is the MAC address entry, still counted as 1.
const PageDefinition PdCoSMACBasePRITable = {MVT_UMV, 1, kCoSMACBasePRITable};
const PageDefinition PdCoSToSPRITable = {MVT_UMV, 1, kCoSToSPRITable};
const PageDefinition PdCoSDSCPPRITable = {MVT_UMV, 1, kCoSDSCPPRITable};
// Rows here have a RowStatus column, unlike the other CoS and filter tables in this block.
const PageDefinition PdMulticastFilterTable = {MVT_UMV, 1, kMulticastFilterTable};
const PageDefinition PdMulticastFilterPortInformationTable = {MVT_FMV, 1, kMulticastFilterPortInformationTable};
const PageDefinition PdMulticastFilterPortTable = {MVT_UMV, 1, kMulticastFilterPortTable};
const PageDefinition PdMulticastFilterPortMaxGroupTable = {MVT_UMV, 1, kMulticastFilterPortMaxGroupTable};
const PageDefinition PdPacketStormControl = {SVT_SV, 0, kPacketStormControl};
const PageDefinition PdPacketStormControlTable = {MVT_UMV, 1, kPacketStormControlTable};
const PageDefinition PdACLMaskDeleteAllState = {SVT_SV, 0, kACLMaskDeleteAllState};
const PageDefinition PdCPUFilterControl = {SVT_SV, 0, kCPUFilterControl};
// Count 2 covers the profile ID and access ID keys; the CPU variant below uses the same count.
const PageDefinition PdTimeRangeACLTable = {MVT_UMV, 2, kTimeRangeACLTable};
const PageDefinition PdTimeRangeCPUACLTable = {MVT_UMV, 2, kTimeRangeCPUACLTable};
// Single-value page carrying the two loop-detect formats.
const PageDefinition PdLoopDetectControl = {SVT_SV, 0, kLoopDetectControl, kLoopDetectControlFormats};
const PageDefinition PdLoopDetectPortTable = {MVT_UMV, 1, kLoopDetectPortTable};
// Read-only detail page keyed by one Index; its only writable entry is the admin key.
const PageDefinition PdAggregatorTable = {MVT_FMV, 1, kAggregatorTable};
// Shares the Index OID with PdAggregatorTable, with one key column.
const PageDefinition PdAggregatorPortList = {MVT_FMV, 1, kAggregatorPortList};
const PageDefinition PdMLDSnoopingManagement = {SVT_SV, 0, kMLDSnoopingManagement};
// Multi-row MLD page with formats; count 1 is the VLAN ID key.
const PageDefinition PdMLDSnoopingControl = {MVT_UMV, 1, kMLDSnoopingControl, kMLDSnoopingControlFormats};
// Single-value PoE page whose format covers the power limit.
const PageDefinition PdPoESystemControl = {SVT_SV, 0, kPoESystemControl, kPoESystemControlFormats};
const PageDefinition PdPoESystemInformation = {SVT_SV, 0, kPoESystemInformation};
// Count 1 is Port Index; the format at position 4 covers User Defined.
const PageDefinition PdPoEPortControl = {MVT_UMV, 1, kPoEPortControl, kPoEPortControlFormats};
// Last page: read-only PoE readings keyed by Port Index.
const PageDefinition PdPoEPortInformation = {MVT_FMV, 1, kPoEPortInformation};

/*
 * Builds the tables behind the VLAN menu pages. They cover dot1p priority settings and mappings
 * per port, the forwarding database, QinQ state and port roles, and VLAN advertisement and
 * multiple-VLAN management. Some key entries carry a one-space OID instead of an OID string, yet
 * they still count among the leading ACC_NOTACCESS entries that set each PageDefinition count.
 * Only the PageDefinition objects at the end are visible outside this file.
 */
#include "pagedefinitions.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// Definition tables of the "VLAN" menu.

namespace {

// Values 1 to 5 for the read-only Status column of kUnicastForwardingInformation.
const OvOptionDef kUnicastForwardingInformationStatusOptions[] = {{1, "other"}, {2, "invalid"}, {3, "learned"},
                                                                  {4, "self"},  {5, "mgmt"},    {}};
const OvOptionList OptUnicastForwardingInformationStatus(kUnicastForwardingInformationStatusOptions,
                                                         OvOptionList::IntegerValues);
const OvOptionDef kNniUniOptions[] = {{1, "nni"}, {2, "uni"}, {}};
const OvOptionList OptNniUni(kNniUniOptions, OvOptionList::IntegerValues);
// Numbers enabled as 2 and disabled as 3. kVLANMultiplyManagement uses this list, while
// kVLANAdvertisementTable takes the shared OptOtherDisabledEnabled instead.
const OvOptionDef kOtherEnabledDisabledOptions[] = {{1, "other"}, {2, "enabled"}, {3, "disabled"}, {}};
const OvOptionList OptOtherEnabledDisabled(kOtherEnabledDisabledOptions, OvOptionList::IntegerValues);
const OvOptionDef kPortListActionOptions[] = {{1, "other"},         {2, "add-tagged"}, {3, "add-untagged"},
                                              {4, "add-forbidden"}, {5, "delete"},     {}};
const OvOptionList OptPortListAction(kPortListActionOptions, OvOptionList::IntegerValues);
const OvOptionDef kOtherCreateConfigureDeleteOptions[] = {
    {1, "other"}, {2, "create"}, {3, "configure"}, {4, "delete"}, {}};
const OvOptionList OptOtherCreateConfigureDelete(kOtherCreateConfigureDeleteOptions, OvOptionList::IntegerValues);

// A single-value page of read-only capabilities. Its true/false list comes from outside this file
// through the included headers.
constexpr OvSNMPVarDef kDot1pBasicConfigure[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {},
};
// Port carries a one-space OID rather than an OID string. As the only ACC_NOTACCESS entry, it
// matches the count 1 of PdDefaultUserPrioritiesOfEachPort.
constexpr OvSNMPVarDef kDefaultUserPrioritiesOfEachPort[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Number Traffic Classes", SYN_INTEGER, ACC_READONLY},
    {},
};
// Position 1 lines up with Default User Priority. The same format string sits at position 2 in the
// next two format tables, where it meets Regenerated User Priority and Traffic Class.
constexpr PageFormat kDefaultUserPrioritiesOfEachPortFormats[] = {{1, "%i{n0x7l1}"}};
// Two keys, Port and User Priority, give a count of 2. Only the regenerated value is writable.
constexpr OvSNMPVarDef kRegeneratedUserPriorities[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYN_INTEGER, ACC_READWRITE},
    {},
};
constexpr PageFormat kRegeneratedUserPrioritiesFormats[] = {{2, "%i{n0x7l1}"}};
constexpr OvSNMPVarDef kUserPrioritiesToTrafficClass[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class", SYN_INTEGER, ACC_READWRITE},
    {},
};
constexpr PageFormat kUserPrioritiesToTrafficClassFormats[] = {{2, "%i{n0x7l1}"}};
// Both keys have a one-space OID, yet both count toward the page's 2.
constexpr OvSNMPVarDef kPortOutboundAccessPriorities[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Regenerated User Priority", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Outbound Access Priority", SYN_INTEGER, ACC_READONLY},
    {},
};
// FDB ID uses a one-space OID while the Address key has a real one. Both keys precede the
// read-only Port and Status columns.
constexpr OvSNMPVarDef kUnicastForwardingInformation[] = {
    {" ", "FDB ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", SYN_INTEGER, ACC_READONLY, &OptUnicastForwardingInformationStatus},
    {},
};
// Here FDB ID has its own OID and is the single key.
constexpr OvSNMPVarDef kFilteringDatabase[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", SYN_COUNTER, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kQinQGlobalStateSettings[] = {
    {VENDOR_ARC ".12.57.1.1", "QinQ State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {},
};
// The OIDs skip .3 between Port Role and TPID. The TPID is an octet string whose label asks for
// hex.
constexpr OvSNMPVarDef kQinQPortTable[] = {
    {VENDOR_ARC ".12.57.3.1.1.1", "QinQ Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.57.3.1.1.2", "QinQ Port Role", SYN_INTEGER, ACC_READWRITE, &OptNniUni},
    {VENDOR_ARC ".12.57.3.1.1.4", "QinQ Port TPID [HEX]", SYN_OCTETSTR, ACC_READWRITE},
    {},
};
constexpr OvSNMPVarDef kVLANAdvertisementTable[] = {
    {VENDOR_ARC ".11.63.11.2.23.1.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.23.1.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.23.1.1.3", "VLAN Advertise State", SYN_INTEGER, ACC_READWRITE, &OptOtherDisabledEnabled},
    {},
};
// Every entry is writable and there are no keys, so the whole table is one form on a single-value
// page.
constexpr OvSNMPVarDef kVLANMultiplyManagement[] = {
    {VENDOR_ARC ".11.63.11.2.23.2.1", "VLAN List", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.23.2.2", "Advertisement", SYN_INTEGER, ACC_READWRITE, &OptOtherEnabledDisabled},
    {VENDOR_ARC ".11.63.11.2.23.2.3", "Port List", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.23.2.4", "Port List Action", SYN_INTEGER, ACC_READWRITE, &OptPortListAction},
    {VENDOR_ARC ".11.63.11.2.23.2.5", "Action", SYN_INTEGER, ACC_READWRITE, &OptOtherCreateConfigureDelete},
    {},
};

}  // namespace

// MVT_FMV serves the four priority tables and the filtering database. MVT_UMV serves the unicast,
// QinQ port and advertisement tables, and SVT_SV with count 0 serves the three scalar groups.
const PageDefinition PdDot1pBasicConfigure = {SVT_SV, 0, kDot1pBasicConfigure};
const PageDefinition PdDefaultUserPrioritiesOfEachPort = {MVT_FMV, 1, kDefaultUserPrioritiesOfEachPort,
                                                          kDefaultUserPrioritiesOfEachPortFormats};
const PageDefinition PdRegeneratedUserPriorities = {MVT_FMV, 2, kRegeneratedUserPriorities,
                                                    kRegeneratedUserPrioritiesFormats};
const PageDefinition PdUserPrioritiesToTrafficClass = {MVT_FMV, 2, kUserPrioritiesToTrafficClass,
                                                       kUserPrioritiesToTrafficClassFormats};
const PageDefinition PdPortOutboundAccessPriorities = {MVT_FMV, 2, kPortOutboundAccessPriorities};
const PageDefinition PdUnicastForwardingInformation = {MVT_UMV, 2, kUnicastForwardingInformation};
const PageDefinition PdFilteringDatabase = {MVT_FMV, 1, kFilteringDatabase};
const PageDefinition PdQinQGlobalStateSettings = {SVT_SV, 0, kQinQGlobalStateSettings};
const PageDefinition PdQinQPortTable = {MVT_UMV, 1, kQinQPortTable};
const PageDefinition PdVLANAdvertisementTable = {MVT_UMV, 1, kVLANAdvertisementTable};
const PageDefinition PdVLANMultiplyManagement = {SVT_SV, 0, kVLANMultiplyManagement};

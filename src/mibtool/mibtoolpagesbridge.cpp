/*
 * Defines the pages of two families, "Bridge" and "VLan", so IsTool accepts either program name.
 * Each page lists its sections, and each section gives a page definition over a column array that
 * ends in an empty entry. Option lists turn integer values into names for display.
 */
#include "mibtoolpages.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

// The pages of "Bridge" (BRIDGE-MIB, RFC 4188) and of "VLan" (the GARP and
// GMRP objects of P-BRIDGE-MIB, RFC 4363).

namespace {

// The empty entry at the end marks the end of the list.
const OvOptionDef kFdbStatusOptions[] = {{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {}};
// A namespace-scope object, so the constexpr column arrays can hold its address.
const OvOptionList OptFdbStatus(kFdbStatusOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kForwarding[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", SYN_INTEGER, ACC_READONLY, &OptFdbStatus},
    {},
};

constexpr OvSNMPVarDef kPortCounters[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.2", "Max Info", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.3", "In Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.4", "Out Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.5", "In Discards", SYN_COUNTER, ACC_READONLY},
    {},
};

constexpr OvSNMPVarDef kGmrpState[] = {
    {"1.3.6.1.2.1.17.6.1.1.3", "GMRP Status", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {},
};
// The Port column has a blank OID and no access, like the index columns of the entity mapping
// tables.
constexpr OvSNMPVarDef kPortGmrp[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.4.1.1", "GMRP Status", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {"1.3.6.1.2.1.17.6.1.4.1.2", "Failed Registrations", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.6.1.4.1.3", "Last PDU Origin", SYN_MACADDRESS, ACC_READONLY},
    {},
};

// The GARP timers, in hundredths of a second.
constexpr OvSNMPVarDef kPortGarp[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.3.1.1", "Join Time (0.01 s)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.6.1.3.1.2", "Leave Time (0.01 s)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.6.1.3.1.3", "Leave All Time (0.01 s)", SYN_INTEGER, ACC_READWRITE},
    {},
};
// The numbers 1 to 3 are the positions of the three timer columns in kPortGarp, counting Port as
// 0.
constexpr PageFormat kPortGarpFormats[] = {
    {1, "%i{n0x2147483647l10}"}, {2, "%i{n0x2147483647l10}"}, {3, "%i{n0x2147483647l10}"}};

const MibToolSection kForwardingSections[] = {{"Forwarding Database", {MVT_FMV, 1, kForwarding}}};
const MibToolSection kPortCountersSections[] = {{"Port Counters", {MVT_FMV, 1, kPortCounters}}};
// Two sections, so the page shows a scalar tab and a table tab.
const MibToolSection kGmrpSections[] = {
    {"GMRP", {SVT_SV, 0, kGmrpState}},
    {"Port GMRP", {MVT_UMV, 1, kPortGmrp}},
};
const MibToolSection kGarpSections[] = {{"Port GARP", {MVT_UMV, 1, kPortGarp, kPortGarpFormats}}};

// Only TpPortInfo sets Counters, so only that page shows rates and reads again at an interval.
const MibToolPage kPages[] = {
    {"Bridge", "Forwarding", "Forwarding Table", kForwardingSections},
    {"Bridge", "TpPortInfo", "Bridge Port Counters", kPortCountersSections, true},
    {"VLan", "GMRP", "GMRP", kGmrpSections},
    {"VLan", "GARP", "GARP", kGarpSections},
};

}  // namespace

std::span<const MibToolPage> BridgeToolPages() { return kPages; }

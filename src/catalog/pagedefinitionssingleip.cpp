/*
 * Builds the tables behind the Single IP menu pages. Each table lists, for every SNMP object, its
 * OID, label, syntax, access and an optional value list, and closes with an empty entry. Only the
 * PageDefinition objects at the end are visible outside this file. Each one pairs a table with a
 * view kind, a count and, for the control page, per-entry formats.
 */
#include "pagedefinitions.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// Definition tables of the "Single IP" menu.

namespace {

// Integer values 1 to 3 shown for Role State on the control page. The commander, candidate and
// member list below does the same for the neighbor table.
const OvOptionDef kCsCasMsOptions[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {}};
const OvOptionList OptCsCasMs(kCsCasMsOptions, OvOptionList::IntegerValues);
const OvOptionDef kCommanderCandidateMemberOptions[] = {{1, "commander"}, {2, "candidate"}, {3, "member"}, {}};
const OvOptionList OptCommanderCandidateMember(kCommanderCandidateMemberOptions, OvOptionList::IntegerValues);

// VENDOR_ARC must expand to a string literal, because each OID here is formed by adjacent-literal
// concatenation. Option lists are referenced only by address, and an address stays a constant
// expression.
constexpr OvSNMPVarDef kSingleIPControl[] = {
    {VENDOR_ARC ".12.8.1.2.1", "Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.8.1.2.2", "Role State", SYN_INTEGER, ACC_READWRITE, &OptCsCasMs},
    {VENDOR_ARC ".12.8.1.2.3", "Hold Time", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.8.1.2.4", "Time Interval", SYN_INTEGER, ACC_READWRITE},
    {},
};
// The numbers 2 and 3 line up with the zero-based positions of Hold Time and Time Interval in
// kSingleIPControl. Reordering that table changes which entry each format string meets.
constexpr PageFormat kSingleIPControlFormats[] = {{2, "%i{n100x255l3}"}, {3, "%i{n30x90l2}"}};
constexpr OvSNMPVarDef kMyInformation[] = {
    {VENDOR_ARC ".12.8.1.1.1", "Version", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.1.2", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.1.3", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kCandidateSwitch[] = {
    {VENDOR_ARC ".12.8.1.4.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.8.1.4.1.2", "Device Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.4.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.4.1.4", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.4.1.5", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.4.1.6", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.4.1.7", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kGroupInformation[] = {
    {VENDOR_ARC ".12.8.1.5.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.8.1.5.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.5.1.3", "Device Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.5.1.4", "MS Number", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.5.1.5", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.5.1.6", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.5.1.7", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.5.1.8", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kNeighborSwitch[] = {
    {VENDOR_ARC ".12.8.1.6.1.1", "Received Port", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.8.1.6.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.8.1.6.1.3", "Role State", SYN_INTEGER, ACC_READONLY, &OptCommanderCandidateMember},
    {},
};

}  // namespace

// The second value equals the count of leading ACC_NOTACCESS entries in each table. It is 0 for
// the two single-value pages, 1 for the tables opening with ID or MAC Address, and 2 for the
// neighbor table.
const PageDefinition PdSingleIPControl = {SVT_SV, 0, kSingleIPControl, kSingleIPControlFormats};
const PageDefinition PdMyInformation = {SVT_SV, 0, kMyInformation};
const PageDefinition PdCandidateSwitch = {MVT_FMV, 1, kCandidateSwitch};
const PageDefinition PdGroupInformation = {MVT_FMV, 1, kGroupInformation};
const PageDefinition PdNeighborSwitch = {MVT_FMV, 2, kNeighborSwitch};

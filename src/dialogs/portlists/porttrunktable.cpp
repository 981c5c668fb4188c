/*
 * Defines the trunk group columns shared by the trunk and mirror dialogs. Rows follow the
 * PortTrunkItem enum, so each enum value indexes its column. The two option lists turn the integer
 * values of Type and State into names.
 */
#include "porttrunktable.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

const OvOptionDef kTrunkTypeOptions[] = {{1, "static"}, {2, "lacp"}, {}};
const OvOptionList kTrunkTypes(kTrunkTypeOptions, OvOptionList::IntegerValues);
// Only these four row states are offered; their numbers are kept as the switch uses them.
const OvOptionDef kTrunkStateOptions[] = {{1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {}};
const OvOptionList kTrunkStates(kTrunkStateOptions, OvOptionList::IntegerValues);

}  // namespace

const OvSNMPVarDef PortTrunkColumns[] = {
    {VENDOR_ARC ".11.63.11.2.4.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.4.3.1.2", "Master Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.4.3.1.3", "Port List", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.4.3.1.4", "Type", SYN_INTEGER, ACC_READWRITE, &kTrunkTypes},
    {VENDOR_ARC ".11.63.11.2.4.3.1.5", "Active Port", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.4.3.1.6", "State", SYN_INTEGER, ACC_READWRITE, &kTrunkStates},
    {VENDOR_ARC ".11.63.11.2.4.3.1.7", "Flooding Port", SYN_INTEGER, ACC_READONLY},
    {},
};

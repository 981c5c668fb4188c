/*
 * Defines option lists that pages of several menus share. Each list pairs integer values with
 * display names and wraps the array in an OvOptionList tagged IntegerValues. Every array ends with
 * an empty entry, and any new option goes before it.
 */
#include "pagedefinitions.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// Option lists that pages of more than one menu name.

const OvOptionDef kOtherStartOptions[] = {{1, "other"}, {2, "start"}, {}};
// A const object at namespace scope has internal linkage unless an extern declaration is visible.
// Other files, such as the LLDP definitions that use OptTrueFalse and OptPortIdSubtype, therefore
// reach these lists through declarations in an included header.
const OvOptionList OptOtherStart(kOtherStartOptions, OvOptionList::IntegerValues);
const OvOptionDef kEnabledDisabledOptions[] = {{1, "enabled"}, {2, "disabled"}, {}};
const OvOptionList OptEnabledDisabled(kEnabledDisabledOptions, OvOptionList::IntegerValues);
// Lists all six row status values from 1 to 6. OptActiveCreateAndGoDestroy keeps only 1, 4 and 6.
const OvOptionDef kRowStatusOptions[] = {
    {1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}, {}};
const OvOptionList OptRowStatus(kRowStatusOptions, OvOptionList::IntegerValues);
const OvOptionDef kNoneStartOptions[] = {{1, "none"}, {2, "start"}, {}};
const OvOptionList OptNoneStart(kNoneStartOptions, OvOptionList::IntegerValues);
const OvOptionDef kTrueFalseOptions[] = {{1, "true"}, {2, "false"}, {}};
const OvOptionList OptTrueFalse(kTrueFalseOptions, OvOptionList::IntegerValues);
// Uses the same labels as OptEnabledDisabled but numbers them 2 and 3, so the two lists are not
// interchangeable. OptEnable2Disable3 and OptEnable1Disable2 differ from each other in the same
// way.
const OvOptionDef kDisabled2Enabled3Options[] = {{2, "disabled"}, {3, "enabled"}, {}};
const OvOptionList OptDisabled2Enabled3(kDisabled2Enabled3Options, OvOptionList::IntegerValues);
const OvOptionDef kActiveCreateAndGoDestroyOptions[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {}};
const OvOptionList OptActiveCreateAndGoDestroy(kActiveCreateAndGoDestroyOptions, OvOptionList::IntegerValues);
const OvOptionDef kOtherDisabledEnabledOptions[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
const OvOptionList OptOtherDisabledEnabled(kOtherDisabledEnabledOptions, OvOptionList::IntegerValues);
const OvOptionDef kEnable2Disable3Options[] = {{2, "enable"}, {3, "disable"}, {}};
const OvOptionList OptEnable2Disable3(kEnable2Disable3Options, OvOptionList::IntegerValues);
const OvOptionDef kOtherEnableDisableOptions[] = {{1, "other"}, {2, "enable"}, {3, "disable"}, {}};
const OvOptionList OptOtherEnableDisable(kOtherEnableDisableOptions, OvOptionList::IntegerValues);
const OvOptionDef kOtherQuerierNonQuerierOptions[] = {{1, "other"}, {2, "querier"}, {3, "non-querier"}, {}};
const OvOptionList OptOtherQuerierNonQuerier(kOtherQuerierNonQuerierOptions, OvOptionList::IntegerValues);
const OvOptionDef kOtherDisableEnableOptions[] = {{1, "other"}, {2, "disable"}, {3, "enable"}, {}};
const OvOptionList OptOtherDisableEnable(kOtherDisableEnableOptions, OvOptionList::IntegerValues);
const OvOptionDef kVersion1Version2Options[] = {{1, "version-1"}, {2, "version-2"}, {}};
const OvOptionList OptVersion1Version2(kVersion1Version2Options, OvOptionList::IntegerValues);
const OvOptionDef kInactiveActiveOptions[] = {{1, "inactive"}, {2, "active"}, {}};
const OvOptionList OptInactiveActive(kInactiveActiveOptions, OvOptionList::IntegerValues);
const OvOptionDef kEnable1Disable2Options[] = {{1, "enable"}, {2, "disable"}, {}};
const OvOptionList OptEnable1Disable2(kEnable1Disable2Options, OvOptionList::IntegerValues);
// Used by the Local Port ID Subtype column of the LLDP local port table.
const OvOptionDef kPortIdSubtypeOptions[] = {
    {1, "interfaceAlias"}, {2, "portComponent"},  {3, "macAddress"}, {4, "networkAddress"},
    {5, "interfaceName"},  {6, "agentCircuitId"}, {7, "local"},      {}};
const OvOptionList OptPortIdSubtype(kPortIdSubtypeOptions, OvOptionList::IntegerValues);
// The only list in this file whose values start at 0.
const OvOptionDef kStpVersionOptions[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {}};
const OvOptionList OptStpVersion(kStpVersionOptions, OvOptionList::IntegerValues);

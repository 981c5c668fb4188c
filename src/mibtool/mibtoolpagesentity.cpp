/*
 * Defines the three pages of the "EntityMIB" family, over the physical, logical and mapping
 * tables. Each column array ends in an empty entry. The mapping page puts its three tables on
 * separate tabs.
 */
#include "mibtoolpages.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

// The pages of "EntityMIB" (ENTITY-MIB, RFC 6933).

namespace {

// IANAPhysicalClass.
const OvOptionDef kPhysicalClassOptions[] = {
    {1, "other"},         {2, "unknown"},     {3, "chassis"},       {4, "backplane"},
    {5, "container"},     {6, "powerSupply"}, {7, "fan"},           {8, "sensor"},
    {9, "module"},        {10, "port"},       {11, "stack"},        {12, "cpu"},
    {13, "energyObject"}, {14, "battery"},    {15, "storageDrive"}, {},
};
// Lets the Class column show the names of the values listed above instead of the numbers.
const OvOptionList OptPhysicalClass(kPhysicalClassOptions, OvOptionList::IntegerValues);

// The columns cover the table's objects from .1 to .19 in order. Serial Number, Alias, Asset ID
// and URIs are the writable ones.
constexpr OvSNMPVarDef kPhysical[] = {
    {"1.3.6.1.2.1.47.1.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.1.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.3", "Vendor Type", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.4", "Contained In", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.5", "Class", SYN_INTEGER, ACC_READONLY, &OptPhysicalClass},
    {"1.3.6.1.2.1.47.1.1.1.1.6", "Position", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.7", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.8", "Hardware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.9", "Firmware Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.10", "Software Revision", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.11", "Serial Number", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.47.1.1.1.1.12", "Manufacturer", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.13", "Model", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.14", "Alias", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.47.1.1.1.1.15", "Asset ID", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.47.1.1.1.1.16", "Field Replaceable", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.3.6.1.2.1.47.1.1.1.1.17", "Manufacturing Date", SYN_DATETIME, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.1.1.1.18", "URIs", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.47.1.1.1.1.19", "UUID", SYN_OCTETSTR, ACC_READONLY},
    {},
};
// Positions 10, 13 and 14 are the Serial Number, Alias and Asset ID columns of kPhysical, counting
// Index as 0.
constexpr PageFormat kPhysicalFormats[] = {{10, "%s{l32}"}, {13, "%s{l32}"}, {14, "%s{l32}"}};

// Every column but Index is read-only, and the section has no format table.
constexpr OvSNMPVarDef kLogical[] = {
    {"1.3.6.1.2.1.47.1.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.2.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.2.1.1.3", "Type", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.2.1.1.4", "Community", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.2.1.1.5", "Transport Address", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.2.1.1.6", "Transport Domain", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.2.1.1.7", "Context Engine ID", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.2.1.47.1.2.1.1.8", "Context Name", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};

// The mapping tables are indexed by the indexes of the physical and logical
// tables, which are no columns of their own here.
constexpr OvSNMPVarDef kLogicalToPhysical[] = {
    {" ", "Logical Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.3.1.1.1", "Physical Index", SYN_INTEGER, ACC_READONLY},
    {},
};
// Logical Index has an object of its own but, like Index elsewhere, carries no access.
constexpr OvSNMPVarDef kAliases[] = {
    {" ", "Physical Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.3.2.1.1", "Logical Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.3.2.1.2", "Alias", SYN_OBJECTID, ACC_READONLY},
    {},
};
// Lists each child of a physical entity under the parent's Physical Index.
constexpr OvSNMPVarDef kContains[] = {
    {" ", "Physical Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.47.1.3.3.1.1", "Child Index", SYN_INTEGER, ACC_READONLY},
    {},
};

// The only section here with a format table, for its writable text columns.
const MibToolSection kPhysicalSections[] = {{"Physical Entities", {MVT_UMV, 1, kPhysical, kPhysicalFormats}}};
const MibToolSection kLogicalSections[] = {{"Logical Entities", {MVT_FMV, 1, kLogical}}};
// Three sections, so the mapping page shows three tabs in this order.
const MibToolSection kMappingSections[] = {
    {"Logical to Physical", {MVT_FMV, 2, kLogicalToPhysical}},
    {"Aliases", {MVT_FMV, 2, kAliases}},
    {"Physical Contains", {MVT_FMV, 2, kContains}},
};

// The page names are matched exactly, so the mapping page is asked for as "/TEntityMIB_Maping".
const MibToolPage kPages[] = {
    {"EntityMIB", "Physical", "Entity Physical Table", kPhysicalSections},
    {"EntityMIB", "Logical", "Entity Logical Table", kLogicalSections},
    {"EntityMIB", "Maping", "Entity Mapping", kMappingSections},
};

}  // namespace

std::span<const MibToolPage> EntityToolPages() { return kPages; }

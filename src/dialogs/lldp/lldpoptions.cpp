/*
 * Defines the integer options of the LLDP chassis ID subtype, 1 to 7, and of the LLDP admin
 * status, 1 to 4; each definition array ends with an empty entry.
 */
#include "lldpoptions.h"

#include "ovoptionlist.h"

namespace {

const OvOptionDef kChassisIdSubtypeOptions[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"},   {6, "interfaceName"},  {7, "local"},         {}};
const OvOptionDef kAdminStatusOptions[] = {{1, "txOnly"}, {2, "rxOnly"}, {3, "txAndRx"}, {4, "disabled"}, {}};

}  // namespace

const OvOptionList OptChassisIdSubtype(kChassisIdSubtypeOptions, OvOptionList::IntegerValues);
const OvOptionList OptLldpAdminStatus(kAdminStatusOptions, OvOptionList::IntegerValues);

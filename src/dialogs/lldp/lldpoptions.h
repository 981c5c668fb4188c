#pragma once

class OvOptionList;

// The option lists of the LLDP dialogs; true and false, and the port ID
// subtypes, are the catalogue's own (OptTrueFalse, OptPortIdSubtype).
extern const OvOptionList OptChassisIdSubtype;  // 1 chassisComponent ... 7 local
extern const OvOptionList OptLldpAdminStatus;   // 1 txOnly, 2 rxOnly, 3 txAndRx, 4 disabled

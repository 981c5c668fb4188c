#pragma once

class OvOptionList;

// The option lists of the LLDP dialogs; true and false are the catalogue's
// own (OptTrueFalse).
extern const OvOptionList OptChassisIdSubtype;  // 1 chassisComponent ... 7 local
extern const OvOptionList OptPortIdSubtype;     // 1 interfaceAlias ... 7 local
extern const OvOptionList OptLldpAdminStatus;   // 1 txOnly, 2 rxOnly, 3 txAndRx, 4 disabled

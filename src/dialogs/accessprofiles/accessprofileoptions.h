#pragma once

class OvOptionList;

// The option lists of the access-profile masks and rules. Enabled and
// disabled (both numberings), and the row status of active, createAndGo and
// destroy, are the catalogue's own (OptEnabledDisabled, OptEnable1Disable2,
// OptActiveCreateAndGoDestroy).
extern const OvOptionList OptMacMaskState;    // 1 other, 2 dst-mac-addr, 3 src-mac-addr, 4 dst-src-mac-addr
extern const OvOptionList OptIpMaskState;     // 1 other, 2 dst-ip-addr, 3 src-ip-addr, 4 dst-src-ip-addr
extern const OvOptionList OptProtocol;        // 1 none, 2 icmp, 3 igmp, 4 tcp, 5 udp, 6 protocolId
extern const OvOptionList OptPortMaskOption;  // 1 other, 2 dst-addr, 3 src-addr, 4 dst-src-addr
extern const OvOptionList OptIcmpOption;      // 1 none, 2 type, 3 code, 4 type-code
extern const OvOptionList OptDenyPermit;      // 1 deny, 2 permit

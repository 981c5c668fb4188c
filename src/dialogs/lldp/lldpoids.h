#pragma once

// The arcs of the LLDP-MIB and of its IEEE 802.1 and 802.3 extensions,
// and the columns whose bit strings the dialogs show as lists of names:
// named once, for the definition tables and for the bindings that find
// them in a list.
#define LLDP_MIB "1.0.8802.1.1.2.1"
#define LLDP_DOT1 LLDP_MIB ".5.32962.1"
#define LLDP_DOT3 LLDP_MIB ".5.4623.1"

inline constexpr const char* kLldpPortConfigTLVsTxEnable = LLDP_MIB ".1.6.1.4";
inline constexpr const char* kLldpRemSysCapSupported = LLDP_MIB ".4.1.1.11";
inline constexpr const char* kLldpRemSysCapEnabled = LLDP_MIB ".4.1.1.12";
inline constexpr const char* kLldpXdot3PortConfigTLVsTxEnable = LLDP_DOT3 ".1.1.1.1";
inline constexpr const char* kLldpXdot3LocLinkAggStatus = LLDP_DOT3 ".2.3.1.1";
inline constexpr const char* kLldpXdot3RemLinkAggStatus = LLDP_DOT3 ".3.3.1.1";

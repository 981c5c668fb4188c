#pragma once

#include <cstdint>

struct snmp_session;
struct OvSNMPSecurity;
struct OvSNMPTarget;

// The SNMPv3 authentication and privacy protocols, by the codes that the
// security switches and the station's file give them. Authentication: 1
// none, 2 HMAC-MD5, 3 HMAC-SHA, 4 HMAC-SHA-224, 5 HMAC-SHA-256, 6
// HMAC-SHA-384, 7 HMAC-SHA-512. Privacy: 1 none, 2 DES, 3 triple-DES, 4
// AES-128, 9 IDEA, 20 AES-192, 21 AES-256. Which of them can be used is
// decided by how the SNMP library was built; IDEA never can.
namespace OvUsmProtocols {

inline constexpr int32_t None = 1;

// Whether the SNMP library can use the protocol of the code (None included).
bool AuthSupported(int32_t code);
bool PrivSupported(int32_t code);

// With SNMPv3 chosen: raises OvUnsupportedProtocol, with a text that names
// the protocol, when either code names no protocol or one the library lacks.
// A request never goes out with weaker security than it was given.
void Check(const OvSNMPSecurity& security);

// Puts the target's protocols and the keys made from its pass phrases into a
// library session that is about to be opened. Returns 0, or 1401 when no key
// can be made from a pass phrase.
int32_t ApplyKeys(const OvSNMPTarget& target, snmp_session& session);

}  // namespace OvUsmProtocols

/*
 * Turns request settings into a send target and derives the key under which the session layer
 * caches library sessions. BuildTarget resolves the address, then copies either the community
 * strings or, for user targets, the security fields once they have been checked.
 */
#include "ovsnmptarget.h"

#include "ovagentaddress.h"
#include "ovexception.h"
#include "ovusmprotocols.h"

namespace {

// The user-based security model makes no key from a shorter pass phrase
// (RFC 3414).
constexpr std::size_t kMinPassPhrase = 8;

// Pass phrases are checked only when authentication is on, and the privacy phrase only when a
// privacy protocol is chosen. Either phrase shorter than 8 characters throws.
void CheckPassPhrases(const OvSNMPSecurity& s) {
    if (s.AuthProtocol == OvUsmProtocols::None) return;
    const bool privacy = s.PrivProtocol != OvUsmProtocols::None;
    if (s.AuthPassword.size() < kMinPassPhrase || (privacy && s.PrivPassword.size() < kMinPassPhrase))
        throw OvException::Own(OvPassPhraseTooShort);
}

}  // namespace

std::string OvSNMPTarget::Transport() const { return OvAgentAddress{IpAddress, Ipv6}.Transport(Port); }

std::string OvSNMPTarget::SessionKey() const {
    std::string key = IpAddress + ":" + std::to_string(Port) + "/v" + std::to_string(Version) + "/" +
                      std::to_string(Retries) + "/" + std::to_string(Timeout);
    if (!IsUserTarget()) return key;
    // The pass phrases are part of the key: a changed phrase needs fresh keys.
    key += "/" + std::to_string(SecurityModel) + "/" + std::to_string(SecurityLevel) + "/" +
           std::to_string(AuthProtocol) + "/" + std::to_string(PrivProtocol) + "/";
    for (const std::string* part : {&SecurityName, &AuthPassword, &PrivPassword})
        key += std::to_string(part->size()) + ":" + *part;
    return key;
}

// An address that cannot be resolved throws first. User targets have their protocols and pass
// phrases checked before any security field is copied.
OvSNMPTarget BuildTarget(const OvSNMPRequestSettings& s) {
    OvSNMPTarget t;
    const std::optional<OvAgentAddress> address = ResolveAgentAddress(s.Device.Address);
    if (!address) throw OvException::Own(OvBadAddress);
    t.IpAddress = address->Numeric;
    t.Ipv6 = address->Ipv6;
    t.Port = s.Device.Port;
    t.Version = s.Security.Version;
    t.Retries = s.Retries;
    t.Timeout = s.Timeout;
    if (t.IsUserTarget()) {
        OvUsmProtocols::Check(s.Security);
        CheckPassPhrases(s.Security);
        t.SecurityModel = s.Security.SecurityModel;
        t.SecurityLevel = s.Security.SecurityLevel;
        t.SecurityName = s.Security.SecurityName;
        t.AuthPassword = s.Security.AuthPassword;
        t.PrivPassword = s.Security.PrivPassword;
        t.AuthProtocol = s.Security.AuthProtocol;
        t.PrivProtocol = s.Security.PrivProtocol;
    } else {
        t.ReadCommunity = s.Security.ReadCommunity;
        t.WriteCommunity = s.Security.WriteCommunity;
    }
    return t;
}

/*
 * Maps the SNMPv3 authentication and privacy codes to the SNMP library's algorithms and fills a
 * library session with them. Each code sits in one of two tables beside the library's number for
 * it and a readable name. Find looks a code up, and AuthAlgorithm and PrivAlgorithm then ask the
 * library, which gives null for a protocol it was built without. Check raises before anything is
 * sent. ApplyKeys runs later, on a session about to be opened, and returns result codes instead of
 * raising.
 */
#include "ovusmprotocols.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/library/scapi.h>

#include <string>

#include "ovexception.h"
#include "ovsnmpsettings.h"
#include "ovsnmptarget.h"

namespace {

// Results of the user-based security model, as the message tables name them.
constexpr int32_t kNoKey = 1401;
// Used both as results that ApplyKeys returns and as the result whose message opens the text that
// RaiseUnsupported builds.
constexpr int32_t kUnsupportedAuth = 1412;
constexpr int32_t kUnsupportedPriv = 1413;

// A protocol the library may not have been built with.
constexpr int kNotInLibrary = -1;

// One row of a table: the code the switches use, the library's number for it, and the name that
// error texts show.
struct Protocol {
    int32_t code;
    int libraryType;  // the library's own number, as its algorithm tables have it
    const char* name;
};

// Codes 2 to 7 only say what the library should look up; whether it has each algorithm is decided
// by the library at run time.
constexpr Protocol kAuthProtocols[] = {
    {OvUsmProtocols::None, NETSNMP_USMAUTH_NOAUTH, "no authentication"},
    {2, NETSNMP_USMAUTH_HMACMD5, "HMAC-MD5"},
    {3, NETSNMP_USMAUTH_HMACSHA1, "HMAC-SHA"},
    {4, NETSNMP_USMAUTH_HMAC128SHA224, "HMAC-SHA-224"},
    {5, NETSNMP_USMAUTH_HMAC192SHA256, "HMAC-SHA-256"},
    {6, NETSNMP_USMAUTH_HMAC256SHA384, "HMAC-SHA-384"},
    {7, NETSNMP_USMAUTH_HMAC384SHA512, "HMAC-SHA-512"},
};

// AES-192 and AES-256 extend short keys as the library's own agent does
// (the Blumenthal draft).
constexpr Protocol kPrivProtocols[] = {
    {OvUsmProtocols::None, USM_CREATE_USER_PRIV_NONE, "no privacy"},
    {2, USM_CREATE_USER_PRIV_DES, "DES"},
    {3, USM_CREATE_USER_PRIV_3DES, "triple-DES"},
    {4, USM_CREATE_USER_PRIV_AES, "AES-128"},
    {9, kNotInLibrary, "IDEA"},
    {20, USM_CREATE_USER_PRIV_AES192, "AES-192"},
    {21, USM_CREATE_USER_PRIV_AES256, "AES-256"},
};

// Scans the table in order and returns the first row with the code; null when no row has it, e.g.
// authentication code 8.
template <std::size_t N>
const Protocol* Find(const Protocol (&table)[N], int32_t code) {
    for (const Protocol& p : table)
        if (p.code == code) return &p;
    return nullptr;
}

// The library's identifier of a protocol; null when it was built without it.
const netsnmp_auth_alg_info* AuthAlgorithm(int32_t code) {
    const Protocol* p = Find(kAuthProtocols, code);
    // A code absent from the table and the IDEA row's kNotInLibrary both give null, so neither
    // reaches the library and both count as unsupported.
    if (!p || p->libraryType == kNotInLibrary) return nullptr;
    return sc_find_auth_alg_bytype(static_cast<u_int>(p->libraryType));
}

const netsnmp_priv_alg_info* PrivAlgorithm(int32_t code) {
    const Protocol* p = Find(kPrivProtocols, code);
    if (!p || p->libraryType == kNotInLibrary) return nullptr;
    return sc_get_priv_alg_bytype(static_cast<u_int>(p->libraryType));
}

template <std::size_t N>
[[noreturn]] void RaiseUnsupported(const Protocol (&table)[N], int32_t code, int32_t result, const char* kind) {
    // The text starts with the message of the result; it then names the protocol when the table
    // knows the code, and otherwise says that no protocol has that code.
    std::string text = OvException::FromSnmpResult(result).Text();
    if (const Protocol* p = Find(table, code))
        text += " This SNMP library has no " + std::string(p->name) + " (" + kind + " protocol " +
                std::to_string(code) + ").";
    else
        text += " No " + std::string(kind) + " protocol has the code " + std::to_string(code) + ".";
    throw OvException(text, OvUnsupportedProtocol);
}

// generate_Ku hashes the pass phrase with the session's authentication protocol, so
// securityAuthProto must be set first; keyLength goes in as the buffer's capacity and comes back
// as the key's length.
bool MakeKey(const netsnmp_session& session, const std::string& passPhrase, u_char* key, size_t& keyLength) {
    return generate_Ku(session.securityAuthProto, static_cast<u_int>(session.securityAuthProtoLen),
                       reinterpret_cast<const u_char*>(passPhrase.data()), passPhrase.size(), key,
                       &keyLength) == SNMPERR_SUCCESS;
}

}  // namespace

namespace OvUsmProtocols {

bool AuthSupported(int32_t code) { return AuthAlgorithm(code) != nullptr; }

bool PrivSupported(int32_t code) { return PrivAlgorithm(code) != nullptr; }

void Check(const OvSNMPSecurity& security) {
    // Only SNMPv3 uses these protocols; other versions pass without any check.
    if (security.Version != 3) return;
    if (!AuthSupported(security.AuthProtocol))
        RaiseUnsupported(kAuthProtocols, security.AuthProtocol, kUnsupportedAuth, "authentication");
    if (!PrivSupported(security.PrivProtocol))
        RaiseUnsupported(kPrivProtocols, security.PrivProtocol, kUnsupportedPriv, "privacy");
}

int32_t ApplyKeys(const OvSNMPTarget& target, snmp_session& session) {
    // Without authentication, ApplyKeys returns at once and never looks at the privacy protocol.
    if (target.AuthProtocol == None) return 0;
    const netsnmp_auth_alg_info* auth = AuthAlgorithm(target.AuthProtocol);
    if (!auth) return kUnsupportedAuth;
    session.securityAuthProto = auth->alg_oid;
    session.securityAuthProtoLen = static_cast<size_t>(auth->oid_len);
    // The capacity of securityAuthKey, which generate_Ku needs before it writes the key.
    session.securityAuthKeyLen = USM_AUTH_KU_LEN;
    if (!MakeKey(session, target.AuthPassword, session.securityAuthKey, session.securityAuthKeyLen)) return kNoKey;

    // Privacy is set up only after authentication, because MakeKey hashes the privacy pass phrase
    // with securityAuthProto, set above.
    if (target.PrivProtocol == None) return 0;
    const netsnmp_priv_alg_info* priv = PrivAlgorithm(target.PrivProtocol);
    if (!priv) return kUnsupportedPriv;
    session.securityPrivProto = priv->alg_oid;
    session.securityPrivProtoLen = static_cast<size_t>(priv->oid_len);
    // The privacy key is made with the authentication protocol's hash.
    session.securityPrivKeyLen = USM_PRIV_KU_LEN;
    if (!MakeKey(session, target.PrivPassword, session.securityPrivKey, session.securityPrivKeyLen)) return kNoKey;
    return 0;
}

}  // namespace OvUsmProtocols

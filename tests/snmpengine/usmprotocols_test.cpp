/*
 * Checks how integer authentication and privacy codes map to net-snmp USM protocol identifiers and
 * derived keys. ApplyKeys fills a netsnmp_session, first set up by snmp_sess_init, from a target
 * that UserTarget builds, and returns 0 or an error number instead of throwing. AuthSupported and
 * PrivSupported say which codes the linked library handles. Check and BuildTarget throw
 * OvException for a version 3 setting whose codes are unsupported. Expectations for triple-DES and
 * the longer AES keys follow the library's configuration macros, so the same tests hold for builds
 * with and without them.
 */
#include <gtest/gtest.h>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <string>
#include <vector>

#include "ovexception.h"
#include "ovsnmpsettings.h"
#include "ovsnmptarget.h"
#include "ovusmprotocols.h"

namespace {

// What the installed library was built with, from its configuration header.
#ifdef NETSNMP_DRAFT_REEDER_3DES
constexpr bool kLibraryHasTripleDes = true;
#else
constexpr bool kLibraryHasTripleDes = false;
#endif
#ifdef NETSNMP_DRAFT_BLUMENTHAL_AES_04
constexpr bool kLibraryHasLongAes = true;
#else
constexpr bool kLibraryHasLongAes = false;
#endif

// Writes an OID arc array as dotted decimal with no leading dot, because the separator is only
// added for i > 0. For example, arcs {1,3,6} with length 3 give "1.3.6", and length 0 gives "".
std::string Dotted(const oid* arcs, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += (i ? "." : "") + std::to_string(arcs[i]);
    return text;
}

// Builds a version 3 target with fixed passwords, so only the two protocol codes vary between
// cases.
OvSNMPTarget UserTarget(int32_t auth, int32_t priv) {
    OvSNMPTarget t;
    t.Version = 3;
    t.AuthProtocol = auth;
    t.PrivProtocol = priv;
    t.AuthPassword = "authpass123";
    t.PrivPassword = "privpass123";
    return t;
}

// The protocol identifiers a library session gets for each code: those of
// RFC 3414, RFC 3826, RFC 7860 and, for the longer AES keys, the draft the
// library implements.
TEST(UsmProtocols, EachCodeGivesTheLibrarySessionItsProtocolAndAKeyOfItsHashLength) {
    // Each row pairs an authentication code with the dotted OID the session must get and the key
    // length in bytes: 16 for code 2 up to 64 for code 7.
    const struct {
        int32_t code;
        const char* oid;
        std::size_t keyLength;
    } auths[] = {
        {2, "1.3.6.1.6.3.10.1.1.2", 16}, {3, "1.3.6.1.6.3.10.1.1.3", 20}, {4, "1.3.6.1.6.3.10.1.1.4", 28},
        {5, "1.3.6.1.6.3.10.1.1.5", 32}, {6, "1.3.6.1.6.3.10.1.1.6", 48}, {7, "1.3.6.1.6.3.10.1.1.7", 64},
    };
    // Privacy code None is passed so only authentication is configured. A null securityPrivProto
    // afterwards shows that no privacy protocol was set as a side effect.
    for (const auto& a : auths) {
        netsnmp_session session;
        snmp_sess_init(&session);
        ASSERT_EQ(OvUsmProtocols::ApplyKeys(UserTarget(a.code, OvUsmProtocols::None), session), 0) << a.code;
        EXPECT_EQ(Dotted(session.securityAuthProto, session.securityAuthProtoLen), a.oid) << a.code;
        EXPECT_EQ(session.securityAuthKeyLen, a.keyLength) << a.code;
        EXPECT_EQ(session.securityPrivProto, nullptr) << a.code;
    }
    // Codes 20 and 21 are only expected when the library was built with the longer AES draft.
    std::vector<std::pair<int32_t, std::string>> privs = {{2, "1.3.6.1.6.3.10.1.2.2"}, {4, "1.3.6.1.6.3.10.1.2.4"}};
    if (kLibraryHasLongAes) privs.insert(privs.end(), {{20, "1.3.6.1.4.1.14832.1.3"}, {21, "1.3.6.1.4.1.14832.1.4"}});
    for (const auto& [code, oid] : privs) {
        netsnmp_session session;
        snmp_sess_init(&session);
        // Authentication code 5 is used in every privacy case, so the privacy key is always 32
        // bytes. The key length follows the authentication hash, not the cipher.
        ASSERT_EQ(OvUsmProtocols::ApplyKeys(UserTarget(5, code), session), 0) << code;
        EXPECT_EQ(Dotted(session.securityPrivProto, session.securityPrivProtoLen), oid) << code;
        EXPECT_EQ(session.securityPrivKeyLen, 32u) << "made with the authentication hash, code " << code;
    }
}

TEST(UsmProtocols, SupportFollowsHowTheLibraryWasBuilt) {
    // Codes 1 through 7 are supported on every build; 0, values of 8 and above, and negatives are
    // not.
    for (int32_t code = 1; code <= 7; ++code) EXPECT_TRUE(OvUsmProtocols::AuthSupported(code)) << code;
    for (int32_t code : {0, 8, 9, 20, -1}) EXPECT_FALSE(OvUsmProtocols::AuthSupported(code)) << code;
    for (int32_t code : {1, 2, 4}) EXPECT_TRUE(OvUsmProtocols::PrivSupported(code)) << code;
    // Triple-DES and the longer AES codes depend on the build, so they are compared to the
    // constants rather than to a fixed result.
    EXPECT_EQ(OvUsmProtocols::PrivSupported(3), kLibraryHasTripleDes);
    EXPECT_EQ(OvUsmProtocols::PrivSupported(20), kLibraryHasLongAes);
    EXPECT_EQ(OvUsmProtocols::PrivSupported(21), kLibraryHasLongAes);
    for (int32_t code : {0, 5, 9, 19, 22}) EXPECT_FALSE(OvUsmProtocols::PrivSupported(code)) << code;
}

// Builds a version 3 security setting with only the two protocol codes filled in.
OvSNMPSecurity Version3(int32_t auth, int32_t priv) {
    OvSNMPSecurity s;
    s.Version = 3;
    s.AuthProtocol = auth;
    s.PrivProtocol = priv;
    return s;
}

TEST(UsmProtocols, AProtocolTheLibraryLacksIsRefusedByName) {
    struct Refusal {
        OvSNMPSecurity security;
        const char* text;
    };
    // The texts tell a code the library knows by name but lacks, such as 9, from a code that names
    // no protocol at all, such as 0, 5 or 19.
    std::vector<Refusal> refusals = {
        {Version3(9, 1), "(SNMPv3USM) Unsupported AuthProtocol! No authentication protocol has the code 9."},
        {Version3(0, 1), "(SNMPv3USM) Unsupported AuthProtocol! No authentication protocol has the code 0."},
        {Version3(5, 9), "(SNMPv3USM) Unsupported PrivProtocol! This SNMP library has no IDEA (privacy protocol 9)."},
        {Version3(5, 19), "(SNMPv3USM) Unsupported PrivProtocol! No privacy protocol has the code 19."},
        {Version3(1, 5), "(SNMPv3USM) Unsupported PrivProtocol! No privacy protocol has the code 5."},
    };
    // Without triple-DES in the build, code 3 must be refused by name. With it, Check passes, so
    // the case is only added here.
    if (!kLibraryHasTripleDes)
        refusals.push_back({Version3(3, 3),
                            "(SNMPv3USM) Unsupported PrivProtocol! This SNMP library has no triple-DES (privacy "
                            "protocol 3)."});
    for (const Refusal& r : refusals) {
        try {
            OvUsmProtocols::Check(r.security);
            // Reached only when Check returns without throwing, which fails that row.
            ADD_FAILURE() << r.text;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvUnsupportedProtocol);
            EXPECT_EQ(e.Text(), r.text);
        }
    }
}

// Versions 0 and 1 pass even with codes that version 3 would refuse, so Check only examines USM
// codes for version 3.
TEST(UsmProtocols, OnlySnmpV3IsChecked) {
    for (uint8_t version : {0, 1}) {
        OvSNMPSecurity s = Version3(9, 9);
        s.Version = version;
        EXPECT_NO_THROW(OvUsmProtocols::Check(s));
    }
    // The highest supported pair, authentication 7 with privacy 4, passes.
    EXPECT_NO_THROW(OvUsmProtocols::Check(Version3(7, 4)));
}

// Every request builds its target: none can go out with less security than
// it was given, whoever set the defaults.
TEST(UsmProtocols, NoTargetIsBuiltForAProtocolTheLibraryLacks) {
    // BuildTarget runs the same check, so privacy code 9 throws. After switching to code 4 the
    // target is built and carries the code unchanged.
    OvSNMPRequestSettings s;
    s.Security = Version3(5, 9);
    s.Security.AuthPassword = s.Security.PrivPassword = "longenough";
    EXPECT_THROW(BuildTarget(s), OvException);
    s.Security.PrivProtocol = 4;
    EXPECT_EQ(BuildTarget(s).PrivProtocol, 4);
}

// ApplyKeys returns 1412 for an unknown authentication code and 1413 for an unsupported privacy
// code. Authentication code 1 with privacy code 9 still gives 0, because no keys are derived and
// the privacy code is not reached.
TEST(UsmProtocols, KeysAreNotMadeForAProtocolThatSlippedPastTheCheck) {
    netsnmp_session session;
    snmp_sess_init(&session);
    EXPECT_EQ(OvUsmProtocols::ApplyKeys(UserTarget(8, 1), session), 1412);
    EXPECT_EQ(OvUsmProtocols::ApplyKeys(UserTarget(3, 9), session), 1413);
    EXPECT_EQ(OvUsmProtocols::ApplyKeys(UserTarget(1, 9), session), 0) << "no authentication: nothing to key";
}

}  // namespace

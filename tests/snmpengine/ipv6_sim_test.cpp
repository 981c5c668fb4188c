/*
 * Runs the request engine against the simulated switch over the IPv6 loopback. It checks a scalar
 * GET, table walks with and without GetBulk, a write of selected items, and SNMPv3 reads and a
 * write with SHA-2 and AES users, all over ::1. The Ipv6Sim fixture builds on SimSessionTest,
 * points the default settings at ::1 and skips the test when the host has no IPv6 loopback.
 * UseSnmpV3 rewrites the shared security settings, and Make then builds a request that takes those
 * settings. Each test reads the switch's journal to check what actually reached the agent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ovexception.h"
#include "ovsnmprequest.h"
#include "ovsnmpsettings.h"
#include "ovvendor.h"
#include "simsessiontest.h"

namespace {

const OvSNMPVarDef kSystemScalars[] = {
    {VENDOR_ARC ".11.63.11.2.1.2.2", "System IP", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE},
    {},
};

// Column 1 is not-accessible and acts as the single index key (keys = 1 in the walk test); only
// column 2 is requested per row.
const OvSNMPVarDef kBandwidthControlTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.1.1.1", "QoS Bandwidth Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.1.1.2", "QoS Bandwidth RX Rate", SYN_INTEGER, ACC_READWRITE},
    {},
};

struct SimUser {
    const char* name;
    int32_t auth;  // codes of the security switches
    int32_t priv;
    const char* authPassword;
    const char* privPassword;
};

// The module on the simulated switch over ::1.
class Ipv6Sim : public SimSessionTest {
protected:
    void SetUp() override {
        SimSessionTest::SetUp();
        // GTEST_SKIP inside SetUp stops the test body, so the address change below only matters
        // where ::1 is usable.
        if (!Ipv6LoopbackAvailable()) GTEST_SKIP() << "this machine has no IPv6 loopback";
        DefaultSettings().Device.Address = "::1";
        DefaultSettings().Timeout = 50;
    }
    static void UseSnmpV3(const SimUser& user) {
        OvSNMPSecurity& s = DefaultSettings().Security;
        s.Version = 3;
        s.SecurityModel = 3;
        // Priv code 1 selects security level 2, and the journal then shows authNoPriv; any other
        // priv code selects level 3 and authPriv. For example, Sha224User (priv 1) reads at level
        // 2.
        s.SecurityLevel = user.priv == 1 ? 2 : 3;
        s.SecurityName = user.name;
        s.AuthProtocol = user.auth;
        s.PrivProtocol = user.priv;
        s.AuthPassword = user.authPassword;
        // Auth-only users leave privPassword null, so an empty pass phrase is stored for them.
        s.PrivPassword = user.privPassword ? user.privPassword : "";
    }
    // The request takes its settings when it is built, so DefaultSettings must be changed before
    // calling Make for a change to reach that request.
    static std::unique_ptr<OvSNMPRequest> Make(const OvSNMPVarDef* table, uint8_t itemType, int keys) {
        auto r = std::make_unique<OvSNMPRequest>();
        r->List.Assign(OvSNMPVarList(table, itemType, keys));
        return r;
    }
};

TEST_F(Ipv6Sim, GetReadsTheScalarsWithOneRequest) {
    auto r = Make(kSystemScalars, SVT_SV, 0);
    // A scalar group is read whole by one GET, so FetchRow reports no further row.
    EXPECT_FALSE(r->FetchRow(true));
    EXPECT_EQ(r->List.Item(0).Value, "10.90.90.90");
    EXPECT_EQ(r->List.Item(1).Value, "3");
    const auto journal = switch_.Journal();
    // A single journal entry proves that both scalars travelled in one GET, with v2c since this
    // fixture never sets a version.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].operation, "GET");
    EXPECT_EQ(journal[0].version, "v2c");
}

TEST_F(Ipv6Sim, WalkReadsEveryRow) {
    // Both walk strategies must yield the same 28 rows; BulkWalks is set before Make because the
    // request copies the setting then.
    for (bool bulk : {false, true}) {
        DefaultSettings().Walk.BulkWalks = bulk;
        auto r = Make(kBandwidthControlTable, MVT_UMV, 1);
        int rows = 0;
        // FetchRow(true) starts the walk and FetchRow(false) continues it; each true return is one
        // row.
        for (bool more = r->FetchRow(true); more; more = r->FetchRow(false)) ++rows;
        EXPECT_EQ(rows, 28) << (bulk ? "GetBulk" : "get-next");
    }
}

TEST_F(Ipv6Sim, SetWritesWhatWasSelected) {
    auto r = Make(kSystemScalars, SVT_SV, 0);
    r->FetchRow(true);
    r->List.Item(1).Value = "2";
    // Clearing the journal after the read leaves only the SET to inspect.
    switch_.ClearJournal();
    // The selection "1" names item 1 (RMON State), so System IP is not written even though it was
    // read.
    EXPECT_FALSE(r->SetSync(false, "1"));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].security, SimSwitch::WriteCommunity);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(sets[0].varbinds[0].oid, VENDOR_ARC ".11.63.11.2.1.2.16.0");
    EXPECT_EQ(sets[0].varbinds[0].value, "2");
    // An external snmpget over IPv6 reads the value back, showing that the agent stored 2 and not
    // only that it received a SET.
    EXPECT_NE(switch_.Tool6("snmpget", "-v2c -c public", VENDOR_ARC ".11.63.11.2.1.2.16.0").find("INTEGER: 2"),
              std::string::npos);
}

// Every user of the switch that needs more than MD5, SHA and DES, each
// with its own protocols, over IPv6; the last writes as well.
TEST_F(Ipv6Sim, SnmpV3WithEverySha2HashAndAesKeySize) {
    // The first four users authenticate only (priv 1); the rest add privacy. The numeric codes go
    // straight into the security settings.
    const SimUser users[] = {
        {SimSwitch::Sha224User, 4, 1, "sha224password", nullptr},
        {SimSwitch::Sha256User, 5, 1, "sha256password", nullptr},
        {SimSwitch::Sha384User, 6, 1, "sha384password", nullptr},
        {SimSwitch::Sha512User, 7, 1, "sha512password", nullptr},
        {SimSwitch::ShaAesUser, 3, 4, SimSwitch::ShaPassword, "aespassword"},
        {SimSwitch::Sha256AesUser, 5, 4, "sha256password", "aespassword"},
        {SimSwitch::Sha384Aes192User, 6, 20, "sha384password", "aes192password"},
        {SimSwitch::Sha512Aes256User, 7, 21, "sha512password", "aes256password"},
    };
    for (const SimUser& user : users) {
        UseSnmpV3(user);
        switch_.ClearJournal();
        auto r = Make(kSystemScalars, SVT_SV, 0);
        // EXPECT_NO_THROW keeps the loop running after one user fails, so every other user is
        // still checked.
        EXPECT_NO_THROW(r->FetchRow(true)) << user.name;
        EXPECT_EQ(r->List.Item(0).Value, "10.90.90.90") << user.name;
        const auto journal = switch_.Journal();
        ASSERT_FALSE(journal.empty()) << user.name;
        // Only the last journal entry is checked, since a v3 read may leave more than one entry;
        // the suffix follows priv as in UseSnmpV3.
        EXPECT_EQ(journal.back().security, std::string(user.name) + (user.priv == 1 ? ":authNoPriv" : ":authPriv"));
    }
    // The settings still hold the loop's last user, Sha512Aes256User, so this write is made as
    // that user.
    auto r = Make(kSystemScalars, SVT_SV, 0);
    r->FetchRow(true);
    r->List.Item(1).Value = "2";
    EXPECT_FALSE(r->SetSync(false, "1"));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].security, std::string(SimSwitch::Sha512Aes256User) + ":authPriv");
}

}  // namespace

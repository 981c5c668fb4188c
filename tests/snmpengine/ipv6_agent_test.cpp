/*
 * Runs gets, walks and sets, including SNMPv3 with authentication and privacy, against a Net-SNMP
 * agent reached over the IPv6 loopback. One agent serves the whole suite: the first SetUp creates
 * it, and TearDownTestSuite resets it. Every test is skipped on machines without an IPv6 loopback.
 * Each SetUp points the default settings at ::1 with a community the agent answers only from ::1.
 * Results are checked against the agent's own command-line tools run through Tool6. Ipv6OnlyName
 * swaps the host lookup for the lifetime of one object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "ovagentaddress.h"
#include "ovexception.h"
#include "ovsnmprequest.h"
#include "ovsnmpsession.h"
#include "snmpdagent.h"
#include "tempdir.h"

namespace {

const OvSNMPVarDef kSystem[] = {
    {"1.3.6.1.2.1.1.4", "sysContact", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.1.5", "sysName", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.1.6", "sysLocation", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};

const OvSNMPVarDef kIfTable[] = {
    {" ", "ifIndex", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.2.2.1.2", "ifDescr", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.3", "ifType", SYN_INTEGER, ACC_READONLY},
    {},
};

// Names the machine need not know, resolving to IPv6 only.
class Ipv6OnlyName {
public:
    // Installs a lookup that maps only the given name to "::1" and every other name to nothing,
    // keeping the lookup it replaces. The destructor puts that one back, and copying is deleted so
    // it is restored only once.
    explicit Ipv6OnlyName(const std::string& name)
        : previous_(SetHostLookup([name](const std::string& asked) {
              return asked == name ? std::vector<std::string>{"::1"} : std::vector<std::string>{};
          })) {}
    ~Ipv6OnlyName() { SetHostLookup(std::move(previous_)); }
    Ipv6OnlyName(const Ipv6OnlyName&) = delete;
    Ipv6OnlyName& operator=(const Ipv6OnlyName&) = delete;

private:
    OvHostLookup previous_;
};

// Net-SNMP's agent on 127.0.0.1 and ::1. Its community "public6" answers
// requests from ::1 only, so whatever it answers came over IPv6.
class Ipv6Agent : public ::testing::Test {
protected:
    static void TearDownTestSuite() { agent_.reset(); }
    void SetUp() override {
        // gtest still calls TearDown after a skip, and TearDown returns early while agent_ is
        // null.
        if (!Ipv6LoopbackAvailable()) GTEST_SKIP() << "this machine has no IPv6 loopback";
        if (!agent_) agent_ = std::make_unique<SnmpdAgent>(SnmpdAgent::Options{true, true});
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        CreateGlobalSession("");
        DefaultSettings().Device = {"::1", static_cast<uint16_t>(agent_->Port())};
        DefaultSettings().Security.Version = 1;
        DefaultSettings().Security.ReadCommunity = SnmpdAgent::Ipv6Community;
        DefaultSettings().Security.WriteCommunity = SnmpdAgent::Ipv6Community;
        DefaultSettings().Timeout = 50;
    }
    void TearDown() override {
        if (!agent_) return;
        OvSNMPSession::DestroyGlobal();
        ResetDefaultSettings();
        std::filesystem::current_path(previous_);
    }
    static std::unique_ptr<OvSNMPRequest> Make(const OvSNMPVarDef* table, uint8_t itemType, int keys) {
        auto r = std::make_unique<OvSNMPRequest>();
        r->List.Assign(OvSNMPVarList(table, itemType, keys));
        return r;
    }
    // Reads the scalars once and returns item 2, sysLocation.
    static std::string Location() {
        auto r = Make(kSystem, SVT_SV, 0);
        r->FetchRow(true);
        return r->List.Item(2).Value;
    }

    static std::unique_ptr<SnmpdAgent> agent_;
    TempDir dir_;
    std::filesystem::path previous_;
};

std::unique_ptr<SnmpdAgent> Ipv6Agent::agent_;

TEST_F(Ipv6Agent, GetReachesTheAgentWhicheverWayTheAddressIsWritten) {
    // Plain, bracketed, fully written and bracketed-with-scope forms must all reach the same
    // agent.
    for (const char* address : {"::1", "[::1]", "0:0:0:0:0:0:0:1", "[::1%1]"}) {
        DefaultSettings().Device.Address = address;
        EXPECT_EQ(Location(), "Test rack") << address;
    }
}

TEST_F(Ipv6Agent, WalkReadsTheInterfacesAsTheToolsSeeThemOverIpv6) {
    std::map<std::string, std::string> walked;
    auto r = Make(kIfTable, MVT_UMV, 1);
    for (bool more = r->FetchRow(true); more; more = r->FetchRow(false))
        walked[r->List.Item(1).InstanceOid] = r->List.Item(1).Value;
    std::map<std::string, std::string> expected;
    // The reference comes from snmpwalk over IPv6 with numeric OIDs, one ".oid value" per line. A
    // line `.1.2.3 "abc"` becomes key "1.2.3" with value abc.
    std::istringstream oids(agent_->Tool6("snmpwalk", "-v2c -c public -On -Oq", "1.3.6.1.2.1.2.2.1.2"));
    for (std::string line; std::getline(oids, line);) {
        const auto space = line.find(' ');
        // Lines that do not start with '.' or have no space are skipped.
        if (line.empty() || line[0] != '.' || space == std::string::npos) continue;
        std::string value = line.substr(space + 1);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        expected[line.substr(1, space - 1)] = value;
    }
    // Two empty maps would compare equal, so the tool must have returned something.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(walked, expected);
}

TEST_F(Ipv6Agent, SetWritesOverIpv6) {
    auto r = Make(kSystem, SVT_SV, 0);
    r->FetchRow(true);
    r->List.Item(1).Value = "switch-over-ipv6";
    // SetSync must return false here. The written name is then read back through the tool, using
    // the "public" community.
    EXPECT_FALSE(r->SetSync(false, "1"));
    EXPECT_NE(agent_->Tool6("snmpget", "-v2c -c public", "1.3.6.1.2.1.1.5.0").find("switch-over-ipv6"),
              std::string::npos);
}

TEST_F(Ipv6Agent, SnmpV3AuthPrivOverIpv6) {
    DefaultSettings().Security.Version = 3;
    DefaultSettings().Security.SecurityModel = 3;
    DefaultSettings().Security.SecurityLevel = 3;
    DefaultSettings().Security.SecurityName = "sha256aes";
    DefaultSettings().Security.AuthProtocol = 5;
    DefaultSettings().Security.PrivProtocol = 4;
    DefaultSettings().Security.AuthPassword = SnmpdAgent::AuthPassword;
    DefaultSettings().Security.PrivPassword = SnmpdAgent::PrivPassword;
    EXPECT_EQ(Location(), "Test rack");
    auto r = Make(kSystem, SVT_SV, 0);
    r->FetchRow(true);
    r->List.Item(1).Value = "written-with-aes";
    EXPECT_FALSE(r->SetSync(false, "1"));
    EXPECT_NE(agent_->Tool6("snmpget", "-v2c -c public", "1.3.6.1.2.1.1.5.0").find("written-with-aes"),
              std::string::npos);
}

// The swapped lookup stays in force until the end of the test.
TEST_F(Ipv6Agent, AHostNameWithOnlyAnIpv6AddressIsReachedOverIpv6) {
    const Ipv6OnlyName name("switch6.test");
    DefaultSettings().Device.Address = "switch6.test";
    EXPECT_EQ(Location(), "Test rack");
}

TEST_F(Ipv6Agent, TheIpv6CommunityIsRefusedOverIpv4) {
    // Over IPv4 the IPv6-only community is never answered, so the get must time out; the shorter
    // timeout keeps the test quick.
    DefaultSettings().Device.Address = "127.0.0.1";
    DefaultSettings().Timeout = 20;
    auto r = Make(kSystem, SVT_SV, 0);
    try {
        r->FetchRow(true);
        ADD_FAILURE() << "answered over IPv4";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Text(), "(SNMPClass) SNMP request timed out!");
    }
}

}  // namespace

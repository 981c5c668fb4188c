/*
 * Tests how agent addresses are resolved and turned into transport strings. FakeNames swaps the
 * host lookup through SetHostLookup for its lifetime, so host names resolve from a fixed map.
 * ResolveAgentAddress returns an optional address carrying its numeric text and family.
 * BuildTarget turns request settings into an SNMP target, or throws -509 for an address it
 * refuses.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "ovagentaddress.h"
#include "ovexception.h"
#include "ovsnmpsettings.h"
#include "ovsnmptarget.h"

namespace {

using Names = std::map<std::string, std::vector<std::string>>;

// Host names the machine need not know, for as long as it lives.
class FakeNames {
public:
    // SetHostLookup returns the lookup it replaces, which is kept here and put back by the
    // destructor. The map is moved into the lambda, and an unknown name yields an empty list.
    explicit FakeNames(Names names)
        : previous_(SetHostLookup([names = std::move(names)](const std::string& name) {
              const auto found = names.find(name);
              return found == names.end() ? std::vector<std::string>{} : found->second;
          })) {}
    ~FakeNames() { SetHostLookup(std::move(previous_)); }
    // Not copyable, so only one object puts the previous lookup back.
    FakeNames(const FakeNames&) = delete;
    FakeNames& operator=(const FakeNames&) = delete;

private:
    OvHostLookup previous_;
};

struct Resolved {
    const char* given;
    const char* numeric;
    bool ipv6;
};

// Numeric texts come back normalised: brackets are dropped, hex is lower-cased, zeros are
// compressed, and a numeric zone index is replaced by its interface name.
TEST(AgentAddress, LiteralsOfBothFamiliesWithOrWithoutBracketsAndZones) {
    // "lo" is the one interface every machine has; its index is 1.
    const Resolved cases[] = {
        {"10.90.90.90", "10.90.90.90", false},
        {"::1", "::1", true},
        {"[::1]", "::1", true},
        {"2001:DB8:0:0::7", "2001:db8::7", true},
        {"fe80::1%lo", "fe80::1%lo", true},
        {"[fe80::1%lo]", "fe80::1%lo", true},
        {"fe80::1%1", "fe80::1%lo", true},
        {"::ffff:10.1.2.3", "::ffff:10.1.2.3", true},
    };
    for (const auto& c : cases) {
        const std::optional<OvAgentAddress> a = ResolveAgentAddress(c.given);
        ASSERT_TRUE(a) << c.given;
        EXPECT_EQ(a->Numeric, c.numeric) << c.given;
        EXPECT_EQ(a->Ipv6, c.ipv6) << c.given;
    }
}

// Refused: empty or unbalanced brackets, brackets around IPv4, a port, two "::", an unknown or
// empty zone, an octet over 255, a trailing space, and a colon in a name.
TEST(AgentAddress, MalformedAddressesAndUnknownZonesAreRefused) {
    for (const char* bad : {"", "[]", "[::1", "::1]", "[10.1.1.1]", "[::1]:161", "1::2::3", "fe80::1%no-such-if9",
                            "[fe80::1%]", "300.1.2.3", "::1 ", "host:name"})
        EXPECT_FALSE(ResolveAgentAddress(bad)) << '"' << bad << '"';
}

// both.test lists an IPv6 address first, yet the IPv4 one wins. A name whose only answer is not an
// address is refused like an unknown name.
TEST(AgentAddress, HostNamesPreferIpv4AndFallBackToIpv6) {
    const FakeNames names(Names{{"v6only.test", {"::1"}},
                                {"both.test", {"fe80::2%lo", "192.0.2.7", "::1"}},
                                {"linklocal.test", {"fe80::9%1"}},
                                {"garbage.test", {"not an address"}}});
    const Resolved cases[] = {
        {"v6only.test", "::1", true},
        {"both.test", "192.0.2.7", false},
        {"linklocal.test", "fe80::9%lo", true},
    };
    for (const auto& c : cases) {
        const std::optional<OvAgentAddress> a = ResolveAgentAddress(c.given);
        ASSERT_TRUE(a) << c.given;
        EXPECT_EQ(a->Numeric, c.numeric) << c.given;
        EXPECT_EQ(a->Ipv6, c.ipv6) << c.given;
    }
    EXPECT_FALSE(ResolveAgentAddress("unknown.test"));
    EXPECT_FALSE(ResolveAgentAddress("garbage.test"));
}

// No FakeNames lives here, so the default lookup must be in place again after the others were
// destroyed.
TEST(AgentAddress, TheSystemResolverStillAnswersForLocalhost) {
    const std::optional<OvAgentAddress> a = ResolveAgentAddress("localhost");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Numeric, "127.0.0.1");
    EXPECT_FALSE(a->Ipv6);
}

// The port follows the address. IPv6 addresses, zone included, are bracketed and get the udp6
// prefix.
TEST(AgentAddress, TransportNamesTheLibrarysUdpDomainOfTheFamily) {
    EXPECT_EQ((OvAgentAddress{"10.90.90.90", false}.Transport(161)), "udp:10.90.90.90:161");
    EXPECT_EQ((OvAgentAddress{"::1", true}.Transport(16100)), "udp6:[::1]:16100");
    EXPECT_EQ((OvAgentAddress{"fe80::1%eth0", true}.Transport(161)), "udp6:[fe80::1%eth0]:161");
}

// Versions 0, 1 and 3 all give an IPv6 target when the name resolves to IPv6. A bracketed zoned
// literal keeps its zone in the transport.
TEST(BuildTarget, Ipv6AddressesMakeIpv6TargetsForEveryVersion) {
    const FakeNames names(Names{{"switch6.test", {"::1"}}});
    for (uint8_t version : {0, 1, 3}) {
        OvSNMPRequestSettings s;
        s.Device = {"switch6.test", 1161};
        s.Security.Version = version;
        const OvSNMPTarget t = BuildTarget(s);
        EXPECT_TRUE(t.Ipv6);
        EXPECT_EQ(t.IpAddress, "::1");
        EXPECT_EQ(t.Transport(), "udp6:[::1]:1161");
    }
    OvSNMPRequestSettings zoned;
    zoned.Device = {"[fe80::1%lo]", 161};
    EXPECT_EQ(BuildTarget(zoned).Transport(), "udp6:[fe80::1%lo]:161");
}

// Each address is refused by ResolveAgentAddress above, and here makes BuildTarget throw -509 with
// a fixed text.
TEST(BuildTarget, MalformedIpv6AddressRaises509) {
    for (const char* address : {"[::1", "fe80::1%no-such-if9", "1::2::3"}) {
        OvSNMPRequestSettings s;
        s.Device.Address = address;
        try {
            BuildTarget(s);
            ADD_FAILURE() << address;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), -509) << address;
            EXPECT_EQ(e.Text(), "(VoZIZO++) Invalid IP Address or DNS name!");
        }
    }
}

}  // namespace

/*
 * Opens the tool pages against a Net-SNMP agent started for the tests, once per SNMP version. It
 * checks that every page reads and that the machine's own system, interface and address data
 * appear. RMON, bridge and entity pages must come back empty rather than failing, and the agent's
 * SNMP counters and their rate must rise between reads. A last test narrows the read community to
 * one that sees only interface descriptions, so the counters page falls back to the 32-bit
 * columns. One agent serves every test of the suite, and each test runs inside its own temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mibtoolpages.h"
#include "mibtooltest.h"
#include "snmpdagent.h"
#include "tempdir.h"
#include "tmibtoolbinding.h"

namespace {

// Net-SNMP's agent serves this machine's system, interfaces, IP, ICMP, UDP
// and SNMP groups and none of RMON, the bridge or the ENTITY-MIB: every
// page still reads, and shows what the agent has.
class SnmpdToolTest : public ::testing::Test {
protected:
    // One agent serves the whole suite: it is started before the first test and deleted after the
    // last, and agent_ is null outside that span.
    static void SetUpTestSuite() { agent_ = new SnmpdAgent; }
    static void TearDownTestSuite() {
        delete agent_;
        agent_ = nullptr;
    }
    void SetUp() override {
        // The working directory moves into the test's temporary directory and is restored in
        // TearDown, so relative paths used during a test resolve there.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    Station MakeStation(SnmpVersion version) const {
        return Station(dir_, agent_->Port(), version,
                       {"md5des", 1, SnmpdAgent::AuthPassword, 1, SnmpdAgent::PrivPassword});
    }

    static SnmpdAgent* agent_;
    TempDir dir_;
    std::filesystem::path previous_;
};

SnmpdAgent* SnmpdToolTest::agent_ = nullptr;

class ToolPagesOnSnmpd : public SnmpdToolTest, public ::testing::WithParamInterface<SnmpVersion> {
protected:
    Station MakeStation() const { return SnmpdToolTest::MakeStation(GetParam()); }
};

// Builds the /T argument the command line takes; for example, tool MIB and page IFTable give
// /TMIB_IFTable.
std::string PageName(const MibToolPage& page) { return std::string("/T") + page.Tool + "_" + page.Name; }

TEST_P(ToolPagesOnSnmpd, EveryPageReads) {
    const Station station = MakeStation();
    // The loop walks the full page list, so a page added to that list is tried here on every
    // version without further change.
    for (const MibToolPage* tool : MibToolPages::All()) {
        const std::string name = PageName(*tool);
        OpenedPage page(station, name);
        ASSERT_EQ(page.Status(), 0) << name;
        ASSERT_TRUE(page.ReadAll()) << name;
        for (const TMibToolForm::Section& section : page.Window()->Sections)
            EXPECT_TRUE(ReadOk(section)) << name << " " << section.Source->Caption << ": "
                                         << LastStatus(section).toStdString();
    }
}

// The agent's interfaces, addresses and routes; its name and contact
// beside its missing sysServices, which an SNMPv1 agent answers with
// no-such-name for the whole group.
TEST_P(ToolPagesOnSnmpd, ShowsTheMachinesTablesAndGroups) {
    const Station station = MakeStation();
    {
        OpenedPage page(station, "/TMIB_Info");
        ASSERT_EQ(page.Status(), 0);
        ASSERT_TRUE(page.ReadAll());
        const TMibToolForm::Section& section = page.Section(0);
        EXPECT_TRUE(ReadOk(section));
        EXPECT_EQ(Value(section, "Contact"), "tests@localhost");
        EXPECT_EQ(Value(section, "Location"), "Test rack");
        // (NULL) is what the page shows for a value the agent did not supply.
        EXPECT_EQ(Value(section, "Services"), "(NULL)");
    }
    {
        OpenedPage page(station, "/TMIB_IFTable");
        ASSERT_EQ(page.Status(), 0);
        ASSERT_TRUE(page.ReadAll());
        const TMibToolForm::Section& section = page.Section(0);
        ASSERT_GE(Rows(section), 1);
        // Row 0 holds the loopback interface, the agent's first interface.
        EXPECT_EQ(Cell(section, "Type", 0), "softwareLoopback");
        EXPECT_EQ(Cell(section, "Description", 0), "lo");
    }
    for (const char* name : {"/TMIB_IPAddress", "/TMIB_IPRouting", "/TMIB_IFCounters"}) {
        OpenedPage page(station, name);
        ASSERT_EQ(page.Status(), 0) << name;
        ASSERT_TRUE(page.ReadAll()) << name;
        EXPECT_GE(Rows(page.Section(0)), 1) << name;
    }
    {
        OpenedPage page(station, "/TMIB_IPAddress");
        ASSERT_EQ(page.Status(), 0);
        ASSERT_TRUE(page.ReadAll());
        bool loopback = false;
        for (int row = 0; row < Rows(page.Section(0)); ++row)
            loopback = loopback || Cell(page.Section(0), "Address", row) == "127.0.0.1";
        EXPECT_TRUE(loopback);
    }
    for (const char* name : {"/TRmon_Statistics", "/TBridge_Forwarding", "/TEntityMIB_Physical"}) {
        OpenedPage page(station, name);
        ASSERT_EQ(page.Status(), 0) << name;
        ASSERT_TRUE(page.ReadAll()) << name;
        // The agent has none of these groups, so each page reads without error and shows no rows.
        EXPECT_EQ(Rows(page.Section(0)), 0) << name;
    }
}

// The counters of the agent's own SNMP traffic move with every read.
TEST_P(ToolPagesOnSnmpd, TheAgentsSnmpCountersMoveBetweenReads) {
    const Station station = MakeStation();
    OpenedPage page(station, "/TMIB_SNMPCounters");
    ASSERT_EQ(page.Status(), 0);
    ASSERT_TRUE(page.ReadAll());
    const TMibToolForm::Section& section = page.Section(0);
    // The first read is itself SNMP traffic, so the count is already above zero.
    const long before = Value(section, "In Packets").toLong();
    EXPECT_GT(before, 0);
    ASSERT_TRUE(page.ReadAgain(0));
    EXPECT_GT(Value(section, "In Packets").toLong(), before);
    // The rate now has two readings to work from, so it must be positive.
    EXPECT_GT(Value(section, "In Packets/s").toDouble(), 0);
}

INSTANTIATE_TEST_SUITE_P(Versions, ToolPagesOnSnmpd,
                         ::testing::Values(SnmpVersion::V1, SnmpVersion::V2c, SnmpVersion::V3),
                         [](const ::testing::TestParamInfo<SnmpVersion>& info) { return VersionName(info.param); });

// An agent without the 64-bit counters (here: a community that sees nothing
// but the interfaces' descriptions) is read with the 32-bit ones.
TEST_F(SnmpdToolTest, AnAgentWithoutThe64BitCountersIsReadWithThe32BitOnes) {
    Station station = MakeStation(SnmpVersion::V2c);
    // This community sees only interface descriptions, so the 64-bit counters are absent and the
    // page reads the 32-bit columns instead.
    station.SetReadCommunity(SnmpdAgent::IfDescrCommunity);
    OpenedPage page(station, "/TMIB_IFCounters");
    ASSERT_EQ(page.Status(), 0);
    ASSERT_TRUE(page.ReadAll());
    const TMibToolForm::Section& section = page.Section(0);
    EXPECT_GE(ColumnOf(section, "In Non-Unicast"), 0);
    EXPECT_EQ(ColumnOf(section, "In Multicast"), -1);
    EXPECT_EQ(Cell(section, "Description", 0), "lo");
}

}  // namespace

/*
 * Opens every page of the MIB tools against the simulated switch and checks what each page shows.
 * It also checks the SNMP version and security each request carried, the choice between 64-bit and
 * 32-bit interface counters, the EtherLike rates, and the SET that Delete sends. The page tests
 * run once per SNMP version. Each page is opened as the station opens it, read in full, and
 * compared section by section with a table of expected rows and cells.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "listview.h"
#include "messageboxrecorder.h"
#include "mibtooltest.h"
#include "ovboundedwait.h"
#include "simswitchtest.h"
#include "tctrlbtnpanel.h"
#include "tlistviewpanel.h"
#include "tmibtoolbinding.h"
#include "tsnmplistviewpanel.h"

namespace {

// One value a section must show: a cell (column title, row) of a table,
// or the value of a scalar group's row (caption, row -1).
struct Shown {
    const char* caption;
    int row;
    const char* text;
};

// The row count is checked only when it is 0 or more; the listed values are checked in every case.
struct SectionExpectation {
    int rows;  // -1: a scalar group
    std::vector<Shown> values;
};

struct PageExpectation {
    const char* page;
    std::vector<SectionExpectation> sections;
};

// What the simulated switch's data gives on every page of the tools.
const std::vector<PageExpectation> kSwitchPages = {
    {"/TMIB_Info", {{-1, {{"Name", -1, "TQ-2400G"}, {"Location", -1, "Lab, rack 2, unit 14"}}}}},
    {"/TMIB_IFTable",
     {{28, {{"Alias", 0, "uplink to core"}, {"Type", 0, "ethernetCsmacd"}, {"Oper Status", 3, "down"}}}}},
    {"/TMIB_IFCounters", {{28, {{"Description", 1, "Port 2"}, {"In Octets/s", 0, ""}}}}},
    {"/TMIB_IPCounters", {{-1, {{"Default TTL", -1, "64"}, {"Forwarding", -1, "notForwarding"}}}}},
    {"/TMIB_IPRouting", {{2, {{"Destination", 0, "0.0.0.0"}, {"Next Hop", 0, "10.90.90.1"}, {"Type", 1, "direct"}}}}},
    {"/TMIB_IPAddress", {{1, {{"Address", 0, "10.90.90.90"}, {"Net Mask", 0, "255.255.255.0"}}}}},
    {"/TMIB_ICMPCounters", {{-1, {{"In Errors", -1, "4"}, {"Out Destination Unreachables", -1, "107"}}}}},
    {"/TMIB_UDPCounters", {{-1, {{"In Errors", -1, "0"}}}}},
    {"/TMIB_SNMPCounters", {{-1, {{"Authentication Traps", -1, "disabled"}}}}},
    {"/TMIB_ARP", {{3, {{"IP Address", 0, "10.90.90.1"}, {"Interface", 0, "1"}, {"Type", 0, "static"}}}}},
    {"/TIFMib_LastChangeTable", {{-1, {{"Number of Interfaces", -1, "28"}}}}},
    {"/TRmon_Statistics",
     {{28, {{"Data Source", 0, "1.3.6.1.2.1.2.2.1.1.1"}, {"Status", 0, "valid"}, {"Drop Events", 1, "2"}}}}},
    {"/TRmon_History",
     {{4, {{"Interval (s)", 1, "1800"}, {"Data Source", 3, "1.3.6.1.2.1.2.2.1.1.25"}}},
      {24, {{"Index", 12, "3"}, {"Sample", 12, "1"}, {"Octets", 0, "159220"}}}}},
    {"/TRmon_AlarmEvent",
     {{2,
       {{"Variable", 0, "1.3.6.1.2.1.16.1.1.1.5.1"}, {"Sample Type", 0, "deltaValue"}, {"Rising Threshold", 1, "10"}}},
      {2, {{"Type", 0, "logandtrap"}, {"Description", 1, "Packet rate back to normal"}}}}},
    {"/TBridge_Forwarding", {{41, {{"Port", 0, "1"}, {"Status", 0, "learned"}, {"Status", 40, "self"}}}}},
    {"/TBridge_TpPortInfo", {{28, {{"Max Info", 0, "1518"}}}}},
    {"/TVLan_GMRP",
     {{-1, {{"GMRP Status", -1, "disabled"}}}, {28, {{"Port", 0, "1"}, {"Failed Registrations", 0, "3"}}}}},
    {"/TVLan_GARP", {{28, {{"Port", 27, "28"}, {"Join Time (0.01 s)", 0, "20"}}}}},
    {"/TEntityMIB_Physical",
     {{35,
       {{"Class", 0, "chassis"}, {"Contained In", 1, "1"}, {"Name", 7, "Port 1"}, {"Field Replaceable", 0, "true"}}}}},
    {"/TEntityMIB_Logical", {{1, {{"Description", 0, "Bridge"}, {"Transport Domain", 0, "1.3.6.1.6.1.1"}}}}},
    {"/TEntityMIB_Maping",
     {{29, {{"Logical Index", 0, "1"}, {"Physical Index", 0, "7"}}},
      {28, {{"Physical Index", 0, "101"}, {"Alias", 0, "1.3.6.1.2.1.2.2.1.1.1"}}},
      {34, {{"Physical Index", 33, "7"}, {"Child Index", 33, "128"}}}}},
};

// Runs each test once per SNMP version. The station file carries that version and a v3 user with
// authentication and privacy passwords.
class ToolPagesOnTheSwitch : public SimSwitchTest, public ::testing::WithParamInterface<SnmpVersion> {
protected:
    Station MakeStation() const {
        return Station(dir_, switch_.Port(), GetParam(),
                       {SimSwitch::ShaDesUser, 2, SimSwitch::ShaPassword, 1, SimSwitch::DesPassword});
    }
    // This is what the switch's journal records as the security of each request: the read
    // community for v1 and v2c, and the user name with :authPriv for v3.
    std::string Security() const {
        switch (GetParam()) {
            case SnmpVersion::V1:
            case SnmpVersion::V2c:
                return SimSwitch::ReadCommunity;
            case SnmpVersion::V3:
                break;
        }
        return std::string(SimSwitch::ShaDesUser) + ":authPriv";
    }
};

// Checks that the read succeeded, then the row count when one is expected, then each listed value.
// A value with a negative row is taken from the scalar group by its caption; any other comes from
// the table cell of that column and row.
void ExpectShown(const TMibToolForm::Section& section, const SectionExpectation& expected, const std::string& where) {
    EXPECT_TRUE(ReadOk(section)) << where << ": " << LastStatus(section).toStdString();
    if (expected.rows >= 0) {
        EXPECT_EQ(Rows(section), expected.rows) << where;
    }
    for (const Shown& value : expected.values) {
        const QString shown = value.row < 0 ? Value(section, value.caption) : Cell(section, value.caption, value.row);
        EXPECT_EQ(shown.toStdString(), value.text) << where << ": " << value.caption << " row " << value.row;
    }
}

// Every page of the tools, opened from the hand-over's command line, reads
// the switch with the version the station's file gives and shows its data.
TEST_P(ToolPagesOnTheSwitch, EveryPageShowsTheSwitchsData) {
    const Station station = MakeStation();
    for (const PageExpectation& expected : kSwitchPages) {
        // The journal is cleared for each page, so it holds only this page's requests and an
        // earlier page cannot satisfy the checks below.
        switch_.ClearJournal();
        OpenedPage page(station, expected.page);
        ASSERT_EQ(page.Status(), 0) << expected.page;
        ASSERT_TRUE(page.ReadAll()) << expected.page;
        ASSERT_EQ(page.Window()->Sections.size(), static_cast<int>(expected.sections.size())) << expected.page;
        for (size_t s = 0; s < expected.sections.size(); ++s)
            ExpectShown(page.Section(static_cast<int>(s)), expected.sections[s],
                        std::string(expected.page) + " section " + std::to_string(s));
        const std::vector<SimJournalEntry> journal = switch_.Journal();
        // An empty journal would let the loop below pass without checking anything, so the page
        // must have reached the switch.
        ASSERT_FALSE(journal.empty()) << expected.page;
        for (const SimJournalEntry& entry : journal) {
            EXPECT_EQ(entry.version, VersionName(GetParam())) << expected.page;
            EXPECT_EQ(entry.security, Security()) << expected.page;
        }
    }
}

// The 64-bit counters where the version can carry them; SNMPv1 shows the
// 32-bit counters of the interface table instead.
TEST_P(ToolPagesOnTheSwitch, InterfaceCountersAre64BitWhereTheVersionCarriesThem) {
    const Station station = MakeStation();
    OpenedPage page(station, "/TMIB_IFCounters");
    ASSERT_EQ(page.Status(), 0);
    ASSERT_TRUE(page.ReadAll());
    const TMibToolForm::Section& section = page.Section(0);
    if (GetParam() == SnmpVersion::V1) {
        // v1 carries no Counter64, so the page shows the 32-bit interface columns and has no In
        // Multicast column.
        EXPECT_EQ(Cell(section, "In Non-Unicast", 0), "110");
        EXPECT_EQ(Cell(section, "In Octets", 0), "1333332");
        EXPECT_EQ(ColumnOf(section, "In Multicast"), -1);
    } else {
        // (5123456789 * 1 + 1234): past 32 bits.
        EXPECT_EQ(Cell(section, "In Octets", 0), "5123458023");
        // With the 64-bit counters the In Non-Unicast column is absent.
        EXPECT_EQ(Cell(section, "In Multicast", 1), "629");
        EXPECT_EQ(ColumnOf(section, "In Non-Unicast"), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, ToolPagesOnTheSwitch,
                         ::testing::Values(SnmpVersion::V1, SnmpVersion::V2c, SnmpVersion::V3),
                         [](const ::testing::TestParamInfo<SnmpVersion>& info) { return VersionName(info.param); });

// The EtherLike statistics come with the monitors' data of the switch
// (sim/data/56-monitors.txt): every column of every port, and counters
// that move.
class EtherLikeStatisticsOnTheSwitch : public SimSwitchTest {};

TEST_F(EtherLikeStatisticsOnTheSwitch, ShowEveryColumnOfEveryPortAndTheRatesOfTheMovingCounters) {
    // The test is skipped, not failed, when the simulated switch's data has no such file.
    if (!std::filesystem::exists(std::string(SIM_DATA_DIR) + "/56-monitors.txt"))
        GTEST_SKIP() << "the switch's data has no EtherLike statistics yet (sim/data/56-monitors.txt)";
    const Station station(dir_, switch_.Port(), SnmpVersion::V2c, {});
    OpenedPage page(station, "/TEthernetLike_dot3StatsTable");
    ASSERT_EQ(page.Status(), 0);
    ASSERT_TRUE(page.ReadAll());
    const TMibToolForm::Section& section = page.Section(0);
    EXPECT_TRUE(ReadOk(section)) << LastStatus(section).toStdString();
    ASSERT_EQ(Rows(section), 28);
    const OvSNMPVarList& list = section.Binding->Request.List;
    // Every caption in the binding's request is a column. None may show (NOTDONE) on any of the 28
    // ports, so each column reached every row.
    for (int row = 0; row < 28; ++row)
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_NE(Cell(section, QString::fromStdString(list.Item(i).Caption), row), "(NOTDONE)")
                << list.Item(i).Caption << " row " << row;
    // The predicate is never true, so Until waits its whole 1200 ms and the second reading comes
    // at least that long after the first.
    OvBoundedWait::Until([] { return false; }, 1200);
    // A rate needs two readings. After this second read, every /s column must have text, and at
    // least one must be above zero.
    ASSERT_TRUE(page.ReadAgain(0));
    bool moving = false;
    for (int row = 0; row < 28; ++row)
        for (int i = 0; i < list.Count(); ++i)
            if (list.Item(i).Caption.ends_with("/s")) {
                const QString rate = Cell(section, QString::fromStdString(list.Item(i).Caption), row);
                EXPECT_FALSE(rate.isEmpty()) << list.Item(i).Caption << " row " << row;
                moving = moving || rate.toDouble() > 0;
            }
    EXPECT_TRUE(moving);
}

}  // namespace

// Rows go as their MIB says: an ARP entry by writing invalid to its type,
// an RMON entry by writing invalid to its status.
class ToolTablesOnTheSwitch : public SimSwitchTest {};

// Each case opens a page, selects a row in the given section and confirms the delete. It then
// expects exactly one SET, holding one INTEGER varbind, to that row's OID.
TEST_F(ToolTablesOnTheSwitch, DeleteWritesTheValueThatRemovesARow) {
    struct DeleteCase {
        const char* page;
        int section;
        int row;
        const char* oid;
        const char* value;
    };
    const DeleteCase cases[] = {
        {"/TMIB_ARP", 0, 1, "1.3.6.1.2.1.4.22.1.4.1.10.90.90.20", "2"},
        {"/TRmon_AlarmEvent", 0, 1, "1.3.6.1.2.1.16.3.1.1.12.2", "4"},
        {"/TRmon_AlarmEvent", 1, 0, "1.3.6.1.2.1.16.9.1.1.7.1", "4"},
        {"/TRmon_History", 0, 2, "1.3.6.1.2.1.16.2.1.1.7.3", "4"},
    };
    const Station station(dir_, switch_.Port(), SnmpVersion::V2c, {});
    for (const DeleteCase& c : cases) {
        OpenedPage page(station, c.page);
        ASSERT_EQ(page.Status(), 0) << c.page;
        ASSERT_TRUE(page.ReadAll()) << c.page;
        // The section's tab is made current before its panel is taken and used.
        page.Window()->Tabs->setCurrentIndex(c.section);
        auto* table = qobject_cast<TSNMPListViewPanel*>(page.Section(c.section).Panel);
        ASSERT_NE(table, nullptr) << c.page;
        EXPECT_TRUE(table->ButtonPanel->DeleteButton->isVisibleTo(table)) << c.page;
        table->ListPanel->List->SelectRow(c.row);
        // The journal is cleared after the read, so only the SET sent by the delete remains in it.
        switch_.ClearJournal();
        // This answers Yes to the confirmation box, which must be the only box shown.
        MessageBoxRecorder boxes(MessageBox::Answer::Yes);
        table->DeleteRow();
        ASSERT_EQ(boxes.Count(), 1) << c.page;
        const std::vector<SimJournalEntry> sets = Sets();
        ASSERT_EQ(sets.size(), 1u) << c.page;
        ASSERT_EQ(sets[0].varbinds.size(), 1u) << c.page;
        EXPECT_EQ(sets[0].varbinds[0].oid, c.oid) << c.page;
        EXPECT_EQ(sets[0].varbinds[0].type, "INTEGER") << c.page;
        // 2 and 4 are the invalid values of the ARP entry's type and of the RMON entry status.
        EXPECT_EQ(sets[0].varbinds[0].value, c.value) << c.page;
    }
}

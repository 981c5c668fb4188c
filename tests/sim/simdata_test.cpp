/*
 * Unit tests for the simulated switch's data layer: value templates and integer expressions,
 * moving counters, the data-file tokenizer and parser that fill a MibStore, the SET checks of that
 * store for RowStatus and static-status rows, root registration, and the front-panel LED animator.
 * Most tests parse inline text with DataFileParser into a fresh MibStore and then query it with
 * Find, so every case starts from its own store. SET tests follow a fixed order: CheckSet runs on
 * each binding of the PDU first, and ApplySet runs only after all of them pass.
 */
#include <gtest/gtest.h>

#include "datafileparser.h"
#include "faultswitches.h"
#include "frontpanelanimator.h"
#include "mibstore.h"
#include "simvalue.h"
#include "tempdir.h"
#include "valuetemplate.h"
#include "watchdog.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

// Shorthand that turns dotted text into an Oid, so expected OIDs read as written.
Oid O(const std::string& text) { return OidText::Parse(text); }

struct TemplateCase {
    const char* text;
    Oid index;
    const char* substituted;
};

// "$N" takes the Nth arc of the index and "$xN" its hexadecimal form, so arc 26 gives "1a". A lone
// "$" stays literal, while "$2" with a one-arc index has no arc to take and throws.
TEST(ValueTemplate, SubstitutesIndexArcs) {
    const TemplateCase cases[] = {
        {"Port $1", {7}, "Port 7"},
        {"$1.$2", {25, 101}, "25.101"},
        {"00:1e:$x1", {26}, "00:1e:1a"},
        {"no marks", {1}, "no marks"},
        {"$", {1}, "$"},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueTemplate::Substitute(c.text, c.index), c.substituted) << c.text;
    EXPECT_THROW(ValueTemplate::Substitute("$2", {1}), std::invalid_argument);
}

// The cases fix left associativity (10 - 2 - 3 is 5, not 11), truncating division (20 / 3 is 6),
// 64-bit results beyond 32 bits, and unary minus before a parenthesis. Empty text, dangling
// operators, unbalanced parentheses, division by zero and stray words all throw invalid_argument.
TEST(ValueTemplate, EvaluatesIntegerExpressions) {
    const std::pair<const char*, int64_t> cases[] = {
        {"42", 42},       {"-1", -1},        {"(1 + 2) * 3", 9},
        {"7 % 3", 1},     {"10 - 2 - 3", 5}, {"5123456789 * 2", 10246913578},
        {"-(2 * 3)", -6}, {"20 / 3", 6},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ValueTemplate::Evaluate(text), value) << text;
    for (const char* bad : {"", "1 +", "(1", "1 / 0", "2 x 3", "1)"})
        EXPECT_THROW(ValueTemplate::Evaluate(bad), std::invalid_argument) << bad;
}

// Counters written "START@RATE" gain RATE a second of the agent's uptime and
// wrap as their type does; plain values never move.
TEST(SimValue, MovingCountersGainTheirRateAndWrapAsTheirTypeDoes) {
    struct Case {
        const char* kind;
        const char* text;
        uint64_t centiseconds;
        int64_t expected;
    };
    // Worked: "1000@25" at 400 centiseconds is 4 seconds, so 1000 + 4 * 25 = 1100. At 150 it is
    // 1000 + 37.5, cut to 1037. "4294967290@10" after one second is 4294967300: a counter wraps
    // past 2^32 to 4, a counter64 keeps the full value, and a gauge stops at 4294967295.
    const Case cases[] = {
        {"counter", "1000@25", 0, 1000},
        {"counter", "1000@25", 400, 1100},
        {"counter", "1000@25", 150, 1037},  // whole units only
        {"counter", "4294967290@10", 100, 4},
        {"counter64", "4294967290@10", 100, 4294967300},
        {"gauge", "4294967290@10", 100, 4294967295},
        {"counter", "77", 100000, 77},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimValue::FromText(c.kind, c.text).At(c.centiseconds).number, c.expected)
            << c.kind << " " << c.text << " at " << c.centiseconds;
    // Start and rate are both templates: with index 3 this becomes 3000@4, and after 200
    // centiseconds it reads 3000 + 2 * 4 = 3008. A negative rate is refused, and for a string the
    // "@" is just a byte.
    EXPECT_EQ(MibStore::MakeValue("counter", "(1000 * $1)@($1 + 1)", {3}).At(200).number, 3008);
    EXPECT_THROW(SimValue::FromText("counter", "10@-1"), std::invalid_argument);
    EXPECT_EQ(SimValue::FromText("string", "a@b").bytes, "a@b");
}

TEST(DataFileParser, TokenizesQuotesExpressionsAndComments) {
    // Quotes group words and lose their marks, and a backslash escapes a quote inside them. A
    // parenthesised expression stays one token with its spaces, and "#" ends the line.
    const auto tokens = DataFileParser::Tokenize(R"(a "b c" (1 + $1) "say \"hi\"" # comment)");
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b c", "(1 + $1)", "say \"hi\""}));
}

// A moving counter's start and rate are one value, whether written plain,
// as expressions without quotes, or quoted.
TEST(DataFileParser, KeepsAMovingCounterOneValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"(1000 * $1)@(3 * $1 + 5)", "(1000 * $1)@(3 * $1 + 5)"},
        {"(1000 * $1)@35", "(1000 * $1)@35"},
        {"1200@(3 * $1)", "1200@(3 * $1)"},
        {"1200@35", "1200@35"},
        {"\"(1000 * $1)@(3 * $1 + 5)\"", "(1000 * $1)@(3 * $1 + 5)"},
    };
    for (const auto& [written, value] : cases) {
        // Each form is embedded in a full column line with a trailing comment, so the check covers
        // where the value token ends as well as its text.
        const auto tokens = DataFileParser::Tokenize(std::string("column 2 counter ro ") + written + " # rate");
        EXPECT_EQ(tokens, (std::vector<std::string>{"column", "2", "counter", "ro", value})) << written;
    }
    // Two parenthesised groups separated by a space stay two tokens. An unclosed parenthesis after
    // "@" throws instead of running to the line's end.
    EXPECT_EQ(DataFileParser::Tokenize("(1) (2)"), (std::vector<std::string>{"(1)", "(2)"}));
    EXPECT_THROW(DataFileParser::Tokenize("5@(3 * $1"), std::invalid_argument);

    MibStore store;
    DataFileParser(store).ParseText(R"(
table 1.3.6.1.2.1.2.2.1 index 1
  column 10 counter ro (1000 * $1)@(3 * $1 + 5)
  rows [1-2]
end
)",
                                    "inline");
    // Row 2 makes the counter 2000@(3 * 2 + 5) = 2000@11, so one second (100 centiseconds) later
    // it reads 2011.
    EXPECT_EQ(store.Find(O("1.3.6.1.2.1.2.2.1.10.2"))->value.At(100).number, 2000 + 11);
}

TEST(DataFileParser, ExpandsIndexPatterns) {
    // Each bracketed range expands to every value inclusive. Several ranges form their product,
    // with the first range varying slowest.
    EXPECT_EQ(DataFileParser::ExpandPattern("[25-27].101"), (std::vector<Oid>{{25, 101}, {26, 101}, {27, 101}}));
    EXPECT_EQ(DataFileParser::ExpandPattern("[1-2].[3-4]"), (std::vector<Oid>{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
    EXPECT_EQ(DataFileParser::ExpandPattern("5"), (std::vector<Oid>{{5}}));
}

TEST(DataFileParser, BuildsObjectsAndTables) {
    MibStore store;
    // Covers "{vendor}" prefixes and rw/ro access. It also covers a hex value continued onto the
    // next line by a trailing backslash, rows generated from a range, a single row whose "-" keeps
    // the column's template, and a later plain object that replaces a table cell.
    DataFileParser(store).ParseText(R"(
{vendor}.1.0 string rw "two words"
{vendor}.2.0 hex ro "01 02 \
  03"
table 1.3.6.1.2.1.2.2.1 index 1
  column 2 string ro "Port $1"
  column 10 counter ro (1000 * $1 + 7)
  rows [1-3]
  row 9 "Uplink" -
end
1.3.6.1.2.1.2.2.1.2.2 string ro "Renamed"
)",
                                    "inline");
    EXPECT_EQ(store.Find(OidText::Parse("{vendor}.1.0"))->value, SimValue::Octets("two words"));
    EXPECT_TRUE(store.Find(OidText::Parse("{vendor}.1.0"))->writable);
    EXPECT_EQ(store.Find(OidText::Parse("{vendor}.2.0"))->value.bytes, std::string("\x01\x02\x03", 3));
    EXPECT_EQ(store.Find(O("1.3.6.1.2.1.2.2.1.2.1"))->value.bytes, "Port 1");
    // The plain line after "end" overrides the name that the table generated for row 2, so the
    // later definition wins.
    EXPECT_EQ(store.Find(O("1.3.6.1.2.1.2.2.1.2.2"))->value.bytes, "Renamed");
    // Column 10 evaluates 1000 * $1 + 7 per row: row 3 gives 3007, and row 9, where "-" left the
    // column's template, gives 9007.
    EXPECT_EQ(store.Find(O("1.3.6.1.2.1.2.2.1.10.3"))->value.number, 3007);
    EXPECT_EQ(store.Find(O("1.3.6.1.2.1.2.2.1.2.9"))->value.bytes, "Uplink");
    EXPECT_EQ(store.Find(O("1.3.6.1.2.1.2.2.1.10.9"))->value.number, 9007);
    EXPECT_EQ(store.Find(O("1.3.6.1.2.1.2.2.1.10.9"))->value.type, SimType::Counter);
}

// A data file given by name that could never be read whole is refused by
// name; a FIFO among the files of a folder is passed over. A fault control
// file of that kind switches nothing on.
TEST(DataFileParser, AFileThatIsNoRegularFileOrTooLargeIsRefusedByName) {
    // Opening a FIFO for reading can block until a writer appears, so the watchdog bounds the test
    // instead of letting it hang.
    Watchdog watchdog(std::chrono::seconds(20), "refusing a FIFO as data file");
    TempDir dir;
    dir.MakeFifo("fifo.txt");
    // A hollow file one byte over MaxFileBytes is too large for the parser without taking that
    // much disk space.
    dir.MakeHollowFile("large.txt", DataFileParser::MaxFileBytes + 1);
    for (const char* name : {"fifo.txt", "large.txt"}) {
        MibStore store;
        try {
            DataFileParser(store).Load(dir.File(name));
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            // The message must name the file as "file(PATH)", so the refused file can be told
            // apart.
            EXPECT_NE(std::string(e.what()).find("file(" + dir.File(name) + ")"), std::string::npos) << e.what();
        }
    }
    // The oversized file is removed before the whole folder is loaded. That leaves the FIFO as the
    // only file to pass over while objects.txt is read.
    std::remove(dir.File("large.txt").c_str());
    dir.Write("objects.txt", "1.3.6.1.2.1.1.5.0 string rw switch\n");
    MibStore store;
    DataFileParser(store).Load(dir.Path());
    EXPECT_NE(store.Find(O("1.3.6.1.2.1.1.5.0")), nullptr);
    FaultSwitches faults;
    // Loading fault switches from the FIFO must return and leave Silent off.
    faults.Load(dir.File("fifo.txt"));
    EXPECT_FALSE(faults.Silent());
}

TEST(DataFileParser, ReportsTheFileAndLineOfAMistake) {
    // Each message starts with "name:line:", using the name given to ParseText. A table left open
    // is reported at its last line, and an undeclared rowstatus column is reported at "end". The
    // last case gives rows with one arc to a table whose index needs two.
    const std::pair<const char*, const char*> cases[] = {
        {"1.3.6.1.2.1.1.5.0 string rw", "x:1: expected: OID KIND ACCESS VALUE"},
        {"\n1.3.6.1.2.1.1.5.0 text rw a", "x:2: unknown type text"},
        {"1.3.6.1.2.1.1.5.0 integer maybe 1", "x:1: access must be ro or rw, not maybe"},
        {"1.3.6.1.2.1.1.7.0 integer ro 99999999999", "x:1: number out of range: 99999999999"},
        {"table 1.3.6.1.4.1.1.1\ncolumn 2 integer rw 1", "x:2: table without end"},
        {"column 2 integer rw 1", "x:1: column outside a table"},
        {"table 1.3.6.1.4.1.1.1 rowstatus 3\ncolumn 2 integer rw 1\nend", "x:3: the rowstatus column is not declared"},
        {"table 1.3.6.1.4.1.1.1 index 2\ncolumn 2 integer rw 1\nrows [1-2]\nend", "does not fit the table"},
    };
    for (const auto& [text, message] : cases) {
        MibStore store;
        try {
            DataFileParser(store).ParseText(text, "x");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

class MibStoreSet : public ::testing::Test {
protected:
    void SetUp() override {
        DataFileParser(store).ParseText(R"(
{vendor}.1.0 integer rw 3
{vendor}.2.0 string ro "fixed"
table {vendor}.5.1 index 1 rowstatus 3
  column 2 ipaddress rw 0.0.0.0
  column 3 integer rw 1
  row 1 10.0.0.1 1
end
table {vendor}.6.1 index 1
  column 2 integer rw 1000
  rows [1-2]
end
)",
                                        "inline");
    }
    // Checks one binding as part of a PDU. When no PDU is given, it builds one holding just this
    // binding, so single-value cases still pass a PDU that contains the binding.
    SetStatus Check(const std::string& oid, const SimValue& value, std::vector<SetBinding> pdu = {}) {
        if (pdu.empty()) pdu.emplace_back(OidText::Parse(oid), value);
        return store.CheckSet(OidText::Parse(oid), value, pdu);
    }
    static SimValue Ip(const char* text) { return SimValue::FromText("ipaddress", text); }
    MibStore store;
};

// Table 5 has a RowStatus column (3) and an existing row 1; table 6 has no RowStatus column.
// Creating a row needs createAndGo (4) in the same PDU. A 4 on an existing row or a 1 on a missing
// row is inconsistent, 3 is refused outright, and 6 on a missing row succeeds with nothing to
// remove.
TEST_F(MibStoreSet, ChecksEachBindingAsASwitchDoes) {
    struct Case {
        const char* oid;
        SimValue value;
        SetStatus status;
    } cases[] = {
        {"{vendor}.1.0", SimValue::Integer(2), SetOk},
        {"{vendor}.1.0", SimValue::Octets("2"), WrongType},
        {"{vendor}.2.0", SimValue::Octets("new"), NotWritable},
        {"{vendor}.3.0", SimValue::Integer(1), NoCreation},
        {"{vendor}.1.1", SimValue::Integer(1), NoCreation},
        {"{vendor}.6.1.2.3", SimValue::Integer(5), NoCreation},         // no RowStatus: no new rows
        {"{vendor}.5.1.2.7", Ip("10.0.0.7"), InconsistentName},         // new row without createAndGo
        {"{vendor}.5.1.3.1", SimValue::Integer(4), InconsistentValue},  // the row is there already
        {"{vendor}.5.1.3.7", SimValue::Integer(1), InconsistentValue},  // activate what is not there
        {"{vendor}.5.1.3.1", SimValue::Integer(3), WrongValue},         // notReady is never written
        {"{vendor}.5.1.3.7", SimValue::Integer(6), SetOk},              // destroy nothing
        {"{vendor}.5.1.3.7", SimValue::Octets("x"), WrongType},
    };
    for (const auto& c : cases) EXPECT_EQ(Check(c.oid, c.value), c.status) << c.oid;
}

TEST_F(MibStoreSet, CreatesARowWithTheColumnsOfThePdu) {
    const std::vector<SetBinding> pdu{{OidText::Parse("{vendor}.5.1.2.7"), Ip("10.0.0.7")},
                                      {OidText::Parse("{vendor}.5.1.3.7"), SimValue::Integer(4)}};
    // Each binding is checked against the whole PDU before any is applied, so the new address
    // counts as part of the row that the createAndGo in the same PDU creates.
    for (const auto& [oid, value] : pdu) ASSERT_EQ(store.CheckSet(oid, value, pdu), SetOk);
    for (const auto& [oid, value] : pdu) store.ApplySet(oid, value);
    EXPECT_EQ(store.Find(OidText::Parse("{vendor}.5.1.2.7"))->value, Ip("10.0.0.7"));
    // createAndGo is stored as 1, so the row reads as active once made.
    EXPECT_EQ(store.Find(OidText::Parse("{vendor}.5.1.3.7"))->value, SimValue::Integer(1));
}

TEST_F(MibStoreSet, DestroyRemovesTheRowAndTakesNoOtherColumn) {
    const std::vector<SetBinding> mixed{{OidText::Parse("{vendor}.5.1.3.1"), SimValue::Integer(6)},
                                        {OidText::Parse("{vendor}.5.1.2.1"), Ip("10.0.0.9")}};
    // Destroying a row in the same PDU as a write to another of its columns is refused as
    // inconsistent.
    EXPECT_EQ(store.CheckSet(mixed[0].first, mixed[0].second, mixed), InconsistentValue);
    // Applied alone, destroy deletes every column of row 1, not just the status cell.
    store.ApplySet(OidText::Parse("{vendor}.5.1.3.1"), SimValue::Integer(6));
    EXPECT_EQ(store.Find(OidText::Parse("{vendor}.5.1.2.1")), nullptr);
    EXPECT_EQ(store.Find(OidText::Parse("{vendor}.5.1.3.1")), nullptr);
}

// The static tables of 802.1Q: a state other than invalid adds a row, invalid removes it.
TEST(MibStoreStaticStatus, AddsARowForAnyStateButInvalidWhichRemovesIt) {
    MibStore store;
    DataFileParser(store).ParseText(R"(
table {vendor}.7.1 index 2 staticstatus 4
  column 3 hex rw 00
  column 4 integer rw 3
  row 1.5 80 3
end
)",
                                    "inline");
    // Mirrors an agent's SET: it returns the status of the first binding whose check fails and
    // applies nothing. Otherwise it applies every binding in order.
    const auto set = [&store](const std::vector<SetBinding>& pdu) {
        for (const auto& [oid, value] : pdu)
            if (const SetStatus status = store.CheckSet(oid, value, pdu); status != SetOk) return status;
        for (const auto& [oid, value] : pdu) store.ApplySet(oid, value);
        return SetOk;
    };
    const Oid ports = OidText::Parse("{vendor}.7.1.3.1.9"), status = OidText::Parse("{vendor}.7.1.4.1.9");
    // Column 4 carries the static status. Writing only the ports column of row 1.9 cannot create
    // the row, and the RowStatus value 6 is not a state these tables accept.
    EXPECT_EQ(set({{ports, SimValue::Octets("\x40")}}), InconsistentName) << "a new row needs its state";
    EXPECT_EQ(set({{status, SimValue::Integer(6)}}), WrongValue) << "no RowStatus values";
    EXPECT_EQ(set({{ports, SimValue::Octets("\x40")}, {status, SimValue::Integer(3)}}), SetOk);
    EXPECT_EQ(store.Find(ports)->value, SimValue::Octets("\x40"));
    EXPECT_EQ(store.Find(status)->value, SimValue::Integer(3));
    // Status 2 removes the whole row 1.9, and repeating it on the now missing row still succeeds.
    EXPECT_EQ(set({{status, SimValue::Integer(2)}}), SetOk);
    EXPECT_EQ(store.Find(ports), nullptr);
    EXPECT_EQ(store.Find(status), nullptr);
    EXPECT_EQ(set({{status, SimValue::Integer(2)}}), SetOk) << "removing nothing";
    EXPECT_NE(store.Find(OidText::Parse("{vendor}.7.1.3.1.5")), nullptr) << "other rows stay";
}

TEST(MibStore, RegistersOneRootPerTopLevelArc) {
    MibStore store;
    DataFileParser(store).ParseText(R"(
1.3.6.1.2.1.1.5.0 string rw "a"
1.3.6.1.2.1.31.1.1.1.1.1 string ro "b"
{vendor}.1.0 integer rw 1
{vendor}.12.1.0 integer rw 1
table 1.3.6.1.2.1.2.2.1 index 1
  column 1 integer ro $1
end
)",
                                    "inline");
    // The expected list groups objects under 1.3.6.1.2.1 by the next arc, whether they are plain
    // objects or a table with no rows. Both {vendor} objects share one root, the expanded {vendor}
    // prefix itself.
    std::vector<std::string> roots;
    for (const Oid& root : store.Roots()) roots.push_back(OidText::Format(root));
    EXPECT_EQ(roots, (std::vector<std::string>{"1.3.6.1.2.1.1", "1.3.6.1.2.1.2", "1.3.6.1.2.1.31",
                                               OidText::ExpandVendor("{vendor}")}));
}

TEST(FrontPanelAnimator, ChangesPortsButNotPowerOrLength) {
    MibStore store;
    // Builds a full-length LED value: byte 0 is set to 3, and both bytes of each port's pair, at 2
    // * port and 2 * port + 1, are set to 0x02.
    std::string leds(FrontPanelAnimator::Length, '\0');
    leds[0] = 3;
    for (int port = 1; port <= FrontPanelAnimator::Ports; ++port) {
        leds[2 * port] = 0x02;
        leds[2 * port + 1] = 0x02;
    }
    store.Put(FrontPanelAnimator::LedOid(), SimValue::Octets(leds), false);
    FrontPanelAnimator animator(store);
    int changes = 0;
    // Over eight steps, each step must change the value while its length and byte 0 stay fixed and
    // no port's first byte becomes 0x01.
    for (int step = 0; step < 8; ++step) {
        const std::string before = store.Find(FrontPanelAnimator::LedOid())->value.bytes;
        animator.Step();
        const std::string after = store.Find(FrontPanelAnimator::LedOid())->value.bytes;
        ASSERT_EQ(after.size(), FrontPanelAnimator::Length);
        EXPECT_EQ(after[0], 3);
        changes += before != after;
        for (int port = 1; port <= FrontPanelAnimator::Ports; ++port)
            EXPECT_NE(after[2 * port], 0x01) << "status 1 would read as no data, port " << port;
    }
    EXPECT_EQ(changes, 8);
}

TEST(FrontPanelAnimator, LeavesAShortValueAlone) {
    MibStore store;
    store.Put(FrontPanelAnimator::LedOid(), SimValue::Octets("short"), false);
    // Step must leave a value shorter than Length exactly as it was.
    FrontPanelAnimator(store).Step();
    EXPECT_EQ(store.Find(FrontPanelAnimator::LedOid())->value.bytes, "short");
}

}  // namespace

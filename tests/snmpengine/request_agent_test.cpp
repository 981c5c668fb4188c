/*
 * Tests OvSNMPRequest against a real snmpd agent on 127.0.0.1. It compares the request's walks,
 * multi-key index decoding, row creation with an implied index, end-of-view handling, error texts
 * and asynchronous walks with what the agent's own command-line tools report. One SnmpdAgent is
 * shared by the whole suite: it is created in the first SetUp and destroyed in TearDownTestSuite.
 * Each test runs in its own temporary working directory with a fresh global session whose defaults
 * target the agent with its communities. Tests change DefaultSettings before Make, because a
 * request copies them when built. Rows drives a walk synchronously or through the Qt event pump,
 * so bulk and get-next walks can be compared.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "ovexception.h"
#include "ovsnmprequest.h"
#include "ovsnmpsession.h"
#include "snmpdagent.h"
#include "tempdir.h"

namespace {

// "oid value" lines of snmpwalk -On -Oq, keyed by OID without the leading dot.
std::map<std::string, std::string> WalkLines(const std::string& output) {
    std::map<std::string, std::string> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '.') continue;
        const auto space = line.find(' ');
        // A line without a space gets an empty value, and substr(1, npos - 1) still takes the
        // whole OID as its key.
        std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        // Quotes are stripped so display strings compare equal to the values the request delivers.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        lines[line.substr(1, space - 1)] = value;
    }
    return lines;
}

class AgentRequest : public ::testing::Test {
protected:
    // The shared agent outlives every test and is released once, after the suite.
    static void TearDownTestSuite() { agent_.reset(); }
    void SetUp() override {
        // The agent is started only on the first SetUp, so every test of the suite talks to the
        // same process.
        if (!agent_) agent_ = std::make_unique<SnmpdAgent>();
        previous_ = std::filesystem::current_path();
        // The working directory changes before the global session is created, so each session
        // starts in an empty directory; TearDown restores previous_.
        std::filesystem::current_path(dir_.Path());
        CreateGlobalSession("");
        // The port comes from the running agent rather than a fixed number.
        DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(agent_->Port())};
        DefaultSettings().Security.Version = 1;
        DefaultSettings().Security.ReadCommunity = SnmpdAgent::ReadCommunity;
        DefaultSettings().Security.WriteCommunity = SnmpdAgent::WriteCommunity;
    }
    void TearDown() override {
        // The session is destroyed before the directory is restored, the reverse of the SetUp
        // order.
        OvSNMPSession::DestroyGlobal();
        std::filesystem::current_path(previous_);
    }
    static std::unique_ptr<OvSNMPRequest> Make(const OvSNMPVarDef* table, uint8_t itemType, int keys) {
        auto r = std::make_unique<OvSNMPRequest>();
        r->List.Assign(OvSNMPVarList(table, itemType, keys));
        return r;
    }
    // Every row of a synchronous walk: the row index and the value of one column.
    static std::map<std::string, std::string> Walk(OvSNMPRequest& r, int column) {
        std::map<std::string, std::string> rows;
        for (bool more = r.FetchRow(true); more; more = r.FetchRow(false))
            rows[r.List.Item(column).InstanceOid] = r.List.Item(column).Value;
        return rows;
    }
    // -On prints numeric OIDs and -Oq prints "oid value" lines, the format WalkLines parses.
    static std::string V2c(const char* community) { return std::string("-v2c -c ") + community + " -On -Oq"; }

    static std::unique_ptr<SnmpdAgent> agent_;
    TempDir dir_;
    std::filesystem::path previous_;
};

// The static member needs this out-of-class definition; it starts empty until the first SetUp.
std::unique_ptr<SnmpdAgent> AgentRequest::agent_;

// A blank OID marks a key column that is never requested. Its value is decoded from each row's
// instance: for example, instance 1.3.6.1.2.1.2.2.1.2.3 gives ifIndex 3.
const OvSNMPVarDef kIfTable[] = {
    {" ", "ifIndex", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.2.2.1.2", "ifDescr", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.3", "ifType", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.4", "ifMtu", SYN_INTEGER, ACC_READONLY},
    {},
};

TEST_F(AgentRequest, InterfacesTableWalkMatchesSnmpwalk) {
    auto r = Make(kIfTable, MVT_UMV, 1);
    std::map<std::string, std::string> keys;
    for (bool more = r->FetchRow(true); more; more = r->FetchRow(false)) {
        // keys maps each description instance to its decoded ifIndex; its size is compared with
        // snmpwalk's row count below.
        keys[r->List.Item(1).InstanceOid] = r->List.Item(0).Value;
        // Rebuilding the instance from the column OID and the decoded key proves the key was taken
        // from the right part of the OID.
        EXPECT_EQ(r->List.Item(1).InstanceOid, "1.3.6.1.2.1.2.2.1.2." + r->List.Item(0).Value);
    }
    const auto expected = WalkLines(agent_->Tool("snmpwalk", V2c("public"), "1.3.6.1.2.1.2.2.1.2"));
    ASSERT_FALSE(expected.empty());
    std::map<std::string, std::string> descriptions;
    // A fresh request is needed because the first one has already run to the end of the table.
    auto again = Make(kIfTable, MVT_UMV, 1);
    EXPECT_EQ(Walk(*again, 1), expected);
    EXPECT_EQ(keys.size(), expected.size());
}

// usmUserTable has two index keys, an engine ID octet string and a user name, and is walked here
// over SNMPv3 authPriv as user shades.
TEST_F(AgentRequest, UserTableDecodesBothKeysOverSnmpv3AuthPriv) {
    DefaultSettings().Security.Version = 3;
    DefaultSettings().Security.SecurityModel = 3;
    DefaultSettings().Security.SecurityLevel = 3;
    DefaultSettings().Security.SecurityName = "shades";
    DefaultSettings().Security.AuthProtocol = 3;
    DefaultSettings().Security.PrivProtocol = 2;
    DefaultSettings().Security.AuthPassword = SnmpdAgent::AuthPassword;
    DefaultSettings().Security.PrivPassword = SnmpdAgent::PrivPassword;
    const OvSNMPVarDef usmUserTable[] = {
        {" ", "EngineID", SYN_OCTETSTR, ACC_NOTACCESS},
        {" ", "UserName", SYN_DISPLAYSTR, ACC_NOTACCESS},
        {"1.3.6.1.6.3.15.1.2.2.1.3", "SecurityName", SYN_DISPLAYSTR, ACC_READONLY},
        {"1.3.6.1.6.3.15.1.2.2.1.5", "AuthProtocol", SYN_OBJECTID, ACC_READONLY},
        {},
    };
    auto r = Make(usmUserTable, MVT_UMV, 2);
    // snmpget -Ox prints the engine ID in hex; the value after the first space, stripped of
    // spaces, newlines and quotes, is the form the request gives for that key.
    std::string engineHex = agent_->Tool("snmpget", V2c("public") + " -Ox", "1.3.6.1.6.3.10.2.1.1.0");
    engineHex = engineHex.substr(engineHex.find(' ') + 1);
    std::erase_if(engineHex, [](char c) { return c == ' ' || c == '\n' || c == '"'; });
    std::set<std::string> names, instances;
    for (bool more = r->FetchRow(true); more; more = r->FetchRow(false)) {
        EXPECT_EQ(r->List.Item(0).Value, engineHex);
        // The test expects the decoded UserName key to equal the SecurityName column of the same
        // row.
        EXPECT_EQ(r->List.Item(1).Value, r->List.Item(2).Value);
        names.insert(r->List.Item(1).Value);
        instances.insert(r->List.Item(2).InstanceOid);
        // RowIndex is the encoded index suffix of the row, so the column OID plus RowIndex
        // rebuilds the instance.
        EXPECT_EQ(r->List.Item(2).InstanceOid, "1.3.6.1.6.3.15.1.2.2.1.3." + r->RowIndex());
    }
    // These are the users configured in the agent; every one must appear exactly once as a decoded
    // key.
    EXPECT_EQ(names, (std::set<std::string>{"md5des", "md5user", "noauth", "shades", "shauser"}));
    std::set<std::string> expected;
    for (const auto& [oid, value] : WalkLines(agent_->Tool("snmpwalk", V2c("public"), "1.3.6.1.6.3.15.1.2.2.1.3")))
        expected.insert(oid);
    EXPECT_EQ(instances, expected);
}

TEST_F(AgentRequest, AccessTableDecodesFourKeys) {
    // Four keys: the first carries a column OID of another table, the next three are blank-free
    // column OIDs; only ReadView is fetched.
    const OvSNMPVarDef vacmAccessTable[] = {
        {"1.3.6.1.6.3.16.1.2.1.3", "GroupName", SYN_DISPLAYSTR, ACC_NOTACCESS},
        {"1.3.6.1.6.3.16.1.4.1.1", "ContextPrefix", SYN_DISPLAYSTR, ACC_NOTACCESS},
        {"1.3.6.1.6.3.16.1.4.1.2", "SecurityModel", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.6.3.16.1.4.1.3", "SecurityLevel", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.6.3.16.1.4.1.5", "ReadView", SYN_DISPLAYSTR, ACC_READONLY},
        {},
    };
    auto r = Make(vacmAccessTable, MVT_FMV, 4);
    const auto expected = WalkLines(agent_->Tool("snmpwalk", V2c("public"), "1.3.6.1.6.3.16.1.4.1.5"));
    ASSERT_FALSE(expected.empty());
    int rows = 0;
    for (bool more = r->FetchRow(true); more; more = r->FetchRow(false)) {
        ++rows;
        const std::string& oid = r->List.Item(4).InstanceOid;
        ASSERT_TRUE(expected.count(oid)) << oid;
        // The decoded keys encode back to the row's instance.
        EXPECT_EQ("1.3.6.1.6.3.16.1.4.1.5." + r->RowIndex(), oid);
        EXPECT_FALSE(r->List.Item(0).Value.empty());
        EXPECT_GE(std::stoi(r->List.Item(2).Value), 0);
        // The security level key is expected to lie at or below 3.
        EXPECT_LE(std::stoi(r->List.Item(3).Value), 3);
        // The first key keeps its own column OID, so its instance is that OID plus the same index
        // suffix as the ReadView column.
        EXPECT_EQ(r->List.Item(0).InstanceOid,
                  "1.3.6.1.6.3.16.1.2.1.3." + oid.substr(std::string("1.3.6.1.6.3.16.1.4.1.5.").size()));
    }
    // Equal counts, together with each row being in expected, mean that no row was skipped or
    // repeated.
    EXPECT_EQ(rows, static_cast<int>(expected.size()));
}

// ACC_IMPLIED makes the name an implied index, written as its characters with no length prefix.
// Compare the ".2.97.98.7" index in the request tests, which does carry a length.
const OvSNMPVarDef kTargetAddrTable[] = {
    {" ", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS | ACC_IMPLIED},
    {"1.3.6.1.6.3.12.1.2.1.2", "TDomain", SYN_OBJECTID, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.3", "TAddress", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.7", "Params", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.9", "RowStatus", SYN_INTEGER, ACC_READWRITE},
    {},
};

TEST_F(AgentRequest, TargetAddressRowIsCreatedAndDestroyedWithAnImpliedIndex) {
    const std::string rowStatusOid = "1.3.6.1.6.3.12.1.2.1.9.111.118.116.101.115.116";  // "ovtest", implied
    auto r = Make(kTargetAddrTable, MVT_UMV, 1);
    r->List.Item(0).Value = "ovtest";
    r->List.Item(1).Value = "1.3.6.1.6.1.1";
    r->List.Item(2).Value = "7F000001A2B9";
    r->List.Item(3).Value = "ovparams";
    // In the standard RowStatus encoding, 4 is createAndGo, 6 is destroy, and 1 (read back below)
    // is active.
    r->List.Item(4).Value = "4";
    // An empty selection writes every writable column in one SET, which creating the row in one
    // step needs.
    EXPECT_FALSE(r->SetSync(false, ""));
    EXPECT_EQ(agent_->Tool("snmpget", V2c("public"), rowStatusOid), "." + rowStatusOid + " 1\n");

    auto walk = Make(kTargetAddrTable, MVT_UMV, 1);
    bool seen = false;
    for (bool more = walk->FetchRow(true); more; more = walk->FetchRow(false)) {
        // The agent may hold other target rows; only the one created here is checked.
        if (walk->List.Item(0).Value != "ovtest") continue;
        seen = true;
        EXPECT_EQ(walk->List.Item(4).InstanceOid, rowStatusOid);
        EXPECT_EQ(walk->List.Item(2).Value, "7F000001A2B9");
        EXPECT_EQ(walk->List.Item(3).Value, "ovparams");
    }
    EXPECT_TRUE(seen);

    // Selection "4" sends only RowStatus = 6 (destroy), so the row is removed without rewriting
    // its other columns.
    r->List.Item(4).Value = "6";
    r->SetSync(false, "4");
    EXPECT_NE(agent_->Tool("snmpget", V2c("public"), rowStatusOid).find("No Such Instance"), std::string::npos);
}

// The read community becomes IfDescrCommunity, while the expected rows still come from snmpwalk
// with public; the walk must stop cleanly where that community's view ends.
TEST_F(AgentRequest, Version1WalkEndsAtTheEndOfTheViewWithoutError) {
    DefaultSettings().Security.Version = 0;
    DefaultSettings().Security.ReadCommunity = SnmpdAgent::IfDescrCommunity;
    auto r = Make(kIfTable, MVT_UMV, 1);
    // ACC_INVALID takes ifType and ifMtu out of the walk, so only ifDescr is read.
    r->List.Item(2).Access = ACC_INVALID;
    r->List.Item(3).Access = ACC_INVALID;
    const auto expected = WalkLines(agent_->Tool("snmpwalk", V2c("public"), "1.3.6.1.2.1.2.2.1.2"));
    EXPECT_EQ(Walk(*r, 1), expected);
}

TEST_F(AgentRequest, WritingAReadOnlyObjectGivesItsText) {
    // The table claims read-write, so the request sends the SET; the agent refuses it, and its
    // error status reaches the caller as -117 with the text below.
    const OvSNMPVarDef sysUpTime[] = {{"1.3.6.1.2.1.1.3", "Up", SYN_TIMETICKS, ACC_READWRITE}, {}};
    auto r = Make(sysUpTime, SVT_SV, 0);
    r->List.Item(0).Value = "0:00:01.00";
    try {
        r->SetSync(false, "");
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -117);
        EXPECT_EQ(e.Text(), "(SNMP) Cannot create/set variable, Not Writable!");
    }
}

// Each completion records column 1 and, unless Finished, chains the next GetAsync. A column past
// its end reads "(NOTDONE)" and is not stored.
TEST_F(AgentRequest, AsynchronousWalkThroughTheEventPump) {
    struct Walker {
        OvSNMPRequest* request = nullptr;
        std::map<std::string, std::string> rows;
        bool finished = false;
        int32_t code = 0;
        static void Row(void* self, OvSNMPError& record, OvSNMPVarList& list) {
            auto* w = static_cast<Walker*>(self);
            w->code = record.Code;
            if (record.Code == 0 && list.Item(1).Value != "(NOTDONE)")
                w->rows[list.Item(1).InstanceOid] = list.Item(1).Value;
            if (record.Finished)
                w->finished = true;
            else
                w->request->GetAsync(&Walker::Row, w, false);
        }
    };
    auto r = Make(kIfTable, MVT_UMV, 1);
    Walker walker;
    walker.request = r.get();
    r->GetAsync(&Walker::Row, &walker, true);
    QElapsedTimer clock;
    clock.start();
    while (!walker.finished && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(walker.finished);
    EXPECT_EQ(walker.code, 0);
    EXPECT_EQ(walker.rows, WalkLines(agent_->Tool("snmpwalk", V2c("public"), "1.3.6.1.2.1.2.2.1.2")));
    // Pending drops back to 0 once the final completion has been delivered.
    EXPECT_EQ(r->Pending, 0);
}

}  // namespace

namespace {

// Every row of a walk, each column's value and instance, synchronously or
// through the event pump.
std::vector<std::string> Rows(OvSNMPRequest& r, bool async) {
    // Each row becomes one string of "value@instance" for every item, so bulk and get-next walks
    // are compared item by item.
    std::vector<std::string> rows;
    auto snapshot = [&r] {
        std::string row;
        for (int i = 0; i < r.List.Count(); ++i) row += r.List.Item(i).Value + "@" + r.List.Item(i).InstanceOid + " ";
        return row;
    };
    if (!async) {
        for (bool more = r.FetchRow(true); more; more = r.FetchRow(false)) rows.push_back(snapshot());
        return rows;
    }
    struct Walk {
        OvSNMPRequest* request;
        std::function<std::string()> snapshot;
        std::vector<std::string>* rows;
        bool done = false;
        static void Row(void* self, OvSNMPError& record, OvSNMPVarList&) {
            auto* w = static_cast<Walk*>(self);
            // A failure also ends the walk, and it is recorded as a "failed" line so the
            // comparison with the expected rows shows it.
            if (record.Finished || record.Code != 0) {
                w->done = true;
                if (record.Code != 0) w->rows->push_back("failed " + record.Text);
                return;
            }
            w->rows->push_back(w->snapshot());
            // The next row is requested from inside the completion, as in the other asynchronous
            // walks.
            w->request->GetAsync(&Walk::Row, w, false);
        }
    } walk{&r, snapshot, &rows};
    r.GetAsync(&Walk::Row, &walk, true);
    QElapsedTimer clock;
    clock.start();
    while (!walk.done && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(walk.done);
    return rows;
}

TEST_F(AgentRequest, BulkWalksOfAnImpliedIndexTableAndOfTheInterfacesMatchGetNext) {
    // The names differ in length, so the implied index is decoded at several sizes.
    const char* names[] = {"a", "ovtest", "zz-long-target-name"};
    for (const char* name : names) {
        auto row = Make(kTargetAddrTable, MVT_UMV, 1);
        row->List.Item(0).Value = name;
        row->List.Item(1).Value = "1.3.6.1.6.1.1";
        row->List.Item(2).Value = "7F000001A2B9";
        row->List.Item(3).Value = "ovparams";
        row->List.Item(4).Value = "4";
        // Each row is created with createAndGo under the fixture's default version.
        row->SetSync(false, "");
    }
    for (const OvSNMPVarDef* table : {kTargetAddrTable, kIfTable}) {
        for (uint8_t version : {uint8_t{1}, uint8_t{3}}) {
            // The v3 fields are set on every pass; they matter only when version is 3.
            DefaultSettings().Security.Version = version;
            DefaultSettings().Security.SecurityModel = 3;
            DefaultSettings().Security.SecurityLevel = 3;
            DefaultSettings().Security.SecurityName = "shades";
            DefaultSettings().Security.AuthProtocol = 3;
            DefaultSettings().Security.PrivProtocol = 2;
            DefaultSettings().Security.AuthPassword = SnmpdAgent::AuthPassword;
            DefaultSettings().Security.PrivPassword = SnmpdAgent::PrivPassword;
            DefaultSettings().Walk.BulkWalks = false;
            auto getNext = Make(table, MVT_UMV, 1);
            const auto expected = Rows(*getNext, false);
            // The target table must hold at least the three rows created above.
            ASSERT_GE(expected.size(), table == kTargetAddrTable ? 3u : 1u);
            DefaultSettings().Walk.BulkWalks = true;
            for (bool async : {false, true}) {
                auto bulk = Make(table, MVT_UMV, 1);
                // Bulk results, both synchronous and asynchronous, must match the get-next rows
                // exactly, snapshot for snapshot.
                EXPECT_EQ(Rows(*bulk, async), expected) << "version " << int(version) << (async ? " async" : "");
            }
        }
    }
    // Each created row is destroyed with RowStatus 6, writing only item 4.
    for (const char* name : names) {
        auto row = Make(kTargetAddrTable, MVT_UMV, 1);
        DefaultSettings().Security.Version = 1;
        row->List.Item(0).Value = name;
        row->List.Item(4).Value = "6";
        row->SetSync(false, "4");
    }
}

const OvSNMPVarDef kSystem[] = {
    {"1.3.6.1.2.1.1.5", "sysName", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};

// Each SNMPv3 failure must give the same code and text whether it is raised by FetchRow or
// delivered to a GetAsync completion.
TEST_F(AgentRequest, SnmpV3FailuresReadTheSameSynchronouslyAndAsynchronously) {
    struct Case {
        const char* label;
        const char* user;
        int level;
        const char* authPassword;
        int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {"wrong pass phrase", "shauser", 2, "not-the-password", -308, "(SNMPv3USM) Authentication failure!"},
        {"unknown user", "nobody", 1, "", -304, "(SNMPv3USM) Unknown SecurityName!"},
        {"level above the user's", "noauth", 2, "authpass123", -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
    };
    for (const Case& c : cases) {
        DefaultSettings().Security.Version = 3;
        DefaultSettings().Security.SecurityModel = 3;
        DefaultSettings().Security.SecurityName = c.user;
        DefaultSettings().Security.SecurityLevel = c.level;
        DefaultSettings().Security.AuthProtocol = c.level > 1 ? 3 : 1;
        DefaultSettings().Security.PrivProtocol = 1;
        DefaultSettings().Security.AuthPassword = c.authPassword;
        // A short timeout keeps each failing case from waiting long on the agent.
        DefaultSettings().Timeout = 50;
        auto sync = Make(kSystem, SVT_SV, 0);
        try {
            sync->FetchRow(true);
            ADD_FAILURE() << c.label << ": no exception";
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), c.code) << c.label;
            EXPECT_EQ(e.Text(), c.text) << c.label;
        }
        auto async = Make(kSystem, SVT_SV, 0);
        struct Outcome {
            bool done = false;
            OvSNMPError record;
            static void Done(void* self, OvSNMPError& record, OvSNMPVarList&) {
                // The record is copied out, since the reference passed to the completion is only
                // used within the call.
                static_cast<Outcome*>(self)->record = record;
                static_cast<Outcome*>(self)->done = true;
            }
        } outcome;
        async->GetAsync(&Outcome::Done, &outcome, true);
        QElapsedTimer clock;
        clock.start();
        while (!outcome.done && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(outcome.done) << c.label;
        EXPECT_EQ(outcome.record.Code, c.code) << c.label << " (asynchronous)";
        EXPECT_EQ(outcome.record.Text, c.text) << c.label << " (asynchronous)";
    }
}

// Pass phrases shorter than 8 characters are refused locally: "short" has 5 and "1234567" has 7.
// The auth and the priv pass phrase are each tested alone.
TEST_F(AgentRequest, ShortSnmpV3PassPhraseIsRefusedBeforeAnythingIsSent) {
    DefaultSettings().Security.Version = 3;
    DefaultSettings().Security.SecurityModel = 3;
    DefaultSettings().Security.SecurityName = "shades";
    DefaultSettings().Security.SecurityLevel = 3;
    DefaultSettings().Security.AuthProtocol = 3;
    DefaultSettings().Security.PrivProtocol = 2;
    for (const auto& [auth, priv] : {std::pair{"short", "privpass123"}, std::pair{"authpass123", "1234567"}}) {
        DefaultSettings().Security.AuthPassword = auth;
        DefaultSettings().Security.PrivPassword = priv;
        auto r = Make(kSystem, SVT_SV, 0);
        for (bool async : {false, true}) {
            try {
                if (async)
                    r->GetAsync(nullptr, nullptr, true);
                else
                    r->FetchRow(true);
                ADD_FAILURE() << "no exception";
            } catch (const OvException& e) {
                EXPECT_EQ(e.Code(), -531);
                EXPECT_EQ(e.Text(), "(VoZIZO++) SNMPv3 pass phrase shorter than 8 characters!");
            }
        }
        // Pending stays 0, so neither refused call left a request counted as outstanding.
        EXPECT_EQ(r->Pending, 0);
    }
}

}  // namespace

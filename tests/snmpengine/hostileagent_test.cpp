/*
 * Runs walks and single requests over loopback UDP against a simulated switch that can be told to
 * misbehave. Each test checks that every walk ends with the expected row count, code and text, and
 * leaves nothing pending. SetUp moves into a temporary directory, creates the global session and
 * points the default settings at the switch; TearDown destroys the session and restores the
 * directory. Walks run either synchronously through FetchRow or asynchronously as GetAsync chains
 * pumped by the Qt event loop with a 20-second bound, and both stop counting past kRunaway rows.
 * Count reads the switch's journal, which tests clear between phases. Further tests use a socket
 * of their own that sends an undecodable reply, compare SNMPv3 walks, and watch how often the
 * event pump wakes.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <memory>
#include <thread>

#include "ovboundedwait.h"
#include "ovexception.h"
#include "ovsnmprequest.h"
#include "ovsnmpsession.h"
#include "ovvendor.h"
#include "simswitch.h"
#include "snmpeventprocessor.h"
#include "tempdir.h"

namespace {

// Both are string-literal macros, so BANDWIDTH and the fault strings below are built by literal
// concatenation.
#define VENDOR VENDOR_ARC
#define BANDWIDTH VENDOR ".11.63.11.2.3.1.1"

// The switch's bandwidth table: 28 ports, four readable columns.
const OvSNMPVarDef kBandwidthTable[] = {
    {BANDWIDTH ".1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {BANDWIDTH ".2", "RX Rate", SYN_INTEGER, ACC_READWRITE},
    {BANDWIDTH ".3", "TX Rate", SYN_INTEGER, ACC_READWRITE},
    {BANDWIDTH ".4", "RADIUS RX Rate", SYN_INTEGER, ACC_READONLY},
    {BANDWIDTH ".5", "RADIUS TX Rate", SYN_INTEGER, ACC_READONLY},
    {},
};
// The number of rows a complete walk of the bandwidth table reads.
constexpr int kPorts = 28;
// More rows than any walk here may read: a walk past it has run away.
constexpr int kRunaway = 5000;

// How one walk ended: the rows it read, the code it ended with and its text.
struct WalkEnd {
    int rows = 0;
    int32_t code = 0;
    std::string text;
    // Stays false when a walk was cut off past kRunaway or the asynchronous wait ran out; tests
    // assert it before trusting the other fields.
    bool ended = false;
};

class HostileAgent : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        // The session is created while the temporary directory is current. TearDown destroys the
        // session before switching back.
        std::filesystem::current_path(dir_.Path());
        CreateGlobalSession("");
        DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(switch_.Port())};
        DefaultSettings().Security.Version = 1;
        DefaultSettings().Security.ReadCommunity = SimSwitch::ReadCommunity;
        DefaultSettings().Security.WriteCommunity = SimSwitch::WriteCommunity;
        DefaultSettings().Timeout = 20;
    }
    void TearDown() override {
        OvSNMPSession::DestroyGlobal();
        std::filesystem::current_path(previous_);
    }
    static std::unique_ptr<OvSNMPRequest> Table(bool bulk) {
        auto r = std::make_unique<OvSNMPRequest>();
        r->Walk.BulkWalks = bulk;
        r->List.Assign(OvSNMPVarList(kBandwidthTable, MVT_UMV, 1));
        return r;
    }
    // A normal end returns code 0 with empty text, and an exception is recorded as its code and
    // text. Passing kRunaway returns at once with ended left false.
    static WalkEnd WalkSync(OvSNMPRequest& r) {
        WalkEnd end;
        try {
            for (bool more = r.FetchRow(true); more; more = r.FetchRow(false))
                if (++end.rows > kRunaway) return end;
        } catch (const OvException& e) {
            end.code = e.Code();
            end.text = e.Text();
        }
        end.ended = true;
        return end;
    }
    struct AsyncWalk {
        OvSNMPRequest* request;
        WalkEnd end;
        // A nonzero code or Finished ends the walk. Otherwise the row is counted and the next
        // GetAsync is chained. Past kRunaway the chain stops without setting ended, so WalkAsync
        // waits out its bound.
        static void Row(void* self, OvSNMPError& record, OvSNMPVarList&) {
            auto* w = static_cast<AsyncWalk*>(self);
            if (record.Code != 0 || record.Finished) {
                w->end.code = record.Code;
                w->end.text = record.Text;
                w->end.ended = true;
                return;
            }
            if (++w->end.rows > kRunaway) return;
            w->request->GetAsync(&AsyncWalk::Row, w, false);
        }
    };
    // Bounded: a walk that never ends fails the test instead of hanging it.
    static WalkEnd WalkAsync(OvSNMPRequest& r) {
        AsyncWalk walk{&r, {}};
        r.GetAsync(&AsyncWalk::Row, &walk, true);
        QElapsedTimer clock;
        clock.start();
        // Each pass waits at most 50 ms for events; the loop stops when the walk ends or after
        // 20000 ms.
        while (!walk.end.ended && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return walk.end;
    }
    int Count(const std::string& operation) const {
        int n = 0;
        for (const SimJournalEntry& e : switch_.Journal()) n += e.operation == operation;
        return n;
    }

    SimSwitch switch_;
    TempDir dir_;
    std::filesystem::path previous_;
};

struct Hostility {
    const char* fault;
    int rows;  // rows read before the walk ends
    int32_t code;
    const char* text;
};

const char* const kNotIncreasing = "(VoZIZO++) OID not increasing, the table walk was stopped!";
const char* const kTimedOut = "(SNMPClass) SNMP request timed out!";

TEST_F(HostileAgent, EveryWalkEndsAndSaysWhatHappened) {
    // Each fault string is handed to the switch as it stands; rows is how many rows each of the
    // four walk kinds reads before ending with that code and text.
    const Hostility cases[] = {
        {"cycle " BANDWIDTH ".2 5", 4, -529, kNotIncreasing},
        {"backwards " BANDWIDTH ".3", 2, -529, kNotIncreasing},
        {"nobindings", 0, -411, "(SNMPClass) Invalid Pdu!"},
        {"wrongid", 0, -405, kTimedOut},
        {"truncated", 0, -405, kTimedOut},
        {"garbage", 0, -405, kTimedOut},
    };
    for (const Hostility& c : cases) {
        // Clearing first keeps exactly one fault active per case.
        switch_.ClearFaults();
        switch_.AddFault(c.fault);
        for (bool bulk : {false, true}) {
            for (bool async : {false, true}) {
                auto r = Table(bulk);
                const WalkEnd end = async ? WalkAsync(*r) : WalkSync(*r);
                const std::string label = std::string(c.fault) + (bulk ? " bulk" : "") + (async ? " async" : "");
                ASSERT_TRUE(end.ended) << label;
                EXPECT_EQ(end.rows, c.rows) << label;
                EXPECT_EQ(end.code, c.code) << label;
                EXPECT_EQ(end.text, c.text) << label;
                // Whatever the ending, no request may stay outstanding.
                EXPECT_EQ(r->Pending, 0) << label;
            }
        }
    }
}

// An answer that leaves the bindings out is no success, whichever request
// it answers.
TEST_F(HostileAgent, AResponseWithoutBindingsFailsEveryKindOfRequest) {
    const OvSNMPVarDef kScalars[] = {
        {VENDOR ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE},
        {VENDOR ".11.63.11.2.1.2.7", "IGMP Snooping", SYN_INTEGER, ACC_READWRITE},
        {},
    };
    struct Outcome {
        bool done = false;
        int32_t code = 0;
        std::string text;
        static void Record(void* self, OvSNMPError& record, OvSNMPVarList&) {
            auto* o = static_cast<Outcome*>(self);
            o->done = true;
            o->code = record.Code;
            o->text = record.Text;
        }
    };
    using Send = void (*)(OvSNMPRequest&, Outcome&);
    // Captureless lambdas convert to the Send pointer. The synchronous kinds report by throwing,
    // and the asynchronous kinds through Outcome::Record.
    const std::pair<const char*, Send> requests[] = {
        {"get", [](OvSNMPRequest& r, Outcome&) { r.FetchRow(true); }},
        {"set", [](OvSNMPRequest& r, Outcome&) { r.SetSync(true, "0"); }},
        {"asynchronous get", [](OvSNMPRequest& r, Outcome& o) { r.GetAsync(&Outcome::Record, &o, true); }},
        {"asynchronous set", [](OvSNMPRequest& r, Outcome& o) { r.SetAsync(&Outcome::Record, &o, true, "0"); }},
    };
    switch_.AddFault("nobindings");
    for (const auto& [name, send] : requests) {
        OvSNMPRequest r;
        r.List.Assign(OvSNMPVarList(kScalars, SVT_SV, 0));
        r.List.Item(0).Value = "1";
        Outcome outcome;
        try {
            send(r, outcome);
        } catch (const OvException& e) {
            // A thrown exception counts as done, so the bounded wait below passes at once.
            outcome = {true, e.Code(), e.Text()};
        }
        ASSERT_TRUE(OvBoundedWait::Until([&] { return outcome.done; }, 10000)) << name;
        EXPECT_EQ(outcome.code, -411) << name;
        EXPECT_EQ(outcome.text, "(SNMPClass) Invalid Pdu!") << name;
    }
}

// An agent of its own on 127.0.0.1 that answers every request, once, with
// a datagram the library cannot decode: a PDU of an unknown type.
TEST_F(HostileAgent, AnUndecodableAnswerLeavesNothingOnStderr) {
    // The address is value-initialised, so the port is 0 and the system picks one; getsockname
    // reads back the chosen port for the settings.
    const int agent = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(agent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(agent, reinterpret_cast<sockaddr*>(&address), &length);
    // Reads one request, replies once to its sender with the fixed datagram and exits. It is
    // joined after the walk.
    std::thread answer([agent] {
        const unsigned char undecodable[] = {0x30, 0x0d, 0x02, 0x01, 0x01, 0x04, 0x06, 'p',
                                             'u',  'b',  'l',  'i',  'c',  0x30, 0x00};
        char request[2048];
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        if (recvfrom(agent, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &fromLength) > 0)
            sendto(agent, undecodable, sizeof undecodable, 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    });
    DefaultSettings().Device.Port = ntohs(address.sin_port);
    auto r = Table(false);
    // With no retries only one request goes out, matching the thread's single reply; the walk then
    // ends with -405.
    r->Retries = 0;
    // Only what is printed during the walk is captured.
    testing::internal::CaptureStderr();
    const WalkEnd end = WalkSync(*r);
    const std::string printed = testing::internal::GetCapturedStderr();
    answer.join();
    close(agent);
    EXPECT_EQ(end.code, -405);
    EXPECT_EQ(printed, "");
}

TEST_F(HostileAgent, AnEndlessColumnStopsAtTheRowLimit) {
    switch_.AddFault("endless " BANDWIDTH ".4");
    for (bool bulk : {false, true}) {
        for (bool async : {false, true}) {
            auto r = Table(bulk);
            // The endless fault keeps the column going, so the walk ends exactly at the 300-row
            // limit with -530 on all four walk kinds.
            r->Walk.MaxTableRows = 300;
            const WalkEnd end = async ? WalkAsync(*r) : WalkSync(*r);
            ASSERT_TRUE(end.ended);
            EXPECT_EQ(end.rows, 300);
            EXPECT_EQ(end.code, -530);
            EXPECT_EQ(end.text, "(VoZIZO++) Too many rows, the table walk was stopped!");
        }
    }
}

TEST_F(HostileAgent, HugeValuesAndWrongTypesNeitherStopNorBreakTheWalk) {
    const OvSNMPVarDef kWithText[] = {
        {BANDWIDTH ".1", "Port", SYN_INTEGER, ACC_NOTACCESS},
        {BANDWIDTH ".2", "RX Rate", SYN_DISPLAYSTR, ACC_READONLY},
        {BANDWIDTH ".3", "TX Rate", SYN_INTEGER, ACC_READONLY},
        {},
    };
    // Only instance 3 of column .2 gets the 61440-character value, so the third row carries it and
    // the other rows read normally.
    switch_.AddFault("bigvalue " BANDWIDTH ".2.3 61440");
    for (bool bulk : {false, true}) {
        auto r = std::make_unique<OvSNMPRequest>();
        r->Walk.BulkWalks = bulk;
        r->List.Assign(OvSNMPVarList(kWithText, MVT_UMV, 1));
        ASSERT_TRUE(r->FetchRow(true));
        ASSERT_TRUE(r->FetchRow(false));
        ASSERT_TRUE(r->FetchRow(false));
        EXPECT_EQ(r->List.Item(1).Value.size(), 61440u);
        // Three rows have already been read; the rest must bring the total to kPorts.
        int rows = 3;
        while (r->FetchRow(false)) ++rows;
        EXPECT_EQ(rows, kPorts);
    }
    switch_.ClearFaults();
    switch_.AddFault("wrongtype " BANDWIDTH ".3");
    for (bool bulk : {false, true}) {
        for (bool async : {false, true}) {
            auto r = Table(bulk);
            const WalkEnd end = async ? WalkAsync(*r) : WalkSync(*r);
            ASSERT_TRUE(end.ended);
            // A wrong type only has to end the walk within kPorts rows, and any error must come
            // with a text.
            EXPECT_LE(end.rows, kPorts);
            if (end.code != 0) {
                EXPECT_FALSE(end.text.empty());
            }
        }
    }
}

TEST_F(HostileAgent, AnAgentRefusingBulkIsWalkedWithGetNext) {
    auto reference = Table(false);
    const WalkEnd expected = WalkSync(*reference);
    ASSERT_EQ(expected.rows, kPorts);
    for (const char* refusal : {"nobulk 5", "nobulk 1", "nobulk 0"}) {
        switch_.ClearFaults();
        switch_.AddFault(refusal);
        for (bool async : {false, true}) {
            switch_.ClearJournal();
            auto r = Table(true);
            const WalkEnd end = async ? WalkAsync(*r) : WalkSync(*r);
            EXPECT_EQ(end.rows, kPorts) << refusal;
            EXPECT_EQ(end.code, 0) << refusal;
            // One refused GetBulk per walk, and two for "nobulk 0", as the message says. Then one
            // GetNext per row plus one that finds the end: 28 + 1.
            EXPECT_EQ(Count("GETBULK"), 1 + (std::string(refusal) == "nobulk 0"))
                << refusal << ": one try and its retry";
            EXPECT_EQ(Count("GETNEXT"), kPorts + 1) << refusal;
        }
    }
}

TEST_F(HostileAgent, BulkWalkReadsWhatGetNextReadsInFewerRoundTrips) {
    // The v3 security fields are set in both passes; only Version differs between them.
    for (uint8_t version : {uint8_t{1}, uint8_t{3}}) {
        DefaultSettings().Security.Version = version;
        DefaultSettings().Security.SecurityModel = 3;
        DefaultSettings().Security.SecurityLevel = 3;
        DefaultSettings().Security.SecurityName = SimSwitch::ShaDesUser;
        DefaultSettings().Security.AuthProtocol = 3;
        DefaultSettings().Security.PrivProtocol = 2;
        DefaultSettings().Security.AuthPassword = SimSwitch::ShaPassword;
        DefaultSettings().Security.PrivPassword = SimSwitch::DesPassword;
        auto getNext = Table(false);
        std::vector<std::string> expected;
        // Each row is keyed by the values of items 0 and 2 and the instance of item 4.
        for (bool more = getNext->FetchRow(true); more; more = getNext->FetchRow(false))
            expected.push_back(getNext->List.Item(0).Value + ":" + getNext->List.Item(2).Value + "@" +
                               getNext->List.Item(4).InstanceOid);
        switch_.ClearJournal();
        auto bulk = Table(true);
        std::vector<std::string> rows;
        for (bool more = bulk->FetchRow(true); more; more = bulk->FetchRow(false))
            rows.push_back(bulk->List.Item(0).Value + ":" + bulk->List.Item(2).Value + "@" +
                           bulk->List.Item(4).InstanceOid);
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(Count("GETNEXT"), 0);
        // At most six GetBulks for 28 rows.
        EXPECT_LE(Count("GETBULK"), 6) << "version " << int(version);
    }
}

TEST_F(HostileAgent, ThePumpSleepsWhileNothingIsOutstanding) {
    SnmpEventProcessor& pump = OvSNMPSession::Global()->EventProcessor();
    auto r = Table(true);
    EXPECT_EQ(WalkAsync(*r).rows, kPorts);
    // Once the walk has finished, no timer may remain, and a second of idle event processing must
    // not wake the pump.
    EXPECT_FALSE(pump.TimerPending());
    const int before = pump.WakeUps();
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(pump.WakeUps(), before) << "no wake-up while idle";
    EXPECT_FALSE(pump.TimerPending());

    // An outstanding request wakes it at the library's timeout, not before.
    switch_.SetSilent(true);
    auto silent = Table(false);
    AsyncWalk walk{silent.get(), {}};
    silent->GetAsync(&AsyncWalk::Row, &walk, true);
    // A single outstanding request arms the timer at once.
    EXPECT_TRUE(pump.TimerPending());
    const int sent = pump.WakeUps();
    QElapsedTimer clock;
    clock.start();
    while (!walk.end.ended && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(walk.end.code, -405);
    // While the switch stays silent, the walk must end with -405 after at most three wake-ups.
    EXPECT_LE(pump.WakeUps() - sent, 3) << "the retry and the timeout, not a tick every few milliseconds";
    EXPECT_FALSE(pump.TimerPending());
}

}  // namespace

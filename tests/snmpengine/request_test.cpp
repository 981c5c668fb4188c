/*
 * Unit tests of OvSNMPRequest that use no network. RecordingTransport is built over MemoryAgent,
 * an in-memory object store, and records every PDU the request sends. Each test states what the
 * agent holds and checks the exact PDUs sent and the values decoded into the list. They cover
 * table walks (row by row, empty, columns ending at different rows, SNMPv1 end of view and
 * errors), scalar and single-row reads, selected and row writes with encoded indexes, and settings
 * copied at construction. The asynchronous path is driven by DeliverAll or FailAll on the
 * transport, including a request destroyed while its completion is outstanding.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <memory>

#include "ovexception.h"
#include "ovsnmprequest.h"
#include "recordingtransport.h"

namespace {

// kTableEntry is a table entry; column 2 is read-only, column 3 read-write.
const std::string kTableEntry = "1.3.6.1.4.1.99.1.1";
// The blank-OID index column is never sent; its value is decoded from the instance suffix of the
// fetched columns.
const OvSNMPVarDef kThreeColumns[] = {
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.1.1.2", "A", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.99.1.1.3", "B", SYN_INTEGER, ACC_READWRITE},
    {},
};

class Request : public ::testing::Test {
protected:
    // agent_ is declared before transport_, so it is already constructed when the transport is
    // given it.
    Request() : transport_(agent_) {}
    std::unique_ptr<OvSNMPRequest> Make(const OvSNMPVarDef* table, uint8_t itemType, int keyCount) {
        auto request = std::make_unique<OvSNMPRequest>();
        // The transport is set before anything is sent, so every PDU is recorded.
        request->SetTransport(&transport_);
        request->List.Assign(OvSNMPVarList(table, itemType, keyCount));
        return request;
    }
    // Only valid after at least one send, because back() needs a non-empty Sent.
    const OvPdu& LastSent() const { return transport_.Sent.back(); }

    MemoryAgent agent_;
    RecordingTransport transport_;
};

TEST_F(Request, WalksATableRowByRowThenEndsEveryColumn) {
    agent_.Put(kTableEntry + ".2.1", 5);
    agent_.Put(kTableEntry + ".3.1", 7);
    // This object lies after the table, so a get-next past row 1 leaves the table instead of
    // finding nothing.
    agent_.Put("1.3.6.1.4.1.99.2.0", 1);  // beyond the table
    auto r = Make(kThreeColumns, MVT_FMV, 1);

    EXPECT_TRUE(r->FetchRow(true));
    EXPECT_EQ(LastSent().Type, OvPdu::Kind::GetNext);
    // The first get-next uses the bare column OIDs of the two readable columns; the index column
    // is not sent.
    EXPECT_EQ(Oids(LastSent()), (std::vector<std::string>{kTableEntry + ".2", kTableEntry + ".3"}));
    EXPECT_EQ(r->List.Item(1).Value, "5");
    EXPECT_EQ(r->List.Item(1).InstanceOid, kTableEntry + ".2.1");
    EXPECT_EQ(r->List.Item(2).Value, "7");
    EXPECT_EQ(r->List.Item(2).InstanceOid, kTableEntry + ".3.1");
    EXPECT_EQ(r->List.Item(0).Value, "1");
    // The index instance is its blank OID plus the row suffix .1.
    EXPECT_EQ(r->List.Item(0).InstanceOid, " .1");

    EXPECT_FALSE(r->FetchRow(false));
    // The second get-next starts from the last instances; both answers fall outside their columns,
    // so they read "(NOTDONE)" while keeping the old instance.
    EXPECT_EQ(Oids(LastSent()), (std::vector<std::string>{kTableEntry + ".2.1", kTableEntry + ".3.1"}));
    EXPECT_EQ(r->List.Item(1).Value, "(NOTDONE)");
    EXPECT_EQ(r->List.Item(2).Value, "(NOTDONE)");
    EXPECT_EQ(r->List.Item(1).InstanceOid, kTableEntry + ".2.1");

    r->List.Item(0).Value = "2";
    r->List.Item(2).Value = "9";
    // Only B is writable, so the SET has one varbind at instance .3.2 built from index 2, sent as
    // Integer32 9.
    EXPECT_FALSE(r->SetSync(false, ""));
    ASSERT_EQ(LastSent().Type, OvPdu::Kind::Set);
    ASSERT_EQ(LastSent().Vbs.size(), 1u);
    EXPECT_EQ(LastSent().Vbs[0].Oid, kTableEntry + ".3.2");
    EXPECT_EQ(LastSent().Vbs[0].Syntax, OvVb::Integer32);
    EXPECT_EQ(LastSent().Vbs[0].Integer, 9);
}

TEST_F(Request, EmptyTableEndsAtTheFirstRead) {
    agent_.Put("1.3.6.1.4.1.99.2.0", 1);
    auto r = Make(kThreeColumns, MVT_UMV, 1);
    // The first get-next already lands past both columns, so the walk yields no row.
    EXPECT_FALSE(r->FetchRow(true));
    EXPECT_EQ(r->List.Item(1).Value, "(NOTDONE)");
    EXPECT_EQ(r->List.Item(2).Value, "(NOTDONE)");
}

TEST_F(Request, Version1EndOfViewEndsTheWalkWithoutError) {
    // With an SNMPv1 agent, running past the last object ends the walk without an exception, and
    // the last row's values stay in the list.
    agent_.Version1 = true;
    agent_.Put(kTableEntry + ".2.1", 5);
    agent_.Put(kTableEntry + ".3.1", 7);
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    ASSERT_TRUE(r->FetchRow(true));
    // The next read runs past the last object of the agent.
    EXPECT_FALSE(r->FetchRow(false));
    EXPECT_EQ(r->List.Item(2).Value, "7");
}

TEST_F(Request, Version1NoSuchNameInTheMiddleIsAnError) {
    agent_.Version1 = true;
    // An empty SNMPv1 agent answers the first get-next with an error, which FetchRow raises as
    // -102.
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    try {
        r->FetchRow(true);
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -102);
        EXPECT_EQ(e.Text(), "(SNMP) Variable does not exist!");
    }
}

TEST_F(Request, ColumnsEndingAtDifferentRowsGoOnUntilAllEnd) {
    agent_.Put(kTableEntry + ".2.1", 10);
    agent_.Put(kTableEntry + ".3.1", 11);
    agent_.Put(kTableEntry + ".3.2", 21);
    agent_.Put(kTableEntry + ".3.3", 31);
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    // Column A ends after row 1 while B goes on to row 3; the walk continues until both columns
    // have ended.
    ASSERT_TRUE(r->FetchRow(true));
    ASSERT_TRUE(r->FetchRow(false));
    EXPECT_EQ(r->List.Item(1).Value, "(NOTDONE)");
    EXPECT_EQ(r->List.Item(2).Value, "21");
    // In row 2 A reads "(NOTDONE)", so the index comes from B's instance .3.2.
    EXPECT_EQ(r->List.Item(0).Value, "2") << "the row is named by the column still inside itself";
    ASSERT_TRUE(r->FetchRow(false));
    EXPECT_EQ(r->List.Item(2).Value, "31");
    EXPECT_EQ(r->List.Item(0).Value, "3");
    EXPECT_FALSE(r->FetchRow(false));
}

TEST_F(Request, ColumnWalkDoesNotRunIntoColumnTen) {
    const OvSNMPVarDef table[] = {
        {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.4.1.99.1.1.1", "One", SYN_INTEGER, ACC_READONLY},
        {},
    };
    agent_.Put(kTableEntry + ".1.7", 1);
    agent_.Put(kTableEntry + ".10.7", 2);
    auto r = Make(table, MVT_UMV, 1);
    ASSERT_TRUE(r->FetchRow(true));
    EXPECT_FALSE(r->FetchRow(false));
}

TEST_F(Request, ScalarGroupIsOneGetAtInstanceZero) {
    const OvSNMPVarDef table[] = {
        {"1.3.6.1.4.1.99.5.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
        {"1.3.6.1.4.1.99.5.2", "Secret", SYN_DISPLAYSTR, ACC_WRITEONLY},
        {"1.3.6.1.4.1.99.5.3", "Mode", SYN_INTEGER, ACC_READONLY},
        {},
    };
    agent_.PutText("1.3.6.1.4.1.99.5.1.0", "switch-1");
    agent_.Put("1.3.6.1.4.1.99.5.3.0", 3);
    // The write-only Secret is left out of the GET, and each scalar is read at instance .0.
    auto r = Make(table, SVT_SV, 0);
    EXPECT_FALSE(r->FetchRow(true));
    EXPECT_EQ(LastSent().Type, OvPdu::Kind::Get);
    EXPECT_EQ(Oids(LastSent()), (std::vector<std::string>{"1.3.6.1.4.1.99.5.1.0", "1.3.6.1.4.1.99.5.3.0"}));
    EXPECT_EQ(r->List.Item(0).Value, "switch-1");
    EXPECT_EQ(r->List.Item(2).Value, "3");
    try {
        // A scalar group has no next row, so FetchRow(false) raises -510.
        r->FetchRow(false);
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -510);
    }
}

TEST_F(Request, SingleRowListUsesItsInstanceOrTheBareOids) {
    const OvSNMPVarDef table[] = {{"1.3.6.1.4.1.99.6.1", "X", SYN_INTEGER, ACC_READONLY}, {}};
    // With no Instance set, the bare OIDs are sent in a GET; setting Instance "4.2" appends it,
    // and UseGetNext switches to a GetNext.
    auto r = Make(table, MVT_SV, 0);
    r->FetchRow(true);
    EXPECT_EQ(Oids(LastSent()), std::vector<std::string>{"1.3.6.1.4.1.99.6.1"});
    EXPECT_EQ(LastSent().Type, OvPdu::Kind::Get);
    r->List.Instance = "4.2";
    r->UseGetNext = true;
    r->FetchRow(true);
    EXPECT_EQ(Oids(LastSent()), std::vector<std::string>{"1.3.6.1.4.1.99.6.1.4.2"});
    EXPECT_EQ(LastSent().Type, OvPdu::Kind::GetNext);
}

TEST_F(Request, SelectionWritesOnlyItsVariablesAndRestoresTheList) {
    const OvSNMPVarDef table[] = {
        {"1.3.6.1.4.1.99.7.1", "A", SYN_INTEGER, ACC_READWRITE},
        {"1.3.6.1.4.1.99.7.2", "B", SYN_INTEGER, ACC_READWRITE},
        {"1.3.6.1.4.1.99.7.3", "C", SYN_INTEGER, ACC_READWRITE},
        {},
    };
    auto r = Make(table, SVT_SV, 0);
    for (int i = 0; i < 3; ++i) r->List.Item(i).Value = std::to_string(i + 1);
    // Selection "1" sends only B at instance .0, with value 2.
    r->SetSync(false, "1");
    ASSERT_EQ(LastSent().Vbs.size(), 1u);
    EXPECT_EQ(LastSent().Vbs[0].Oid, "1.3.6.1.4.1.99.7.2.0");
    EXPECT_EQ(LastSent().Vbs[0].Integer, 2);
    // Values and Access of every item are the same after the write as before it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->List.Item(i).Value, std::to_string(i + 1));
        EXPECT_EQ(r->List.Item(i).Access, ACC_READWRITE);
    }

    // ValueAt is indexed by position in the selection: "2,0" gives item 2 "30" and item 0 "10".
    // The varbinds still go in list order, item 0 first, and the list's own values are untouched.
    struct Source : OvSNMPValueSource {
        std::string ValueAt(int position) const override { return position == 0 ? "30" : "10"; }
    } source;
    r->SetSync(false, "2,0", &source);
    ASSERT_EQ(LastSent().Vbs.size(), 2u);
    EXPECT_EQ(LastSent().Vbs[0].Oid, "1.3.6.1.4.1.99.7.1.0");
    EXPECT_EQ(LastSent().Vbs[0].Integer, 10);
    EXPECT_EQ(LastSent().Vbs[1].Integer, 30);
    EXPECT_EQ(r->List.Item(0).Value, "1");
}

TEST_F(Request, FailedWriteRaisesWithTheListRestored) {
    const OvSNMPVarDef table[] = {{"1.3.6.1.4.1.99.7.1", "A", SYN_INTEGER, ACC_READWRITE},
                                  {"1.3.6.1.4.1.99.7.2", "B", SYN_INTEGER, ACC_READWRITE},
                                  {}};
    auto r = Make(table, SVT_SV, 0);
    r->List.Item(0).Value = "1";
    // The forced error status 17 is raised as -117, and the list must be restored even on that
    // path.
    transport_.ForcedStatus = 17;
    try {
        r->SetSync(false, "1");
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -117);
    }
    EXPECT_EQ(r->List.Item(0).Access, ACC_READWRITE);
    EXPECT_EQ(r->List.Item(0).Value, "1");
}

TEST_F(Request, RowWriteUsesTheEncodedIndexOfEveryKey) {
    const OvSNMPVarDef table[] = {
        {"1.3.6.1.4.1.99.8.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
        {"1.3.6.1.4.1.99.8.1.2", "Port", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.4.1.99.8.1.3", "Status", SYN_INTEGER, ACC_READWRITE},
        {},
    };
    auto r = Make(table, MVT_UMV, 2);
    r->List.Item(0).Value = "ab";
    r->List.Item(1).Value = "7";
    r->List.Item(2).Value = "4";
    r->SetSync(false, "");
    ASSERT_EQ(LastSent().Vbs.size(), 1u);
    // "ab" is not implied, so it is encoded as length 2 followed by its character codes 97 and 98,
    // then Port 7.
    EXPECT_EQ(LastSent().Vbs[0].Oid, "1.3.6.1.4.1.99.8.1.3.2.97.98.7");
}

TEST_F(Request, ShortSuffixAndBadItemTypeRaise) {
    const OvSNMPVarDef twoKeys[] = {
        {" ", "K1", SYN_INTEGER, ACC_NOTACCESS},
        {" ", "K2", SYN_INTEGER, ACC_NOTACCESS},
        {"1.3.6.1.4.1.99.1.1.3", "B", SYN_INTEGER, ACC_READONLY},
        {},
    };
    agent_.Put(kTableEntry + ".3.1", 1);
    // Two keys are declared, but instance .3.1 leaves only one sub-identifier after the column, so
    // decoding raises -514.
    auto r = Make(twoKeys, MVT_FMV, 2);
    try {
        r->FetchRow(true);
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -514);
        EXPECT_EQ(e.Text(), "(VoZIZO++) Bad key count of SNMP variable list!");
    }
    // Item type 7 is not one the request accepts, so the first read raises -515.
    auto bad = Make(kThreeColumns, 7, 1);
    try {
        bad->FetchRow(true);
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -515);
    }
}

// Defaults are reset at both ends so other tests never see these values; 1, 100 and true are the
// reset defaults.
TEST_F(Request, SettingsAreCopiedAtConstruction) {
    ResetDefaultSettings();
    DefaultSettings().Device.Address = "127.0.0.2";
    OvSNMPRequest r;
    DefaultSettings().Device.Address = "10.0.0.1";
    EXPECT_EQ(r.Device.Address, "127.0.0.2");
    EXPECT_EQ(r.Retries, 1);
    EXPECT_EQ(r.Timeout, 100);
    EXPECT_TRUE(r.Alive);
    ResetDefaultSettings();
}

// ---- Completions ----

struct Completed {
    std::vector<OvSNMPError> records;
    std::vector<std::string> values;
    // Keeps every completion record and the value of item 2 (column B), or an empty string when
    // the list is shorter.
    static void Record(void* self, OvSNMPError& record, OvSNMPVarList& list) {
        auto* c = static_cast<Completed*>(self);
        c->records.push_back(record);
        c->values.push_back(list.Count() > 2 ? list.Item(2).Value : std::string());
    }
};

TEST_F(Request, AsynchronousWalkReportsEachRowAndFinishes) {
    agent_.Put(kTableEntry + ".2.1", 5);
    agent_.Put(kTableEntry + ".3.1", 7);
    agent_.Put(kTableEntry + ".2.2", 6);
    agent_.Put(kTableEntry + ".3.2", 8);
    agent_.Put("1.3.6.1.4.1.99.2.0", 1);
    ResetDefaultSettings();
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    Completed c;
    r->GetAsync(&Completed::Record, &c, true);
    // One request is outstanding until the transport delivers it.
    EXPECT_EQ(r->Pending, 1);
    // DeliverAll returns how many answers it delivered; each unfinished completion queues the next
    // row, so the loop ends when nothing more is sent.
    while (transport_.DeliverAll() > 0)
        if (!c.records.back().Finished) r->GetAsync(&Completed::Record, &c, false);
    // Two rows arrive and then a third completion marks Finished with code 0 and text "Ok".
    ASSERT_EQ(c.records.size(), 3u);
    EXPECT_FALSE(c.records[0].Finished);
    EXPECT_EQ(c.values[0], "7");
    EXPECT_EQ(c.values[1], "8");
    EXPECT_TRUE(c.records[2].Finished);
    EXPECT_EQ(c.records[2].Code, 0);
    EXPECT_EQ(c.records[2].Text, "Ok");
    EXPECT_EQ(c.records[0].AgentAddress, "127.0.0.1");
    EXPECT_EQ(c.records[0].AgentPort, 161);
    EXPECT_EQ(r->Pending, 0);
}

TEST_F(Request, TimeoutAndClosingSessionReachTheCompletionAsTheyShould) {
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    Completed c;
    r->GetAsync(&Completed::Record, &c, true);
    // A transport failure of -5 reaches the completion as -405 with Finished set.
    transport_.FailAll(-5);
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_EQ(c.records[0].Code, -405);
    EXPECT_TRUE(c.records[0].Finished);
    r->GetAsync(&Completed::Record, &c, true);
    transport_.FailAll(-8);
    EXPECT_EQ(c.records.size(), 1u) << "a closing session is only counted off";
    EXPECT_EQ(r->Pending, 0);
}

TEST_F(Request, NothingIsSentWhileNotAlive) {
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    // With Alive false, neither the synchronous nor the asynchronous calls send anything, and the
    // synchronous ones return false.
    r->Alive = false;
    Completed c;
    r->GetAsync(&Completed::Record, &c, true);
    r->SetAsync(&Completed::Record, &c, false, "");
    EXPECT_FALSE(r->FetchRow(true));
    EXPECT_FALSE(r->SetSync(false, ""));
    EXPECT_TRUE(transport_.Sent.empty());
}

TEST_F(Request, DestructorWaitsForTheOutstandingCompletion) {
    agent_.Put(kTableEntry + ".2.1", 5);
    agent_.Put(kTableEntry + ".3.1", 7);
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    Completed c;
    r->GetAsync(&Completed::Record, &c, true);
    // The timer can only fire while r.reset() is waiting, so the destructor must process events.
    // The answer arrives within its wait, so nothing is cancelled.
    QTimer::singleShot(30, [&] { transport_.DeliverAll(); });
    r.reset();
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_TRUE(transport_.Cancelled.empty());
}

TEST_F(Request, CompletionNeverReachesADestroyedRequest) {
    auto r = Make(kThreeColumns, MVT_FMV, 1);
    Completed c;
    r->GetAsync(&Completed::Record, &c, true);
    // With no answer ever delivered, the destructor cancels the request, and the completion is
    // never called afterwards.
    r.reset();  // waits its 6 s, then detaches
    EXPECT_EQ(transport_.Cancelled.size(), 1u);
    EXPECT_EQ(transport_.DeliverAll(), 0);
    EXPECT_TRUE(c.records.empty());
}

TEST_F(Request, CompletionMayDestroyItsRequest) {
    agent_.Put(kTableEntry + ".2.1", 5);
    agent_.Put(kTableEntry + ".3.1", 7);
    struct Owner {
        std::unique_ptr<OvSNMPRequest> request;
        bool called = false;
        static void Done(void* self, OvSNMPError&, OvSNMPVarList&) {
            auto* o = static_cast<Owner*>(self);
            o->called = true;
            // The completion destroys its own request, so the request must not touch itself after
            // calling the completion.
            o->request.reset();
        }
    } owner;
    owner.request = Make(kThreeColumns, MVT_FMV, 1);
    owner.request->GetAsync(&Owner::Done, &owner, true);
    transport_.DeliverAll();
    EXPECT_TRUE(owner.called);
    EXPECT_EQ(owner.request, nullptr);
}

}  // namespace

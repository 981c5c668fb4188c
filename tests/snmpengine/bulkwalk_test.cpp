/*
 * Checks that a table walk using GetBulk reads the same rows as one using GetNext, both
 * synchronously and asynchronously. BulkTransport wraps an in-memory agent. Synchronous sends are
 * answered at once, while asynchronous sends and posted responses wait in a queue that only Run
 * serves. Run also serves whatever the completions queue meanwhile. GetBulk is answered as
 * repeated get-nexts, and three public switches make it fail with a status, go unanswered, or
 * strip the bindings from other answers. The fixture builds requests over kTable, records each row
 * as a snapshot string and compares whole walks. Sent is cleared between phases so that counts
 * cover one phase.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "ovexception.h"
#include "ovsnmprequest.h"
#include "recordingtransport.h"

namespace {

// A table of three readable columns under T, an integer index.
const std::string T = "1.3.6.1.4.1.99.1.1";
// The empty last entry ends the list. Columns 2 to 4 are the ones PutRow fills; the first entry is
// the index, with a blank OID and no access.
const OvSNMPVarDef kTable[] = {
    {" ", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.1.1.2", "A", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.99.1.1.3", "B", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.99.1.1.4", "C", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};

// An SNMPv2c agent in memory that also answers GetBulk (as repeated
// get-nexts, the way RFC 3416 defines it) and can be made to misbehave.
class BulkTransport : public OvSNMPTransport {
public:
    explicit BulkTransport(MemoryAgent& agent) : agent_(agent) {}

    // The request is copied into Sent first, because Answer then rewrites the same PDU into the
    // response.
    int32_t SendSync(const OvSNMPTarget&, OvPdu& pdu) override {
        Sent.push_back(pdu);
        return Answer(pdu);
    }
    // Returns 0 without answering: the completion runs only inside Run, never inside this call.
    // Ids start at 1 and grow by one per send or post.
    int32_t SendAsync(const OvSNMPTarget&, const OvPdu& pdu, Completion completion, RequestId& id) override {
        Sent.push_back(pdu);
        id = next_++;
        queue_.push_back({id, pdu, std::move(completion), std::nullopt});
        return 0;
    }
    // Queues a ready response with an empty request, which Run delivers with status 0 without
    // asking the agent. Posted lets tests see that rows read ahead came back through the
    // transport.
    void Post(const OvPdu& response, Completion completion, RequestId& id) override {
        id = next_++;
        ++Posted;
        queue_.push_back({id, {}, std::move(completion), response});
    }
    // Only marks the id; Run drops the item when it reaches it, and its completion never runs.
    void Cancel(RequestId id) override { cancelled_.insert(id); }
    // Answers everything queued, and what the completions queue meanwhile.
    void Run() {
        // The emptiness test is repeated on every pass, so sends queued by a completion (the async
        // walk's next GetAsync) are served in the same Run.
        while (!queue_.empty()) {
            // The item is moved out and popped before its completion runs, so the completion can
            // push new items freely.
            Item item = std::move(queue_.front());
            queue_.pop_front();
            if (cancelled_.count(item.id)) continue;
            if (item.posted) {
                item.completion(0, &*item.posted);
                continue;
            }
            const int32_t status = Answer(item.pdu);
            // A silent GetBulk reaches the completion as -5 with no PDU; the refusal test labels
            // this case "timeout".
            if (status == kSilent)
                item.completion(-5, nullptr);
            else
                item.completion(status, &item.pdu);
        }
    }
    // Counts the requests recorded in Sent by their kind, not the responses.
    int Count(OvPdu::Kind kind) const {
        int n = 0;
        for (const OvPdu& p : Sent) n += p.Type == kind;
        return n;
    }

    // Every request in send order, both synchronous and asynchronous; posted responses are not
    // added.
    std::vector<OvPdu> Sent;
    int Posted = 0;
    int32_t BulkStatus = 0;     // an error status every GetBulk gets
    bool BulkSilent = false;    // GetBulk goes unanswered
    bool DropBindings = false;  // responses without bindings

private:
    // Only Answer returns this value. SendSync passes it straight back, with the PDU left as sent,
    // and Run turns it into a completion with no PDU.
    static constexpr int32_t kSilent = -5;
    // When posted holds a value it is a ready response, and pdu is empty. Otherwise pdu is the
    // request to answer.
    struct Item {
        RequestId id;
        OvPdu pdu;
        Completion completion;
        std::optional<OvPdu> posted;
    };

    // Rewrites pdu in place into the answer. The GetBulk switches are checked in order: silence
    // first, then a forced status, which turns the PDU into a Response but keeps the request's
    // bindings. DropBindings applies only to answers from the agent, never to GetBulk.
    int32_t Answer(OvPdu& pdu) {
        if (pdu.Type == OvPdu::Kind::GetBulk) {
            if (BulkSilent) return kSilent;
            if (BulkStatus) {
                pdu.ErrorStatus = BulkStatus;
                pdu.Type = OvPdu::Kind::Response;
                return BulkStatus;
            }
            return AnswerBulk(pdu);
        }
        OvPdu response;
        const int32_t status = agent_.Answer(pdu, response);
        if (DropBindings) response.Vbs.clear();
        pdu = response;
        return status;
    }
    // Each repetition asks the agent for the get-next of the bindings the previous repetition
    // returned, and appends the answer. With MaxRepetitions 3 and three columns starting before
    // row 1, the answer holds nine bindings: rows 1, 2 and 3, each in column order. The agent's
    // status is ignored, and zero repetitions give an empty Response.
    int32_t AnswerBulk(OvPdu& pdu) {
        OvPdu step = pdu;
        step.Type = OvPdu::Kind::GetNext;
        OvPdu response;
        response.Type = OvPdu::Kind::Response;
        for (int r = 0; r < pdu.MaxRepetitions; ++r) {
            OvPdu answer;
            agent_.Answer(step, answer);
            response.Vbs.insert(response.Vbs.end(), answer.Vbs.begin(), answer.Vbs.end());
            // The next step continues from where this one ended, column by column.
            step.Vbs = answer.Vbs;
        }
        pdu = response;
        return 0;
    }

    MemoryAgent& agent_;
    std::deque<Item> queue_;
    std::set<RequestId> cancelled_;
    RequestId next_ = 1;
};

// What a walk showed: each row's values and instances, then the end.
using Rows = std::vector<std::string>;

// Joins "value@instance " for every item, trailing space included, so two snapshots compare equal
// only if every value and instance matches.
std::string Snapshot(const OvSNMPVarList& list) {
    std::string row;
    for (int i = 0; i < list.Count(); ++i) row += list.Item(i).Value + "@" + list.Item(i).InstanceOid + " ";
    return row;
}

class BulkWalk : public ::testing::Test {
protected:
    BulkWalk() : transport_(agent_) {}

    // Version defaults to 1. bulk only sets Walk.BulkWalks; whether GetBulk is sent is for the
    // request to decide.
    std::unique_ptr<OvSNMPRequest> Make(bool bulk, uint8_t version = 1) {
        auto r = std::make_unique<OvSNMPRequest>();
        r->SetTransport(&transport_);
        r->Security.Version = version;
        r->Walk.BulkWalks = bulk;
        r->List.Assign(OvSNMPVarList(kTable, MVT_UMV, 1));
        return r;
    }
    // FetchRow(true) starts the walk and FetchRow(false) continues it. The list as it stands after
    // the last row is also recorded, prefixed with "end ", so that walks must agree on what they
    // leave behind.
    Rows WalkSync(OvSNMPRequest& r) {
        Rows rows;
        for (bool more = r.FetchRow(true); more; more = r.FetchRow(false)) rows.push_back(Snapshot(r.List));
        rows.push_back("end " + Snapshot(r.List));
        return rows;
    }
    struct AsyncWalk {
        OvSNMPRequest* request;
        Rows rows;
        std::vector<int32_t> codes;
        // Records every code. On Finished it records the end snapshot and stops. Otherwise it asks
        // for the next row from inside the completion, which the transport queues for Run.
        static void Row(void* self, OvSNMPError& record, OvSNMPVarList& list) {
            auto* w = static_cast<AsyncWalk*>(self);
            w->codes.push_back(record.Code);
            if (record.Finished) {
                w->rows.push_back("end " + Snapshot(list));
                return;
            }
            w->rows.push_back(Snapshot(list));
            w->request->GetAsync(&AsyncWalk::Row, w, false);
        }
    };
    // Only the first request is sent here; Run then drives the whole walk, because every send goes
    // through the queue.
    Rows WalkAsync(OvSNMPRequest& r, std::vector<int32_t>* codes = nullptr) {
        AsyncWalk walk{&r, {}, {}};
        r.GetAsync(&AsyncWalk::Row, &walk, true);
        transport_.Run();
        if (codes) *codes = walk.codes;
        return walk.rows;
    }
    // Both walks, each with and without bulk, must show the same.
    void ExpectSameAsGetNext(const std::string& label) {
        // The reference is a synchronous get-next walk. Sent is cleared after it, so the GetNext
        // count below covers only the synchronous bulk walk.
        const Rows expected = WalkSync(*Make(false));
        transport_.Sent.clear();
        EXPECT_EQ(WalkSync(*Make(true)), expected) << label;
        EXPECT_EQ(transport_.Count(OvPdu::Kind::GetNext), 0) << label;
        EXPECT_EQ(WalkAsync(*Make(true)), expected) << label << " (asynchronous)";
        EXPECT_EQ(WalkAsync(*Make(false)), expected) << label << " (asynchronous get-next)";
    }
    // Column 4 gets the text "row N"; the others get index * 10 + column, so row 3 of column 2
    // holds 32.
    void PutRow(int index, const std::set<int>& columns) {
        for (int c : columns) {
            if (c == 4)
                agent_.PutText(T + ".4." + std::to_string(index), "row " + std::to_string(index));
            else
                agent_.Put(T + "." + std::to_string(c) + "." + std::to_string(index), index * 10 + c);
        }
    }

    MemoryAgent agent_;
    BulkTransport transport_;
};

TEST_F(BulkWalk, TablesOfEveryLengthAroundTheBulkBoundariesReadAsWithGetNext) {
    // Lengths on both sides of the rows one GetBulk brings (its first guess and
    // what it measures later), with an object after the table and without.
    for (int rows = 0; rows <= 60; ++rows) {
        // Assigning replaces the agent's contents, not the object, so the reference held by
        // transport_ stays valid.
        agent_ = MemoryAgent{};
        for (int i = 1; i <= rows; ++i) PutRow(i, {2, 3, 4});
        // Odd lengths put an object after the table, so the walk runs past the table's end into
        // another object.
        if (rows % 2) agent_.Put("1.3.6.1.4.1.99.2.0", 1);
        ExpectSameAsGetNext(std::to_string(rows) + " rows");
    }
}

TEST_F(BulkWalk, ColumnsEndingAtDifferentRowsAndSparseColumnsReadAsWithGetNext) {
    // The three columns end after 40, 4 and 23 rows, so later GetBulk answers mix table rows with
    // data beyond a column.
    for (int i = 1; i <= 40; ++i) PutRow(i, {2});
    for (int i = 1; i <= 4; ++i) PutRow(i, {3});
    for (int i = 1; i <= 23; ++i) PutRow(i, {4});
    agent_.Put("1.3.6.1.4.1.99.2.0", 1);
    ExpectSameAsGetNext("columns of 40, 4 and 23 rows");

    agent_ = MemoryAgent{};
    for (int i = 1; i <= 30; ++i) PutRow(i, {2});
    for (int i : {2, 5, 9, 29}) PutRow(i, {3});
    for (int i : {1, 30}) PutRow(i, {4});
    ExpectSameAsGetNext("sparse columns");
}

TEST_F(BulkWalk, ManyRowsTakeFewRoundTrips) {
    for (int i = 1; i <= 200; ++i) PutRow(i, {2, 3, 4});
    auto r = Make(true);
    // 200 rows plus the end entry.
    EXPECT_EQ(WalkSync(*r).size(), 201u);
    EXPECT_EQ(transport_.Count(OvPdu::Kind::GetNext), 0);
    // Each GetBulk must bring back about ten rows or more on average.
    EXPECT_LE(transport_.Count(OvPdu::Kind::GetBulk), 20);
    for (const OvPdu& p : transport_.Sent) {
        EXPECT_GE(p.MaxRepetitions, 1);
        // Every recorded request is a GetBulk here, since no GetNext was sent.
        EXPECT_LE(p.MaxRepetitions, OvBulkWalk::MaxRepetitionsLimit);
        EXPECT_EQ(p.NonRepeaters, 0);
    }
}

TEST_F(BulkWalk, Version1AndTheSettingOffWalkWithGetNext) {
    for (int i = 1; i <= 5; ++i) PutRow(i, {2, 3, 4});
    WalkSync(*Make(true, 0));
    WalkAsync(*Make(false, 1));
    WalkSync(*Make(true, 2));
    EXPECT_EQ(transport_.Count(OvPdu::Kind::GetBulk), 0);
    // Each of the three walks reads five rows and needs one more get-next to find the end: 3 × (5
    // + 1) = 18. Versions 0 and 2 with bulk on, and version 1 with bulk off, all send GetNext.
    EXPECT_EQ(transport_.Count(OvPdu::Kind::GetNext), 18);
}

TEST_F(BulkWalk, AnAgentRefusingBulkIsWalkedWithGetNextForTheRestOfTheWalk) {
    for (int i = 1; i <= 12; ++i) PutRow(i, {2, 3, 4});
    const Rows expected = WalkSync(*Make(false));
    struct Refusal {
        const char* label;
        int32_t status;
        bool silent;
    };
    // Status 1 and 5 go out as the GetBulk error status; silent leaves GetBulk unanswered.
    for (const Refusal& refusal :
         {Refusal{"tooBig", 1, false}, Refusal{"genErr", 5, false}, Refusal{"timeout", 0, true}}) {
        transport_.BulkStatus = refusal.status;
        transport_.BulkSilent = refusal.silent;
        transport_.Sent.clear();
        EXPECT_EQ(WalkSync(*Make(true)), expected) << refusal.label;
        EXPECT_EQ(WalkAsync(*Make(true)), expected) << refusal.label;
        // One refused GetBulk per walk (one synchronous, one asynchronous), then GetNext only: 2 ×
        // (12 + 1) = 26 get-nexts.
        EXPECT_EQ(transport_.Count(OvPdu::Kind::GetBulk), 2) << refusal.label << ": one per walk";
        EXPECT_EQ(transport_.Count(OvPdu::Kind::GetNext), 26) << refusal.label;
    }
}

TEST_F(BulkWalk, RowsReadAheadReachTheCompletionThroughTheTransportNeverInsideTheCall) {
    for (int i = 1; i <= 6; ++i) PutRow(i, {2, 3, 4});
    auto r = Make(true);
    AsyncWalk walk{r.get(), {}, {}};
    r->GetAsync(&AsyncWalk::Row, &walk, true);
    // No row arrives inside GetAsync itself: the request is only queued and counted in Pending.
    EXPECT_TRUE(walk.rows.empty());
    EXPECT_EQ(r->Pending, 1);
    transport_.Run();
    EXPECT_EQ(walk.rows.size(), 7u);
    // At least one row read ahead by a GetBulk was handed back through Post rather than straight
    // to the callback.
    EXPECT_GT(transport_.Posted, 0);
    EXPECT_EQ(r->Pending, 0);
}

TEST_F(BulkWalk, AWalkPastTheRowLimitEndsWithItsText) {
    for (int i = 1; i <= 30; ++i) PutRow(i, {2, 3, 4});
    for (bool bulk : {false, true}) {
        auto r = Make(bulk);
        // With 30 rows and a limit of 25, the synchronous walk reads 25 rows and then throws -530
        // with the text below.
        r->Walk.MaxTableRows = 25;
        int rows = 0;
        try {
            for (bool more = r->FetchRow(true); more; more = r->FetchRow(false)) ++rows;
            ADD_FAILURE() << "no exception";
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), -530);
            EXPECT_EQ(e.Text(), "(VoZIZO++) Too many rows, the table walk was stopped!");
        }
        EXPECT_EQ(rows, 25);
        std::vector<int32_t> codes;
        auto a = Make(bulk);
        a->Walk.MaxTableRows = 25;
        // The asynchronous walk yields 25 row snapshots and one end entry, whose code is -530.
        EXPECT_EQ(WalkAsync(*a, &codes).size(), 26u);
        EXPECT_EQ(codes.back(), -530);
    }
}

TEST_F(BulkWalk, AResponseWithoutBindingsIsAFailure) {
    PutRow(1, {2, 3, 4});
    // Only answers from the agent lose their bindings, so these requests use GetNext and Get.
    transport_.DropBindings = true;
    for (uint8_t version : {uint8_t{0}, uint8_t{1}}) {
        auto r = Make(false, version);
        try {
            r->FetchRow(true);
            ADD_FAILURE() << "no exception";
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), -411);
            EXPECT_EQ(e.Text(), "(SNMPClass) Invalid Pdu!");
        }
        std::vector<int32_t> codes;
        // The asynchronous walk ends on its first answer, with a single -411.
        EXPECT_EQ(WalkAsync(*r, &codes).size(), 1u);
        EXPECT_EQ(codes, std::vector<int32_t>{-411});
        // After values are filled in, a set through the same binding-less answers must also throw.
        r->List.Item(2).Value = "4";
        r->List.Item(0).Value = "1";
        EXPECT_THROW(r->SetSync(false, "2"), OvException);
    }
}

}  // namespace

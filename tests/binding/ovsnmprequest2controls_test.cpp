/*
 * Exercises the OvSNMPRequest2Controls base through ProbeBinding, which logs each hook the base
 * calls so that the order of BeforeGet, ShowValues, CollectValues and the After hooks can be
 * compared with an expected list. The BindingBase fixture answers from an in-memory agent, through
 * a transport that keeps sent requests until DeliverAll hands back their responses. Asynchronous
 * walks therefore advance one response at a time under the test's control. Status lines go to a
 * plain-text memo, a status bar, a panel, or a message box when no target is set. BindingOnSwitch
 * repeats walks, sets and teardown against a simulated switch reached over UDP.
 */
#include <gtest/gtest.h>

#include "messageboxrecorder.h"
#include "ovexception.h"
#include "ovmessagetables.h"
#include "ovsnmprequest2controls.h"
#include "ovvendor.h"
#include "recordingtransport.h"
#include "simsessiontest.h"
#include "statusbar.h"
#include "statuspanel.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture stores .1.0 and .2.0 under this group, which are the instances of Mode and Name in
// kScalars.
const std::string kScalarGroup = "1.3.6.1.4.1.99.2";   // scalar group
const std::string kTableEntry = "1.3.6.1.4.1.99.1.1";  // table entry

// Name comes before Mode here, so a scalar Get shows "core|3" even though Mode has the lower OID.
// The empty entry ends the list.
const OvSNMPVarDef kScalars[] = {
    {"1.3.6.1.4.1.99.2.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.99.2.1", "Mode", SYN_INTEGER, ACC_READWRITE},
    {},
};

// The agent holds data only for the Rate column, yet the expected rows show Index 1 to 3 beside
// it.
const OvSNMPVarDef kColumns[] = {
    {"1.3.6.1.4.1.99.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.1.1.2", "Rate", SYN_INTEGER, ACC_READWRITE},
    {},
};

// Records what the base asks of a binding, in order.
class ProbeBinding : public OvSNMPRequest2Controls {
public:
    using OvSNMPRequest2Controls::OvSNMPRequest2Controls;

    // Each hook in order; a ShowValues entry is "Show " followed by the item values joined with |.
    std::vector<std::string> calls;
    // The value of Busy at each ShowValues call.
    std::vector<bool> busyWhenShown;
    // Runs at the end of each ShowValues, so a test can throw from inside the display step.
    std::function<void()> onShow;
    // CollectValues writes this into item 1, so a collecting Set sends it instead of the value the
    // test assigned.
    std::string collected = "42";

protected:
    void BeforeGet() override { calls.push_back("BeforeGet"); }
    void BeforeSet() override { calls.push_back("BeforeSet"); }
    void ShowValues() override {
        busyWhenShown.push_back(Busy);
        std::string row;
        for (int i = 0; i < Request.List.Count(); ++i) row += (i ? "|" : "") + Request.List.Item(i).Value;
        calls.push_back("Show " + row);
        if (onShow) onShow();
    }
    void CollectValues() override {
        calls.push_back("Collect");
        Request.List.Item(1).Value = collected;
    }
    void AfterGet() override { calls.push_back("AfterGet"); }
    void AfterSet() override { calls.push_back("AfterSet"); }
};

// Keeps every result passed to the handler it is attached to. The lambda holds this, so the log
// must outlive any delivery to that handler.
struct DoneLog {
    std::vector<OvSNMPError> records;
    void Attach(OvSNMPRequest2Controls::DoneHandler& hook) {
        hook = [this](OvSNMPRequest2Controls&, const OvSNMPError& r) { records.push_back(r); };
    }
};

// A status line ends with a space, an hh:mm:ss time, one more word and a period.
const QRegularExpression kTimeEnd(R"( \d\d:\d\d:\d\d \S+\.$)");

class BindingBase : public ::testing::Test {
protected:
    // agent_ is declared before transport_, so the agent already exists when the transport is
    // built on it. The table gets three Rate rows holding 100, 200 and 300.
    BindingBase() : transport_(agent_) {
        agent_.Put(kScalarGroup + ".1.0", 3);
        agent_.PutText(kScalarGroup + ".2.0", "core");
        for (int row = 1; row <= 3; ++row) agent_.Put(kTableEntry + ".2." + std::to_string(row), 100 * row);
        agent_.Put("1.3.6.1.4.1.99.9.0", 1);  // beyond the table
    }
    // Parents the binding to owner_, wires it to the recording transport, builds its list from
    // table, item type and key count, sets the mode and reports status to the memo.
    std::unique_ptr<ProbeBinding> Make(const OvSNMPVarDef* table, uint8_t itemType, int keys, uint8_t mode) {
        auto binding = std::make_unique<ProbeBinding>(&owner_);
        binding->Request.SetTransport(&transport_);
        binding->Request.List.Assign(OvSNMPVarList(table, itemType, keys));
        binding->Mode = mode;
        binding->SetStatusTarget(&memo_);
        return binding;
    }
    QStringList MemoLines() const { return memo_.toPlainText().split('\n', Qt::SkipEmptyParts); }
    // value() yields an empty string for index -1, so LastLine on an empty memo is "" and not an
    // error.
    QString LastLine() const { return MemoLines().value(MemoLines().size() - 1); }
    // Keeps delivering because each response can make the binding send its next request. Stops
    // once a round delivers nothing.
    void DeliverUntilQuiet() {
        while (transport_.DeliverAll() > 0) {}
    }

    QWidget owner_;
    QPlainTextEdit memo_;
    MemoryAgent agent_;
    RecordingTransport transport_;
};

TEST_F(BindingBase, StatusLineNamesTheListOnlyWhenItHasAName) {
    struct Case {
        int operation;
        const char* name;
        const char* text;
        const char* head;
    };
    // Operation 0 is shown as "Get: " and 1 as "Set: ". A non-empty list name adds "
    // Request:<name>" before the period.
    const Case cases[] = {
        {0, "", "Ok", "Get: Ok. Receive at"},
        {0, "System", "Ok", "Get: Ok Request:System. Receive at"},
        {1, "", "Timeout", "Set: Timeout. Receive at"},
        {1, "Ports", "No [TIME] here", "Set: No [TIME] here Request:Ports. Receive at"},
    };
    auto b = Make(kScalars, SVT_SV, 0, 0);
    for (const Case& c : cases) {
        b->Request.List.Name = c.name;
        b->LastOperation = c.operation;
        b->ShowStatus(c.text);
        const QString line = LastLine();
        if (std::string(c.text).find("[TIME]") == std::string::npos) {
            EXPECT_TRUE(line.startsWith(c.head)) << line.toStdString();
            EXPECT_TRUE(kTimeEnd.match(line).hasMatch()) << line.toStdString();
        } else {
            // The time goes into every "[TIME]", the one the text brought too.
            EXPECT_FALSE(line.contains("[TIME]")) << line.toStdString();
        }
    }
    // Each ShowStatus call added exactly one line.
    EXPECT_EQ(MemoLines().size(), 4);
}

TEST_F(BindingBase, StatusLinesGoToTheirTargetOnly) {
    auto b = Make(kScalars, SVT_SV, 0, 0);
    StatusBar bar;
    StatusPanel* panel = bar.AddPanel(200);
    MessageBoxRecorder boxes;

    b->SetStatusTarget(&bar);
    b->ShowStatus("to the bar");
    EXPECT_TRUE(bar.SimpleText().startsWith("Get: to the bar. Receive at"));
    b->SetStatusTarget(panel);
    b->ShowStatus("to the panel");
    EXPECT_TRUE(panel->text().startsWith("Get: to the panel."));
    // Moving the target to the panel leaves the bar's earlier text in place.
    EXPECT_TRUE(bar.SimpleText().startsWith("Get: to the bar."));
    {
        // The memo is destroyed when the block ends, and the binding's target then reads back as
        // null.
        QPlainTextEdit gone;
        b->SetStatusTarget(&gone);
    }
    EXPECT_EQ(b->StatusTarget(), nullptr);
    // With no target, ShowStatus writes nowhere and raises no message box.
    b->ShowStatus("nowhere");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(memo_.toPlainText().isEmpty());
}

// A synchronous Get finishes inside the call. The scalar group is shown as one row while Busy is
// true, and Busy is false again on return.
TEST_F(BindingBase, SynchronousGetShowsScalarsOnceAndTableRowsInTurn) {
    auto scalar = Make(kScalars, SVT_SV, 0, 0);
    scalar->Get();
    EXPECT_EQ(scalar->calls, (std::vector<std::string>{"BeforeGet", "Show core|3", "AfterGet"}));
    EXPECT_EQ(scalar->RowCount, 1);
    EXPECT_EQ(scalar->busyWhenShown, std::vector<bool>{true});
    EXPECT_FALSE(scalar->Busy);
    EXPECT_TRUE(LastLine().startsWith("Get: Ok. Receive at"));

    // A table calls ShowValues once per row, here three times. Each Get adds one status line,
    // which gives two lines in the memo.
    auto table = Make(kColumns, MVT_UMV, 1, 0);
    table->Get();
    EXPECT_EQ(table->calls,
              (std::vector<std::string>{"BeforeGet", "Show 1|100", "Show 2|200", "Show 3|300", "AfterGet"}));
    EXPECT_EQ(table->RowCount, 3);
    EXPECT_EQ(MemoLines().size(), 2);
}

TEST_F(BindingBase, ConditionAndRowFilterBothDecideWhichRowsCount) {
    auto source = std::make_unique<OvSNMPRequest>();
    source->List.Assign(OvSNMPVarList(kScalars, SVT_SV, 0));
    source->List.Item(1).Value = "200";

    for (const uint8_t mode : {OvSNMPRequest2Controls::Synchronous, OvSNMPRequest2Controls::Asynchronous}) {
        auto b = Make(kColumns, MVT_FMV, 1, mode);
        b->FilterSource = source.get();
        b->FilterText = "$1=#1";
        // RowFilter replaces #1 with item 1's value in FilterSource, giving $1=200, so only row 2
        // (Rate 200) is shown in either mode.
        EXPECT_EQ(b->RowFilter(), "$1=200");
        b->Get();
        DeliverUntilQuiet();
        EXPECT_EQ(b->calls, (std::vector<std::string>{"BeforeGet", "Show 2|200", "AfterGet"})) << int(mode);
        EXPECT_EQ(b->RowCount, 1);

        b->Request.Condition = "$0=1";  // no row holds both
        b->calls.clear();
        b->Get();
        DeliverUntilQuiet();
        // Request.Condition and the row filter must both hold for a row to count.
        EXPECT_EQ(b->RowCount, 0);
    }
    ProbeBinding unfiltered(&owner_);
    unfiltered.FilterText = "$1=#0";
    EXPECT_EQ(unfiltered.RowFilter(), "") << "a filter text without a source filters nothing";
}

TEST_F(BindingBase, AnEmptyTableStillEndsWell) {
    auto b = Make(kColumns, MVT_UMV, 1, 1);
    // Points Rate at a column with no rows. The walk shows nothing, but AfterGet and a done result
    // of 0 still follow.
    b->Request.List.Item(1).Oid = "1.3.6.1.4.1.99.1.1.7";  // a column without rows
    DoneLog done;
    done.Attach(b->OnGetDone);
    b->Get();
    DeliverUntilQuiet();
    EXPECT_EQ(b->calls, (std::vector<std::string>{"BeforeGet", "AfterGet"}));
    EXPECT_EQ(b->RowCount, 0);
    ASSERT_EQ(done.records.size(), 1u);
    EXPECT_EQ(done.records[0].Code, 0);
    EXPECT_TRUE(LastLine().startsWith("Get: Ok."));
}

TEST_F(BindingBase, AsynchronousWalkIsBusyToTheEndAndTellsThePageOnce) {
    auto b = Make(kColumns, MVT_FMV, 1, 1);
    DoneLog done;
    done.Attach(b->OnGetDone);
    b->Get();
    EXPECT_TRUE(b->Busy);
    // Get returns after sending only the first request; rows arrive as the test delivers
    // responses.
    EXPECT_EQ(transport_.Sent.size(), 1u);
    int responses = 0;
    while (transport_.DeliverAll() > 0) {
        ++responses;
        // Stops once the done handler has run, so Busy is checked only while the walk is still in
        // progress.
        if (!done.records.empty()) break;
        EXPECT_TRUE(b->Busy) << "after response " << responses;
    }
    EXPECT_FALSE(b->Busy);
    EXPECT_EQ(responses, 4) << "three rows and the end of every column";
    EXPECT_EQ(b->RowCount, 3);
    ASSERT_EQ(done.records.size(), 1u);
    // The single done record marks the walk as finished.
    EXPECT_TRUE(done.records[0].Finished);
    EXPECT_EQ(b->calls.back(), "AfterGet");
    EXPECT_TRUE(LastLine().startsWith("Get: Ok. Receive at"));
}

// With Request.Alive false, neither Get nor Set sends a request, sets Busy, calls a handler or
// writes a status line.
TEST_F(BindingBase, NothingHappensWhileTheRequestIsNotAlive) {
    auto b = Make(kColumns, MVT_FMV, 1, 1);
    DoneLog done;
    done.Attach(b->OnGetDone);
    done.Attach(b->OnSetDone);
    b->Request.Alive = false;
    b->Get();
    EXPECT_FALSE(b->Busy);
    b->Set(true, true);
    EXPECT_FALSE(b->Busy);
    EXPECT_TRUE(transport_.Sent.empty());
    EXPECT_TRUE(done.records.empty());
    EXPECT_TRUE(memo_.toPlainText().isEmpty());
}

TEST_F(BindingBase, AsynchronousFailuresAreReportedWhereThePageShowsThem) {
    // The text that OvException gives for SNMP result -5. FailAll(-5) fails the pending request,
    // and the handler receives code -405.
    const std::string timeout = OvException::FromSnmpResult(-5).Text();
    struct Case {
        bool withTarget;
        bool set;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        memo_.clear();
        MessageBoxRecorder boxes;
        auto b = Make(kScalars, SVT_SV, 0, 1);
        // A null target sends the failure to a message box instead of a status line.
        if (!c.withTarget) b->SetStatusTarget(static_cast<QPlainTextEdit*>(nullptr));
        DoneLog done;
        done.Attach(c.set ? b->OnSetDone : b->OnGetDone);
        // Each target setting runs once as Get and once as Set, and LastOperation records which of
        // the two failed.
        c.set ? b->Set(false, false) : b->Get();
        transport_.FailAll(-5);
        EXPECT_FALSE(b->Busy);
        ASSERT_EQ(done.records.size(), 1u);
        EXPECT_EQ(done.records[0].Code, -405);
        EXPECT_EQ(b->LastOperation, c.set ? 1 : 0);
        if (c.withTarget) {
            EXPECT_EQ(LastLine().toStdString().rfind((c.set ? "Set: " : "Get: ") + timeout + ". Receive at", 0), 0u)
                << LastLine().toStdString();
            EXPECT_EQ(boxes.Count(), 0);
        } else {
            // Without a target, exactly one Ok box appears, parented to the binding's owner and
            // holding the bare error text.
            ASSERT_EQ(boxes.Count(), 1);
            EXPECT_EQ(boxes.Boxes()[0].caption, "test_binding");
            EXPECT_EQ(boxes.Boxes()[0].text.toStdString(), timeout);
            EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
            EXPECT_EQ(boxes.Boxes()[0].parent, &owner_);
        }
    }
}

// In synchronous mode, the forced status -5 leaves Get and Set as an OvException with code -405.
// Busy is cleared and the memo stays empty.
TEST_F(BindingBase, SynchronousFailuresLeaveAsExceptionsAndClearBusy) {
    auto b = Make(kScalars, SVT_SV, 0, 0);
    transport_.ForcedStatus = -5;
    for (bool set : {false, true}) {
        try {
            set ? b->Set(false, false) : b->Get();
            ADD_FAILURE() << "no exception";
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), -405);
        }
        EXPECT_FALSE(b->Busy);
    }
    EXPECT_TRUE(memo_.toPlainText().isEmpty());
    transport_.ForcedStatus = 0;
    // An exception thrown from ShowValues also passes out of Get, with Busy cleared.
    b->onShow = [] { throw OvException::Own(-517); };
    EXPECT_THROW(b->Get(), OvException);
    EXPECT_FALSE(b->Busy);
}

// The second ShowValues throws partway through the walk. No further row, no AfterGet and no done
// result follow, and the status line carries the message for -517.
TEST_F(BindingBase, AValueThatCannotBeShownEndsTheAsynchronousWalkWithItsMessage) {
    auto b = Make(kColumns, MVT_UMV, 1, 1);
    DoneLog done;
    done.Attach(b->OnGetDone);
    int shown = 0;
    b->onShow = [&shown] {
        if (++shown == 2) throw OvException::Own(-517);
    };
    b->Get();
    DeliverUntilQuiet();
    EXPECT_FALSE(b->Busy);
    EXPECT_TRUE(done.records.empty());
    EXPECT_EQ(b->calls.back(), "Show 2|200") << "no further row, no AfterGet";
    EXPECT_EQ(LastLine().toStdString().rfind("Get: " + OvMessageTables::OwnText(-517) + ".", 0), 0u);
}

TEST_F(BindingBase, SynchronousSetReadsATableAgainButNotAScalarGroup) {
    struct Case {
        uint8_t itemType;
        int keys;
        const OvSNMPVarDef* table;
        bool collect;
        size_t pdus;
    };
    // A Set on a scalar group sends one PDU. On a table, the Set is followed by a new walk of
    // three rows and its end. With collect true, CollectValues puts 42 into item 1 before sending.
    // Without it, the assigned 7 goes out and AfterSet follows BeforeSet directly.
    const Case cases[] = {
        {SVT_SV, 0, kScalars, true, 1},
        {MVT_UMV, 1, kColumns, true, 5},  // the set, then three rows and the end
        {MVT_UMV, 1, kColumns, false, 5},
    };
    for (const Case& c : cases) {
        transport_.Sent.clear();
        auto b = Make(c.table, c.itemType, c.keys, 0);
        // Item 0 is the table's index, so 2 picks the row being written.
        if (c.itemType != SVT_SV) b->Request.List.Item(0).Value = "2";
        b->Request.List.Item(1).Value = "7";
        b->Set(true, c.collect);
        ASSERT_EQ(transport_.Sent.size(), c.pdus);
        EXPECT_EQ(transport_.Sent[0].Type, OvPdu::Kind::Set);
        EXPECT_EQ(transport_.Sent[0].Vbs.back().Integer, c.collect ? 42 : 7);
        EXPECT_EQ(b->calls[0], "BeforeSet");
        EXPECT_EQ(b->calls[1], c.collect ? "Collect" : "AfterSet");
        EXPECT_FALSE(b->Busy);
    }
    // The first status line comes from the Set itself.
    EXPECT_TRUE(MemoLines().value(0).startsWith("Set: Ok. Receive at"));
}

TEST_F(BindingBase, AsynchronousSetOfATableReadsItAgainAfterTellingThePage) {
    auto b = Make(kColumns, MVT_UMV, 1, 1);
    b->Request.List.Item(0).Value = "3";
    std::vector<std::string> order;
    // The Set handler runs with Busy already false, before the table is read again. That read then
    // ends in the Get handler, and each step adds a status line.
    b->OnSetDone = [&order, &b](OvSNMPRequest2Controls&, const OvSNMPError& r) {
        order.push_back("SetDone " + std::to_string(r.Code) + (b->Busy ? " busy" : ""));
    };
    b->OnGetDone = [&order](OvSNMPRequest2Controls&, const OvSNMPError&) { order.push_back("GetDone"); };
    b->Set(true, true);
    EXPECT_TRUE(b->Busy);
    DeliverUntilQuiet();
    EXPECT_EQ(order, (std::vector<std::string>{"SetDone 0", "GetDone"}));
    EXPECT_EQ(b->RowCount, 3);
    EXPECT_EQ(MemoLines().size(), 2);
    EXPECT_TRUE(MemoLines().value(0).startsWith("Set: Ok."));
}

TEST_F(BindingBase, APageMayCloseFromItsDoneHandler) {
    auto b = Make(kColumns, MVT_UMV, 1, 1);
    b->Request.List.Item(0).Value = "3";
    // The handler destroys the binding from inside its own callback. Afterwards the binding is
    // gone and no further request is sent.
    b->OnSetDone = [&b](OvSNMPRequest2Controls&, const OvSNMPError&) { b.reset(); };
    b->Set(true, false);
    transport_.DeliverAll();
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(transport_.Sent.size(), 1u) << "the destroyed binding reads nothing again";
}

// Against the simulated switch over UDP.
class BindingOnSwitch : public SimSessionTest {};

const OvSNMPVarDef kBandwidthTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.1.1.2", "RX Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.3.1.1.3", "TX Rate", SYN_INTEGER, ACC_READWRITE},
    {},
};

const OvSNMPVarDef kDeviceScalars[] = {
    {VENDOR_ARC ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.7", "IGMP Snooping", SYN_INTEGER, ACC_READWRITE},
    {},
};

TEST_F(BindingOnSwitch, AsynchronousWalkShowsEveryPortRow) {
    DefaultSettings().Walk.BulkWalks = false;  // one get-next per row, as the journal below counts them
    QWidget owner;
    QPlainTextEdit memo;
    ProbeBinding b(&owner);
    b.Request.List.Assign(OvSNMPVarList(kBandwidthTable, MVT_UMV, 1));
    b.SetStatusTarget(&memo);
    DoneLog done;
    done.Attach(b.OnGetDone);
    b.Get();
    ASSERT_TRUE(WaitFor([&] { return !done.records.empty(); }));
    EXPECT_EQ(done.records[0].Code, 0);
    // The switch has 28 port rows. calls[0] is BeforeGet, so calls[n] is row n.
    EXPECT_EQ(b.RowCount, 28);
    EXPECT_EQ(b.calls[7], "Show 7|64|32");
    EXPECT_EQ(b.calls[12], "Show 12|100|100");
    EXPECT_TRUE(memo.toPlainText().startsWith("Get: Ok. Receive at"));
    const auto journal = switch_.Journal();
    // 28 get-next requests return the rows and a 29th finds the end. The first starts at RX Rate,
    // skipping the not-accessible Port column, and the last asks for TX Rate of port 28.
    ASSERT_EQ(journal.size(), 29u);
    for (const SimJournalEntry& e : journal) EXPECT_EQ(e.operation, "GETNEXT");
    EXPECT_EQ(journal[0].varbinds[0].oid, Vendor(".11.63.11.2.3.1.1.2"));
    EXPECT_EQ(journal[28].varbinds[1].oid, Vendor(".11.63.11.2.3.1.1.3.28"));
}

TEST_F(BindingOnSwitch, SynchronousSetWritesWhatTheBindingCollected) {
    QWidget owner;
    ProbeBinding b(&owner);
    b.Mode = OvSNMPRequest2Controls::Synchronous;
    b.Request.List.Assign(OvSNMPVarList(kDeviceScalars, SVT_SV, 0));
    b.Get();
    // RMON State reads 3 and IGMP Snooping 2; calls[0] is BeforeGet.
    EXPECT_EQ(b.calls[1], "Show 3|2");
    b.Request.List.Item(0).Value = "2";
    // CollectValues overwrites item 1 with 1, so the SET carries 2 and 1.
    b.collected = "1";
    switch_.ClearJournal();
    b.Set(true, true);
    const auto journal = switch_.Journal();
    ASSERT_EQ(journal.size(), 1u) << "a scalar group is not read again";
    EXPECT_EQ(journal[0].operation, "SET");
    ASSERT_EQ(journal[0].varbinds.size(), 2u);
    // Scalars are written at their .0 instance.
    EXPECT_EQ(journal[0].varbinds[0].oid, Vendor(".11.63.11.2.1.2.16.0"));
    EXPECT_EQ(journal[0].varbinds[0].value, "2");
    EXPECT_EQ(journal[0].varbinds[1].value, "1");
    b.Get();
    EXPECT_EQ(b.calls.back(), "AfterGet");
    EXPECT_EQ(b.calls[b.calls.size() - 2], "Show 2|1");
}

TEST_F(BindingOnSwitch, ABindingDestroyedWithAResponseInFlightIsNotCalled) {
    // Holds back the reply so that the binding can be destroyed while its request is still
    // pending.
    switch_.SetDelay(300);
    QWidget owner;
    auto b = std::make_unique<ProbeBinding>(&owner);
    b->Request.List.Assign(OvSNMPVarList(kDeviceScalars, SVT_SV, 0));
    bool told = false;
    b->OnGetDone = [&told](OvSNMPRequest2Controls&, const OvSNMPError&) { told = true; };
    b->Get();
    b.reset();  // waits for the response, which must find the binding gone
    // Runs any queued delivery, which must not reach the destroyed binding's handler.
    QCoreApplication::processEvents();
    EXPECT_FALSE(told);
    EXPECT_EQ(switch_.Journal().size(), 1u);
}

}  // namespace

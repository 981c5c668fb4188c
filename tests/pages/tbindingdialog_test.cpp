/*
 * Tests how TBindingDialog owns its bindings and how each kind of close deals with a request still
 * in flight. RowCounter walks a 28-row table and records in a Log the rows it shows, the walks it
 * ends and its own destruction. CountingDialog records calls of its close hook and how many
 * bindings it still held at that moment. The Log belongs to the fixture, apart from the dialog and
 * its bindings, so the counts stay readable after the dialog has deleted them. Switch delays keep
 * an answer pending while a close is asked for.
 */
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

#include "ovboundedwait.h"
#include "ovsnmprequest2edits.h"
#include "ovvendor.h"
#include "pagetest.h"
#include "tbindingdialog.h"
#include "watchdog.h"

namespace {

using namespace std::chrono_literals;

// 28 rows, one per port.
const OvSNMPVarDef kBandwidthControlTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.1.1.1", "QoS Bandwidth Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.1.1.2", "QoS Bandwidth RX Rate", SYN_INTEGER, ACC_READWRITE},
    {},
};
constexpr int kTableRows = 28;

// What the bindings did, kept apart from them so that it outlives them.
struct Log {
    int rows = 0;
    int walksEnded = 0;
    int destroyed = 0;
    int formCloses = 0;
    // How many bindings OwnedBindings held when the close hook ran.
    size_t bindingsAtFormClose = 0;
};

// Counts the rows of a walk; a test may act on a row from inside the walk's completion.
class RowCounter : public OvSNMPRequest2Controls {
public:
    RowCounter(QWidget* owner, Log& log) : OvSNMPRequest2Controls(owner), log_(log) {
        // The request list is set once here. Each row of a walk then calls ShowValues.
        Request.List.Assign(OvSNMPVarList(kBandwidthControlTable, MVT_UMV, 1));
    }
    ~RowCounter() override { ++log_.destroyed; }
    void ShowValues() override {
        ++log_.rows;
        // OnRow gets the running count, which is 1 for the first row.
        if (OnRow) OnRow(log_.rows);
    }
    void AfterGet() override { ++log_.walksEnded; }

    std::function<void(int row)> OnRow;

private:
    Log& log_;
};

class CountingDialog : public TBindingDialog {
public:
    explicit CountingDialog(Log& log) : TBindingDialog(nullptr), log_(log) {}

protected:
    void OnFormClose() override {
        ++log_.formCloses;
        log_.bindingsAtFormClose = OwnedBindings().size();
    }

private:
    Log& log_;
};

class BindingDialog : public PageTest {
protected:
    // Lets the event loop run for a while, e.g. for answers that should not come.
    static void Run(int milliseconds) {
        // The predicate is never true, so Until always runs the event loop for the full time.
        OvBoundedWait::Until([] { return false; }, milliseconds);
    }
    size_t Reads() const {
        size_t reads = 0;
        // Every journal entry other than a SET counts as a read.
        for (const SimJournalEntry& entry : switch_.Journal()) reads += entry.operation != "SET";
        return reads;
    }

    Log log_;
};

TEST_F(BindingDialog, AdoptsAndFindsBindingsOfEveryKind) {
    auto dialog = std::make_unique<CountingDialog>(log_);
    auto* first = dialog->Adopt(new RowCounter(dialog.get(), log_));
    auto* edits = dialog->Adopt(new OvSNMPRequest2Edits(dialog.get()));
    auto* second = dialog->Adopt(new RowCounter(dialog.get(), log_));
    // Adopting a binding that is already owned adds nothing, so the count stays 3.
    dialog->Adopt(first);  // owned once only
    EXPECT_EQ(dialog->OwnedBindings().size(), 3u);
    EXPECT_EQ(dialog->FindBinding<RowCounter>(), first);
    // FindBinding counts, in the order of adoption, only the bindings of the type asked for, and
    // gives nullptr past the last one.
    EXPECT_EQ(dialog->FindBinding<RowCounter>(1), second);
    EXPECT_EQ(dialog->FindBinding<RowCounter>(2), nullptr);
    EXPECT_EQ(dialog->FindBinding<OvSNMPRequest2Edits>(), edits);
    // When asked for the base type, every binding counts, so index 2 is the second RowCounter.
    EXPECT_EQ(dialog->FindBinding<OvSNMPRequest2Controls>(2), second);
    // Destroyed without closing: the bindings go too, the dialog's hook does not run.
    dialog.reset();
    // Only the two RowCounters record their destruction.
    EXPECT_EQ(log_.destroyed, 2);
    EXPECT_EQ(log_.formCloses, 0);
}

TEST_F(BindingDialog, ACloseAskedForInsideACompletionTakesEffectOnceItReturned) {
    Watchdog watchdog(30s, "closing inside a completion", [this] { switch_.Stop(); });
    // Each answer comes 100 ms late, so the walk is still running when the close is asked for.
    switch_.SetDelay(100);
    CountingDialog dialog(log_);
    auto* binding = dialog.Adopt(new RowCounter(&dialog, log_));
    bool openDuringCompletion = false;
    binding->OnRow = [&](int row) {
        if (row != 1) return;
        dialog.reject();
        // Inside the completion the reject has not yet taken effect: the dialog is still shown,
        // not closed, and still owns its binding.
        openDuringCompletion = dialog.isVisible() && !dialog.IsClosed() && dialog.OwnedBindings().size() == 1;
    };
    dialog.show();
    binding->Get();
    ASSERT_TRUE(OvBoundedWait::Until([&] { return dialog.IsClosed(); }, 10000));
    EXPECT_TRUE(openDuringCompletion);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(log_.formCloses, 1);
    EXPECT_EQ(log_.bindingsAtFormClose, 1u) << "the hook runs with the bindings still there";
    EXPECT_EQ(log_.destroyed, 1);
    // The walk stopped at the row asked for when the close began, and nothing more is sent.
    EXPECT_LE(log_.rows, 3);
    const size_t reads = Reads();
    // Runs for 400 ms, four times the delay, during which no read may be added.
    Run(400);
    EXPECT_EQ(Reads(), reads);
    switch_.ClearFaults();
}

TEST_F(BindingDialog, AModalDialogClosedFromItsBindingsDoneHandlerReturnsFromExec) {
    Watchdog watchdog(30s, "a modal dialog closed from a completion", [this] { switch_.Stop(); });
    CountingDialog dialog(log_);
    auto* binding = dialog.Adopt(new RowCounter(&dialog, log_));
    binding->OnGetDone = [&](OvSNMPRequest2Controls&, const OvSNMPError&) { dialog.accept(); };
    // A zero timer starts the walk from inside the event loop that exec runs.
    QTimer::singleShot(0, &dialog, [binding] { binding->Get(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The dialog is accepted only after the whole walk, all 28 rows.
    EXPECT_EQ(log_.rows, kTableRows);
    EXPECT_EQ(log_.destroyed, 1);
    EXPECT_TRUE(dialog.OwnedBindings().empty());
}

TEST_F(BindingDialog, EveryWayOfClosingWaitsForTheAnswerInFlight) {
    const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](QDialog& d) { d.close(); }},
        {"accept", [](QDialog& d) { d.accept(); }},
        {"done", [](QDialog& d) { d.done(7); }},
    };
    // With each answer 150 ms late, Busy is still set when the close comes.
    switch_.SetDelay(150);
    for (const auto& [way, close] : ways) {
        // Each way of closing starts from a fresh Log.
        log_ = {};
        CountingDialog dialog(log_);
        auto* binding = dialog.Adopt(new RowCounter(&dialog, log_));
        dialog.show();
        binding->Get();
        ASSERT_TRUE(binding->Busy) << way;
        close(dialog);
        // The close returns only once the pending answer has ended the walk and the binding has
        // gone.
        EXPECT_TRUE(dialog.IsClosed()) << way;
        EXPECT_FALSE(dialog.isVisible()) << way;
        EXPECT_EQ(log_.walksEnded, 1) << way << ": the answer in flight ended the walk before the binding went";
        EXPECT_EQ(log_.destroyed, 1) << way;
        dialog.FormClose();  // once only
        EXPECT_EQ(log_.formCloses, 1) << way;
    }
    switch_.ClearFaults();
}

}  // namespace

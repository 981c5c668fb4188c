/*
 * Tests TReadyFlag, which guards a dialog's commands while the requests of the bindings it watches
 * are under way. Begin clears the flag and wakes each watched request, and the bindings'
 * completion handlers set it again. Stop quiets the requests and sets it, and CheckReady refuses
 * with a message box while it is clear or a binding is Busy. Watch must come before the
 * completions it should hear, and it keeps any handler the binding already had.
 */
#include <gtest/gtest.h>

#include "messageboxrecorder.h"
#include "ovsnmpcodes.h"
#include "ovsnmperror.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "tbindingdialog.h"
#include "treadyflag.h"

namespace {

constexpr OvSNMPVarDef kTable[] = {
    {"1.3.6.1.4.1.99999.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99999.1.1.2", "Value", SYN_INTEGER, ACC_READWRITE},
    {},
};

// The flag follows the binding's completions, which these tests call as
// the request would.
class ReadyFlag : public ::testing::Test {
protected:
    ReadyFlag() { binding_.Request.List.Assign(OvSNMPVarList(kTable, MVT_UMV, 1)); }

    // Builds a completion record carrying only a result code; the cases below use 0 for success
    // and a nonzero code for a failure.
    static OvSNMPError Record(int32_t code) {
        OvSNMPError record;
        record.Code = code;
        return record;
    }

    OvSNMPRequest2Edits binding_{nullptr};
};

TEST_F(ReadyFlag, TheEndOfAWriteSetsItUnlessTheTableIsReadAgain) {
    // A successful write on a table whose binding refreshes after a set and whose request is still
    // alive is followed by a read, so only that case leaves the flag clear until OnGetDone; a
    // failure, no refresh, a scalar group or a dead request sets it at the end of the write.
    const struct {
        const char* what;
        uint8_t itemType;
        bool refreshAfter;
        bool alive;
        int32_t code;
        bool ready;
    } cases[] = {
        {"a table read again", MVT_UMV, true, true, 0, false},
        {"a failed write", MVT_UMV, true, true, -5, true},
        {"no refresh asked", MVT_UMV, false, true, 0, true},
        {"a scalar group", SVT_SV, true, true, 0, true},
        {"a request that sends no more", MVT_FMV, true, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OvSNMPRequest2Edits binding(nullptr);
        // A scalar group is assigned no index columns, a table one.
        binding.Request.List.Assign(OvSNMPVarList(kTable, c.itemType, c.itemType == SVT_SV ? 0 : 1));
        TReadyFlag flag(nullptr, "not complete");
        flag.Watch(binding);
        flag.Begin();
        binding.RefreshAfterSet = c.refreshAfter;
        binding.Request.Alive = c.alive;
        // The handler is called directly, standing in for the request's own completion.
        binding.OnSetDone(binding, Record(c.code));
        EXPECT_EQ(flag.IsReady(), c.ready);
        // The read's completion sets the flag in every case, whatever its code.
        binding.OnGetDone(binding, Record(c.code));
        EXPECT_TRUE(flag.IsReady());
    }
}

TEST_F(ReadyFlag, TheHandlersFoundOnTheBindingStillRunOnceItIsSet) {
    const TReadyFlag* flag = nullptr;
    int gets = 0, sets = 0;
    bool readyInHandler = false;
    binding_.OnGetDone = [&](OvSNMPRequest2Controls&, const OvSNMPError&) {
        ++gets;
        // Read inside the earlier handler, this shows the flag is already set by the time that
        // handler runs.
        readyInHandler = flag->IsReady();
    };
    binding_.OnSetDone = [&](OvSNMPRequest2Controls&, const OvSNMPError&) { ++sets; };
    TReadyFlag ready(nullptr, "not complete");
    ready.Watch(binding_);
    // The pointer is filled in before any completion is called, so the handler never reads it as
    // null.
    flag = &ready;
    ready.Begin();
    binding_.OnGetDone(binding_, Record(0));
    binding_.OnSetDone(binding_, Record(0));
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(readyInHandler);
}

TEST_F(ReadyFlag, ACommandIsRefusedWhileNotReadyOrBusyAndStopMakesItReady) {
    TReadyFlag flag(nullptr, "Get data not complete");
    flag.Watch(binding_);
    MessageBoxRecorder boxes;
    EXPECT_TRUE(flag.CheckReady());
    flag.Begin();
    EXPECT_TRUE(binding_.Request.Alive);
    EXPECT_FALSE(flag.CheckReady());
    flag.Stop();
    EXPECT_FALSE(binding_.Request.Alive);
    EXPECT_TRUE(flag.IsReady());
    // A Busy binding makes CheckReady refuse even while the flag is set; this and the refusal
    // after Begin make two boxes.
    binding_.Busy = true;
    EXPECT_FALSE(flag.CheckReady());
    binding_.Busy = false;
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Boxes()[0].text, "Get data not complete");
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
}

// A command whose request started nothing leaves the flag set; one still
// under way leaves it clear until its completion.
TEST_F(ReadyFlag, RunSettlesOnWhatTheCommandLeftUnderWay) {
    TReadyFlag flag(nullptr, "not complete");
    flag.Watch(binding_);
    // Run calls the command and sets the flag unless a watched binding is then Busy.
    flag.Run([] {});
    EXPECT_TRUE(flag.IsReady());
    flag.Run([this] { binding_.Busy = true; });
    EXPECT_FALSE(flag.IsReady());
    binding_.Busy = false;
    // An exception from the command passes through Run, and the flag is still left set.
    EXPECT_THROW(flag.Run([] { throw std::runtime_error("no start"); }), std::runtime_error);
    EXPECT_TRUE(flag.IsReady());
}

// Over several bindings (a table and the scalars shown beside it): one
// still Busy keeps every command back, and Begin and Stop reach them all.
TEST_F(ReadyFlag, EveryWatchedBindingCountsAndHearsBeginAndStop) {
    OvSNMPRequest2Edits scalars(nullptr);
    scalars.Request.List.Assign(OvSNMPVarList(kTable, SVT_SV, 0));
    TReadyFlag flag(nullptr, "Refresh not complete");
    flag.Watch(binding_);
    flag.Watch(scalars);
    flag.Begin();
    scalars.Busy = true;
    // One binding's completion is not enough while another watched binding is still Busy.
    binding_.OnGetDone(binding_, Record(0));
    EXPECT_FALSE(flag.IsReady()) << "an answer still on its way";
    {
        MessageBoxRecorder boxes;
        // The text given to CheckReady replaces the flag's own for that box.
        EXPECT_FALSE(flag.CheckReady(QStringLiteral("Other text")));
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, "Other text");
    }
    scalars.Busy = false;
    scalars.OnGetDone(scalars, Record(0));
    EXPECT_TRUE(flag.IsReady());

    flag.Begin();
    flag.Stop();
    EXPECT_TRUE(flag.IsReady());
    EXPECT_FALSE(binding_.Request.Alive) << "Stop keeps the requests quiet";
    EXPECT_FALSE(scalars.Request.Alive);
    flag.Begin();
    EXPECT_TRUE(binding_.Request.Alive) << "the next command wakes them";
    EXPECT_TRUE(scalars.Request.Alive);
}

// The close destroys the dialog's bindings: the flag starts nothing more
// and leaves them alone.
TEST_F(ReadyFlag, NothingStartsOnceTheDialogHasClosed) {
    TBindingDialog dialog(nullptr);
    auto* binding = dialog.Adopt(new OvSNMPRequest2Edits(&dialog));
    binding->Request.List.Assign(OvSNMPVarList(kTable, MVT_UMV, 1));
    TReadyFlag flag(&dialog, "not complete");
    flag.Watch(*binding);
    EXPECT_TRUE(flag.IsReady());
    // FormClose destroys the bindings the dialog adopted, so from here the flag reports not ready
    // and shows no box, yet Run still calls its command.
    dialog.FormClose();
    ASSERT_TRUE(dialog.OwnedBindings().empty());
    MessageBoxRecorder boxes;
    EXPECT_FALSE(flag.IsReady());
    EXPECT_FALSE(flag.CheckReady());
    EXPECT_EQ(boxes.Count(), 0) << "no box over a closed dialog";
    bool ran = false;
    flag.Run([&ran] { ran = true; });
    flag.Stop();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(flag.IsReady());
}

}  // namespace

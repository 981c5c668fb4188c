/*
 * Exercises the two counter monitors, the MAC-control form and the pause form, on the simulated
 * switch. Opening reads the port table; choosing a row reads that port's counters into ListView2
 * and starts Timer1 at the interval in cbxInterval, and each tick runs one GET through
 * CounterBinding. A tick or a port choice during a busy read starts no parallel read, a timeout or
 * a refresh stops the polling, and the pause form's Set writes the admin mode of the chosen port
 * and reads the table again.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "listview.h"
#include "monitortest.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsettings.h"
#include "tdot3controlform.h"
#include "tdot3pauseform.h"

namespace {

// Columns of the EtherLike-MIB control and pause tables; the port number is appended as index.
const std::string kUnknownOpcodes = "1.3.6.1.2.1.10.7.9.1.2";
const std::string kInPauseFrames = "1.3.6.1.2.1.10.7.10.1.3";
const std::string kPauseAdminMode = "1.3.6.1.2.1.10.7.10.1.1";
const std::string kControlFunctions = "1.3.6.1.2.1.10.7.9.1.1";

class CounterMonitor : public MonitorTest {
protected:
    // The opened monitor, seen through the base both forms share, for helpers that work on either.
    TCounterMonitorForm& Form() const { return static_cast<TCounterMonitorForm&>(*dialog_); }
    QStringList Values() const { return Column(Form().ListView2, 1); }
    // One tick of the timer, and the read it starts to its end.
    void Tick() {
        Form().Timer1Timer();
        ASSERT_TRUE(Idle());
    }
    void ChoosePort(const QString& port) {
        // A row click reads the port's counters; waiting lets the next step see them.
        ClickRow(Form().ListView1, {port});
        ASSERT_TRUE(Idle());
    }
};

TEST_F(CounterMonitor, ControlMonitorListsThePortsAndTheChosenPortsCountersPolledEveryFiveSeconds) {
    Tdot3ControlForm& form = Open<Tdot3ControlForm>();
    EXPECT_EQ(form.ListView1->RowCount(), 28);
    EXPECT_EQ(Column(form.ListView1, 1).first(), "80");
    EXPECT_TRUE(LastLine(form.Memo1).startsWith("Get: Ok")) << LastLine(form.Memo1).toStdString();
    EXPECT_EQ(Column(form.ListView2, 0), QStringList{"Received Unknown Opcode"});
    // Until a port is chosen nothing polls: the interval shows none and the timer is stopped.
    EXPECT_EQ(form.cbxInterval->currentText(), "none");
    EXPECT_FALSE(form.Timer1->isActive());

    ChoosePort("5");
    // Choosing the port reads its counter with exactly one GET and switches the interval to 5s.
    EXPECT_EQ(Reads(kUnknownOpcodes + ".5", "GET"), 1);
    bool number = false;
    // The value must parse as a number of at least 55; number tells a cell that is not a number
    // apart from a small count.
    EXPECT_GE(Values().first().toLongLong(&number), 55);
    EXPECT_TRUE(number) << Values().first().toStdString();
    EXPECT_EQ(form.cbxInterval->currentText(), "5s");
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 5000);
    EXPECT_TRUE(form.FunctionBoxes[0]->isChecked());
    // Only the first function box is shown; the others stay hidden.
    EXPECT_TRUE(form.FunctionBoxes[0]->isVisible());
    EXPECT_FALSE(form.FunctionBoxes[1]->isVisible());

    // The fibre side of a combo port has no MAC control.
    ChoosePort("27");
    // Port 27's function box is cleared, yet its counter is still read once.
    EXPECT_FALSE(form.FunctionBoxes[0]->isChecked());
    EXPECT_EQ(Reads(kUnknownOpcodes + ".27", "GET"), 1);
}

TEST_F(CounterMonitor, TheFunctionBoxesAreEnabledOnceTheTableHasBeenRead) {
    auto* form = new Tdot3ControlForm(nullptr);
    EXPECT_FALSE(form->FunctionBoxes[0]->isEnabled());
    Open(form);
    EXPECT_TRUE(form->FunctionBoxes[0]->isEnabled());
}

TEST_F(CounterMonitor, EachIntervalPollsAtItsPaceAndNoneStopsThePolling) {
    Tdot3ControlForm& form = Open<Tdot3ControlForm>();
    // Without a port there is nothing to poll.
    Pick(form.cbxInterval, "2s");
    EXPECT_FALSE(form.Timer1->isActive());
    ChoosePort("3");
    // Each interval with its timer period; none maps to 0, which must leave the timer stopped.
    const struct {
        const char* text;
        int milliseconds;
    } kIntervals[] = {{"2s", 2000}, {"5s", 5000}, {"10s", 10000}, {"30s", 30000}, {"1m", 60000}, {"none", 0}};
    for (const auto& interval : kIntervals) {
        SCOPED_TRACE(interval.text);
        Pick(form.cbxInterval, interval.text);
        // Each pick after the first changes the period of a running timer; none stops it.
        EXPECT_EQ(form.Timer1->isActive(), interval.milliseconds > 0);
        if (interval.milliseconds > 0) {
            EXPECT_EQ(form.Timer1->interval(), interval.milliseconds);
        }
    }
}

TEST_F(CounterMonitor, PauseMonitorReadsBothCountersAtEachTickOfItsInterval) {
    Tdot3PauseForm& form = Open<Tdot3PauseForm>();
    ChoosePort("1");
    EXPECT_EQ(form.lblOperateMode->text(), "enabledXmitAndRcv");
    EXPECT_EQ(form.cbxAdminMode->currentText(), "enabledXmitAndRcv");
    Pick(form.cbxInterval, "2s");
    EXPECT_EQ(form.Timer1->interval(), 2000);
    // Emptied after the pick so that only the ticks' GETs count: three ticks, three GETs of port
    // 1's in-pause counter.
    switch_.ClearJournal();
    const QStringList first = Values();
    for (int tick = 0; tick < 3; ++tick) Tick();
    EXPECT_EQ(Reads(kInPauseFrames + ".1", "GET"), 3);
    EXPECT_EQ(Column(form.ListView2, 0), (QStringList{"In Pause Frames", "Out Pause Frames"}));
    // The counters move at 35 and 20 frames a second.
    ASSERT_TRUE(WaitFor([&] {
        // WaitFor calls this until it holds: each call ticks once and compares both counters with
        // the first reading.
        Tick();
        return Values()[0].toLongLong() > first[0].toLongLong() && Values()[1].toLongLong() > first[1].toLongLong();
    }));
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(CounterMonitor, TheTimerDrivesTheReadsUntilTheDialogCloses) {
    Tdot3ControlForm& form = Open<Tdot3ControlForm>();
    ChoosePort("9");
    Pick(form.cbxInterval, "2s");
    ASSERT_EQ(form.Timer1->interval(), 2000);
    // The same timer at a pace a test can wait for.
    form.Timer1->setInterval(30);
    switch_.ClearJournal();
    // At a 30 period the timer alone brings three GETs of port 9 soon after the journal is
    // emptied.
    ASSERT_TRUE(WaitFor([&] { return Reads(kUnknownOpcodes + ".9", "GET") >= 3; }));
    CloseDialog();
    EXPECT_FALSE(form.Timer1->isActive());
    // Closing stops the timer: during the next 200 ms of event processing no further read of the
    // column arrives.
    const int reads = Reads(kUnknownOpcodes);
    QTest::qWait(200);
    EXPECT_EQ(Reads(kUnknownOpcodes), reads);
}

TEST_F(CounterMonitor, NoReadStartsWhileThePreviousOneRuns) {
    Tdot3ControlForm& form = Open<Tdot3ControlForm>();
    ChoosePort("6");
    // 300 keeps the first GET busy while the next two ticks come.
    switch_.SetDelay(300);
    switch_.ClearJournal();
    form.Timer1Timer();
    ASSERT_TRUE(form.CounterBinding->Busy);
    form.Timer1Timer();
    form.Timer1Timer();
    ASSERT_TRUE(Idle());
    // Only one GET: the ticks during the busy read were dropped, and the timer still runs.
    EXPECT_EQ(Reads(kUnknownOpcodes, "GET"), 1);
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(CounterMonitor, APortChosenDuringAReadIsReadOnceThatReadHasEnded) {
    Tdot3ControlForm& form = Open<Tdot3ControlForm>();
    ChoosePort("6");
    switch_.SetDelay(200);
    // The tick's read of port 6 is still waiting for its answer when port 8 is clicked.
    form.Timer1Timer();
    ASSERT_TRUE(form.CounterBinding->Busy);
    ClickRow(form.ListView1, {"8"});
    // Port 8 is read once, after port 6's read, and the binding then goes idle.
    ASSERT_TRUE(WaitFor([&] { return Reads(kUnknownOpcodes + ".8", "GET") == 1 && !form.CounterBinding->Busy; }));
    EXPECT_EQ(form.Port(), "8");
    EXPECT_GE(Values().first().toLongLong(), 88);
}

TEST_F(CounterMonitor, ASilentSwitchDuringARefreshSaysTheDataIsNotCompletedAndStopsThePolling) {
    // A short timeout, so the read against the silent switch gives up quickly.
    DefaultSettings().Timeout = 20;
    Tdot3PauseForm& form = Open<Tdot3PauseForm>();
    ChoosePort("2");
    ASSERT_FALSE(Values().first().isEmpty());
    switch_.SetSilent(true);
    Tick();
    // The timeout puts NotCompleted in the memo, stops the timer, sets the interval back to none
    // and empties both values.
    EXPECT_EQ(LastLine(form.Memo1), TCounterMonitorForm::NotCompleted);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(form.cbxInterval->currentText(), "none");
    EXPECT_EQ(Values(), (QStringList{"", ""}));
    // The port stays chosen: an interval starts polling it again.
    switch_.SetSilent(false);
    Pick(form.cbxInterval, "10s");
    EXPECT_TRUE(form.Timer1->isActive());
}

TEST_F(CounterMonitor, RefreshReadsTheTableOnceAndStopsThePolling) {
    Tdot3ControlForm& form = Open<Tdot3ControlForm>();
    ChoosePort("4");
    switch_.SetDelay(100);
    Click(form.btnGet);
    // The refresh stops the polling at once while the table is walked again.
    EXPECT_FALSE(form.Ready.IsReady());
    EXPECT_FALSE(form.Timer1->isActive());
    // A second click during the walk is ignored.
    Click(form.btnGet);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(form.Ready.IsReady());
    // One walk: a single read starts at the first column itself.
    int starts = 0;
    for (const SimJournalEntry& entry : switch_.Journal())
        starts += entry.varbinds.size() == 1 && entry.varbinds[0].oid == kControlFunctions;
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(form.ListView1->RowCount(), 28);
    // After the refresh no port is chosen, so picking an interval starts no timer.
    EXPECT_EQ(form.Port(), "");
    Pick(form.cbxInterval, "2s");
    EXPECT_FALSE(form.Timer1->isActive());
}

TEST_F(CounterMonitor, PauseSetWritesTheAdminModeOfTheSelectedPortAlone) {
    Tdot3PauseForm& form = Open<Tdot3PauseForm>();
    ChoosePort("4");
    Pick(form.cbxAdminMode, "enabledRcv");
    // Emptied after the pick so that the journal holds only what Set sends: enabledRcv as INTEGER
    // 3, for port 4 alone.
    switch_.ClearJournal();
    Click(form.btnSet);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Written(), (std::vector<std::vector<std::string>>{{kPauseAdminMode + ".4 INTEGER 3"}}));
    EXPECT_TRUE(form.Ready.IsReady());
    // Row 3 is port 4; the table read after the write shows the new mode, and the timer stays
    // stopped.
    EXPECT_EQ(Column(form.ListView1, 1)[3], "enabledRcv");
    EXPECT_FALSE(form.Timer1->isActive());
}

TEST_F(CounterMonitor, PauseSetWithoutAPortOrDuringARefreshWritesNothing) {
    Tdot3PauseForm& form = Open<Tdot3PauseForm>();
    // Set with no port chosen writes nothing.
    Click(form.btnSet);
    switch_.SetDelay(300);
    Click(form.btnGet);
    // A port of the rows read so far, while the walk goes on.
    ASSERT_TRUE(WaitFor([&] { return form.ListView1->RowCount() > 4 && form.TableBinding->Busy; }));
    // Port 4's row has been read but the walk is still busy, so this Set must write nothing
    // either.
    ClickRow(form.ListView1, {"4"});
    Click(form.btnSet);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Written().empty());
}

TEST_F(CounterMonitor, ARefusedPauseSetIsToldAndLeavesTheMonitorReady) {
    Tdot3PauseForm& form = Open<Tdot3PauseForm>();
    ChoosePort("5");
    switch_.SetErrorFor(kPauseAdminMode, 10);  // wrongValue
    Pick(form.cbxAdminMode, "enabledXmit");
    Click(form.btnSet);
    ASSERT_TRUE(Idle());
    // The SET went out once; the memo tells a result other than Ok and the form is ready again.
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_TRUE(LastLine(form.Memo1).startsWith("Set: ")) << LastLine(form.Memo1).toStdString();
    EXPECT_FALSE(LastLine(form.Memo1).startsWith("Set: Ok"));
    EXPECT_TRUE(form.Ready.IsReady());
}

}  // namespace

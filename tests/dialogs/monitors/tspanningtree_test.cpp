/*
 * Covers the spanning-tree checks and the two spanning-tree dialogs. StpSettingsRefusal is tested
 * alone on a table of cases, each giving five field texts, whether the hello time counts, and the
 * message expected, empty when the settings may be written. The state dialog and the settings
 * dialog then run on the simulated switch. Fixture constructors pass switch lines that preset the
 * STP state, its version or a read-only state. The settings dialog opens from an owner carrying a
 * hidden ST_Version text that the tests read back after writes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "listview.h"
#include "monitortest.h"
#include "ovsnmprequest2edits.h"
#include "statictext.h"
#include "statusbar.h"
#include "stpsettingschecks.h"
#include "tspanningtreealgorithmform.h"
#include "tstp_info.h"

namespace {

using Writes = std::vector<std::vector<std::string>>;

// One varbind as Written() reports it: the scalar at column of the vendor's .12.15.1 group,
// instance 0, then type and value; Stp(1, "INTEGER", "3") sets the state to 3.
std::string Stp(int column, const std::string& type, const std::string& value) {
    return SimSwitch::VendorOid(".12.15.1." + std::to_string(column) + ".0") + " " + type + " " + value;
}

// --- The timer rules, as data -------------------------------------------------

struct RuleCase {
    const char* name;
    // The texts in the order the cases use: max age, hello time, forward delay, max hops, recover
    // time.
    StpSettingsTexts texts;
    // False for mstp, where the hello time is neither required nor held against max age.
    bool withHelloTime;
    const char* refusal;  // "" when the settings may be written
};

// Times are in hundredths of a second. With forward delay 1000, max age 1800 = 2 × 1000 − 200
// passes and 1801 fails; with forward delay 1500 the bound is 2800. With hello 200, max age must
// reach 2 × 200 + 200 = 600, so 550 fails unless the hello time does not count. The recover time
// is 0 or 60 to 1000000.
const RuleCase kRuleCases[] = {
    {"AgeWithinTwoForwardDelays", {"2000", "200", "1500", "20", "60"}, true, ""},
    {"AgeBeyondTwoForwardDelays", {"2000", "200", "1000", "20", "60"}, true, kStpDataError},
    {"AgeAtTwoForwardDelaysLessTwoSeconds", {"1800", "", "1000", "20", "0"}, false, ""},
    {"AgeAboveTwoForwardDelaysLessTwoSeconds", {"1801", "", "1000", "20", "0"}, false, kStpDataError},
    {"AgeBelowTwoHellosAndTwoSeconds", {"550", "200", "1500", "20", "60"}, true, kStpDataError},
    {"AgeAtTwoHellosAndTwoSeconds", {"600", "200", "1500", "20", "60"}, true, ""},
    {"HelloTimeCountsNotForMstp", {"550", "200", "1500", "20", "60"}, false, ""},
    {"EmptyMaxHops", {"2000", "200", "1500", "", "60"}, true, kStpEmptyField},
    {"EmptyMaxAge", {"", "200", "1500", "20", "60"}, true, kStpEmptyField},
    {"EmptyForwardDelay", {"2000", "200", "", "20", "60"}, false, kStpEmptyField},
    {"EmptyRecoverTime", {"2000", "200", "1500", "20", ""}, true, kStpEmptyField},
    {"EmptyHelloTime", {"2000", "", "1500", "20", "60"}, true, kStpEmptyField},
    {"EmptyHelloTimeForMstp", {"2000", "", "1500", "20", "60"}, false, ""},
    {"RecoverTimeZero", {"2000", "200", "1500", "20", "0"}, true, ""},
    {"RecoverTime59", {"2000", "200", "1500", "20", "59"}, true, kStpRecoverTimeRange},
    {"RecoverTime60", {"2000", "200", "1500", "20", "60"}, true, ""},
    {"RecoverTimeMillion", {"2000", "200", "1500", "20", "1000000"}, true, ""},
    {"RecoverTimeAboveMillion", {"2000", "200", "1500", "20", "1000001"}, true, kStpRecoverTimeRange},
    {"NoNumber", {"-", "200", "1500", "20", "60"}, true, kStpDataError},
    // The checks come in order: the empty field before the timers, the timers before the recover time.
    {"EmptyBeforeDataError", {"2000", "200", "1000", "", "59"}, true, kStpEmptyField},
    {"DataErrorBeforeRecoverTime", {"2000", "200", "1000", "20", "59"}, true, kStpDataError},
};

// A failing case names itself, not its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class StpRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(StpRule, RefusesWhatTheBridgeCannotRunWith) {
    EXPECT_EQ(StpSettingsRefusal(GetParam().texts, GetParam().withHelloTime), GetParam().refusal);
}

// Each test is named after its case, so a failure reads as
// Cases/StpRule.RefusesWhatTheBridgeCannotRunWith/RecoverTime59.
INSTANTIATE_TEST_SUITE_P(Cases, StpRule, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The spanning-tree state ------------------------------------------------------

class StpState : public MonitorTest {
protected:
    using MonitorTest::MonitorTest;
    TSpanningTreeAlgorithmForm& Form() { return static_cast<TSpanningTreeAlgorithmForm&>(*dialog_); }
};

class StpStateEnabled : public StpState {
protected:
    // The switch starts with the state at 3, writable; the tests read 3 as enabled and write 2 to
    // disable.
    StpStateEnabled() : StpState("{vendor}.12.15.1.1.0 integer rw 3\n") {}
};

// A switch that refuses the state to be written.
class StpStateFixed : public StpState {
protected:
    // Starts at 2, disabled, with the column read only.
    StpStateFixed() : StpState("{vendor}.12.15.1.1.0 integer ro 2\n") {}
};

TEST_F(StpState, EnablingIsConfirmedThenWrittenWithAProgressWindow) {
    TSpanningTreeAlgorithmForm& form = Open<TSpanningTreeAlgorithmForm>();
    EXPECT_EQ(form.lblState->text(), "disabled");
    EXPECT_EQ(form.cbxState->currentText(), "disabled");
    Pick(form.cbxState, "enabled");
    // Its default answer lets the write go on, as the SET checked below shows.
    MessageBoxRecorder boxes;
    Progress progress;
    WatchProgress(progress);
    Click(form.SetButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, TSpanningTreeAlgorithmForm::EnableQuestion);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::OkCancel);
    // Checked right after the click: the confirmation, the write, the window closing itself and
    // the read after it have all happened.
    EXPECT_EQ(Written(), (Writes{{Stp(1, "INTEGER", "3")}}));
    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(progress.caption, "Enable STP Progress");
    EXPECT_EQ(progress.prompt, "Enable STP is doing...");
    EXPECT_TRUE(progress.closedByItself);
    // Both read again.
    EXPECT_EQ(form.lblState->text(), "enabled");
    EXPECT_EQ(form.cbxState->currentText(), "enabled");
}

TEST_F(StpState, CancellingTheConfirmationWritesNothing) {
    TSpanningTreeAlgorithmForm& form = Open<TSpanningTreeAlgorithmForm>();
    Pick(form.cbxState, "enabled");
    MessageBoxRecorder boxes(MessageBox::Answer::Cancel);
    Click(form.SetButton);
    // Cancel leaves the state unwritten and the label as it was read.
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(form.lblState->text(), "disabled");
}

TEST_F(StpStateEnabled, EnablingWhatIsEnabledAsksNothingAndWritesNothing) {
    TSpanningTreeAlgorithmForm& form = Open<TSpanningTreeAlgorithmForm>();
    EXPECT_EQ(form.lblState->text(), "enabled");
    // No recorder: a box here would reach unexpected_ and fail the test.
    Click(form.SetButton);
    EXPECT_TRUE(Written().empty());
}

TEST_F(StpStateEnabled, DisablingIsWrittenAtOnce) {
    TSpanningTreeAlgorithmForm& form = Open<TSpanningTreeAlgorithmForm>();
    Pick(form.cbxState, "disabled");
    Progress progress;
    WatchProgress(progress);
    // Disabling asks nothing and shows no progress window; the status bar then shows the read's
    // Get: Ok.
    Click(form.SetButton);
    EXPECT_EQ(Written(), (Writes{{Stp(1, "INTEGER", "2")}}));
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(form.lblState->text(), "disabled");
    EXPECT_TRUE(form.StatusBar1->PanelText(0).startsWith("Get: Ok"));
}

TEST_F(StpStateFixed, ARefusedWriteIsToldWithoutAProgressWindow) {
    TSpanningTreeAlgorithmForm& form = Open<TSpanningTreeAlgorithmForm>();
    Pick(form.cbxState, "enabled");
    MessageBoxRecorder boxes;
    Progress progress;
    WatchProgress(progress);
    // The write reaches the switch and is refused; the status tells that, not a read, and the
    // state stays disabled.
    Click(form.SetButton);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_FALSE(progress.shown);
    EXPECT_FALSE(form.StatusBar1->PanelText(0).startsWith("Get: "));
    EXPECT_FALSE(form.StatusBar1->PanelText(0).isEmpty());
    EXPECT_EQ(form.lblState->text(), "disabled");
}

// --- The spanning-tree settings ---------------------------------------------------

// The main window the dialog is opened from: its hidden version text.
class StpSettings : public MonitorTest {
protected:
    using MonitorTest::MonitorTest;

    TSTP_Info& OpenFrom(const QString& version) {
        // Replaces any owner from an earlier call; the dialog opened below is created with it as
        // owner.
        owner_ = std::make_unique<QWidget>();
        // Owned by owner_, hidden and named as the main window's version text; the tests read it
        // after writes.
        version_ = new StaticText(version, owner_.get());
        version_->setObjectName("ST_Version");
        version_->hide();
        return Open<TSTP_Info>(owner_.get());
    }
    TSTP_Info& Form() { return static_cast<TSTP_Info&>(*dialog_); }
    QString Status() { return Form().StatusBar1->PanelText(0); }
    // Types all five fields, so nothing is left from the case before; the hello time only while
    // its edit is enabled, which it is not under mstp. Focus ends on the version box.
    void Fill(const StpSettingsTexts& texts) {
        Type(Form().edtMaxAge, texts.MaxAge);
        Type(Form().edtForwardDelay, texts.ForwardDelay);
        Type(Form().edtMaxHops, texts.MaxHops);
        Type(Form().edtRecoverTime, texts.RecoverTime);
        if (Form().edtHelloTime->isEnabled()) Type(Form().edtHelloTime, texts.HelloTime);
        Form().Combo_STPVersion->setFocus();
    }

    StaticText* version_ = nullptr;
};

class StpSettingsEnabled : public StpSettings {
protected:
    StpSettingsEnabled() : StpSettings("{vendor}.12.15.1.1.0 integer rw 3\n") {}
};

class StpSettingsMstp : public StpSettings {
protected:
    StpSettingsMstp() : StpSettings("{vendor}.12.15.1.2.0 integer rw 2\n{vendor}.12.15.1.1.0 integer rw 3\n") {}
};

TEST_F(StpSettings, OpensWithTheSettingsReadAndWritesThemAll) {
    TSTP_Info& form = OpenFrom("rstp");
    EXPECT_EQ(form.lblState->text(), "disabled");
    EXPECT_EQ(form.Combo_STPVersion->currentText(), "rstp");
    EXPECT_EQ(form.edtMaxAge->text(), "2000");
    EXPECT_EQ(form.edtHelloTime->text(), "200");
    EXPECT_TRUE(form.edtHelloTime->isEnabled());
    EXPECT_EQ(form.edtForwardDelay->text(), "1500");
    EXPECT_EQ(form.edtMaxHops->text(), "20");
    EXPECT_EQ(form.edtTxHoldCount->text(), "3");
    EXPECT_EQ(form.cbxForwardBpdu->currentText(), "enabled");
    EXPECT_EQ(form.cbxLoopbackDetection->currentText(), "disabled");
    EXPECT_EQ(form.edtRecoverTime->text(), "60");

    Type(form.edtMaxAge, "1800");
    Type(form.edtHelloTime, "150");
    Pick(form.cbxLoopbackDetection, "enabled");
    Type(form.edtRecoverTime, "120");
    // One SET of columns 2 to 10 in order, typed, picked and read values alike; each enabled box
    // goes out as 3.
    Click(form.BT_Set);
    EXPECT_EQ(Written(), (Writes{{Stp(2, "INTEGER", "1"), Stp(3, "INTEGER", "1800"), Stp(4, "INTEGER", "150"),
                                  Stp(5, "INTEGER", "1500"), Stp(6, "INTEGER", "20"), Stp(7, "INTEGER", "3"),
                                  Stp(8, "INTEGER", "3"), Stp(9, "INTEGER", "3"), Stp(10, "INTEGER", "120")}}));
    EXPECT_TRUE(Status().startsWith("Set: Ok")) << Status().toStdString();
    // A successful write passes the version on to the owner's text.
    EXPECT_EQ(version_->text(), "rstp");
}

TEST_F(StpSettings, EachCheckRefusesWithItsMessageAndWritesNothing) {
    const struct {
        const char* name;
        StpSettingsTexts texts;
        const char* refusal;
    } kRefusals[] = {
        {"EmptyMaxHops", {"2000", "200", "1500", "", "60"}, kStpEmptyField},
        {"EmptyRecoverTime", {"2000", "200", "1500", "20", ""}, kStpEmptyField},
        {"AgeBeyondTwoForwardDelays", {"2000", "200", "1000", "20", "60"}, kStpDataError},
        {"RecoverTime59", {"2000", "200", "1500", "20", "59"}, kStpRecoverTimeRange},
        {"EmptyHelloTime", {"2000", "", "1500", "20", "60"}, kStpEmptyField},
    };
    TSTP_Info& form = OpenFrom("rstp");
    // Each round refills every field, so only that case's fault is present; the status bar shows
    // its message and nothing is sent.
    for (const auto& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        Fill(refusal.texts);
        Click(form.BT_Set);
        EXPECT_EQ(Status(), refusal.refusal);
        EXPECT_TRUE(Written().empty());
    }
    // The same fields, set right, are written.
    Fill({"2000", "200", "1500", "20", "60"});
    Click(form.BT_Set);
    EXPECT_EQ(Written().size(), 1u);
}

TEST_F(StpSettings, ChoosingMstpTakesTheHelloTimeAwayAndAnotherVersionGivesItBack) {
    TSTP_Info& form = OpenFrom("rstp");
    Type(form.edtHelloTime, "150");
    // Picking mstp empties and disables the hello time; picking another version brings back
    // DefaultHelloTime, not the typed 150.
    Pick(form.Combo_STPVersion, "mstp");
    EXPECT_FALSE(form.edtHelloTime->isEnabled());
    EXPECT_EQ(form.edtHelloTime->text(), "");
    Pick(form.Combo_STPVersion, "stp");
    EXPECT_TRUE(form.edtHelloTime->isEnabled());
    EXPECT_EQ(form.edtHelloTime->text(), TSTP_Info::DefaultHelloTime);
    // A read shows the version without touching the hello time.
    Type(form.edtHelloTime, "150");
    // BT_Get reads the switch again: the version goes back to rstp and the hello time to the
    // switch's 200.
    Click(form.BT_Get);
    EXPECT_EQ(form.edtHelloTime->text(), "200");
    EXPECT_EQ(form.Combo_STPVersion->currentText(), "rstp");
}

TEST_F(StpSettings, ANewVersionWhileTheSpanningTreeIsDisabledTakesNoProgressWindow) {
    TSTP_Info& form = OpenFrom("rstp");
    // The state is disabled, so the version change is written with no progress window, and the
    // owner still gets the new version.
    Pick(form.Combo_STPVersion, "stp");
    Progress progress;
    WatchProgress(progress);
    Click(form.BT_Set);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(version_->text(), "stp");
}

TEST_F(StpSettingsEnabled, ANewVersionTakesAProgressWindowOfTwoForwardDelaysAndTellsTheMainWindow) {
    TSTP_Info& form = OpenFrom("rstp");
    EXPECT_EQ(form.lblState->text(), "enabled");
    Pick(form.Combo_STPVersion, "stp");
    Progress progress;
    WatchProgress(progress);
    Click(form.BT_Set);
    EXPECT_EQ(Written().size(), 1u);
    // The window's limit is two forward delays: 1500 hundredths is 15 s, and 2 × 15 = 30.
    ASSERT_TRUE(progress.shown);
    EXPECT_EQ(progress.caption, "Set STP Progress");
    EXPECT_EQ(progress.prompt, "Change STP Version is doing...");
    EXPECT_EQ(progress.limit, 30);  // forward delay 15 s
    EXPECT_TRUE(progress.closedByItself);
    EXPECT_EQ(version_->text(), "stp");
}

TEST_F(StpSettingsEnabled, TheSameVersionTakesNoProgressWindow) {
    TSTP_Info& form = OpenFrom("rstp");
    Progress progress;
    WatchProgress(progress);
    // Same version while enabled: the settings are still written in one SET, but no progress
    // window opens.
    Click(form.BT_Set);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_FALSE(progress.shown);
}

TEST_F(StpSettingsEnabled, ARefusedWriteKeepsTheMainWindowsVersionAndTakesNoProgressWindow) {
    TSTP_Info& form = OpenFrom("rstp");
    // Writing the version is refused, so the SET fails and no progress window opens.
    switch_.SetErrorFor(SimSwitch::VendorOid(".12.15.1.2"), 10);  // wrongValue
    Pick(form.Combo_STPVersion, "stp");
    Progress progress;
    WatchProgress(progress);
    Click(form.BT_Set);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_FALSE(progress.shown);
    EXPECT_FALSE(Status().startsWith("Set: Ok"));
    EXPECT_FALSE(Status().isEmpty());
    // The owner keeps the version it had.
    EXPECT_EQ(version_->text(), "rstp");
}

TEST_F(StpSettingsMstp, MstpHasNoHelloTimeAndWritesEverySettingButIt) {
    TSTP_Info& form = OpenFrom("mstp");
    EXPECT_EQ(form.Combo_STPVersion->currentText(), "mstp");
    EXPECT_FALSE(form.edtHelloTime->isEnabled());
    EXPECT_EQ(form.edtHelloTime->text(), "");
    // Under mstp the list row has eight cells, no hello time among them.
    ASSERT_EQ(form.ListView1->RowCount(), 1);
    EXPECT_EQ(form.ListView1->RowCells(form.ListView1->Row(0)),
              (QStringList{"mstp", "2000", "1500", "20", "3", "enabled", "disabled", "60"}));
    EXPECT_EQ(form.ListView1->ColumnTitle(6), "LBD");
    EXPECT_EQ(form.ListView1->ColumnTitle(7), "LBD Recover Time");

    Type(form.edtMaxHops, "12");
    Pick(form.cbxForwardBpdu, "disabled");
    Click(form.BT_Set);
    ASSERT_TRUE(Idle());
    // Eight varbinds with column 4, the hello time, left out; mstp goes out as 2 in column 2 and
    // each disabled box as 2.
    EXPECT_EQ(Written(), (Writes{{Stp(2, "INTEGER", "2"), Stp(3, "INTEGER", "2000"), Stp(5, "INTEGER", "1500"),
                                  Stp(6, "INTEGER", "12"), Stp(7, "INTEGER", "3"), Stp(8, "INTEGER", "2"),
                                  Stp(9, "INTEGER", "2"), Stp(10, "INTEGER", "60")}}));
    // The table read after the write shows the new max hops in cell 3.
    EXPECT_EQ(form.ListView1->RowCells(form.ListView1->Row(0))[3], "12");
    EXPECT_TRUE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_EQ(version_->text(), "mstp");
}

TEST_F(StpSettingsEnabled, ChoosingMstpWritesWithoutHelloTimeUnderAProgressWindowAndTellsTheMainWindow) {
    TSTP_Info& form = OpenFrom("rstp");
    Pick(form.Combo_STPVersion, "mstp");
    Progress progress;
    WatchProgress(progress);
    Click(form.BT_Set);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Written().size(), 1u);
    // Eight varbinds with the version first, under a progress window of two forward delays.
    EXPECT_EQ(Written()[0].size(), 8u);
    EXPECT_EQ(Written()[0][0], Stp(2, "INTEGER", "2"));
    ASSERT_TRUE(progress.shown);
    EXPECT_EQ(progress.limit, 30);
    EXPECT_EQ(version_->text(), "mstp");
}

TEST_F(StpSettingsEnabled, AnMstpWriteRefusedEndsItsProgressWindowAndKeepsTheMainWindowsVersion) {
    TSTP_Info& form = OpenFrom("rstp");
    switch_.SetErrorFor(SimSwitch::VendorOid(".12.15.1.2"), 10);  // wrongValue
    // The refusal comes while the progress window shows.
    switch_.SetDelay(300);
    Pick(form.Combo_STPVersion, "mstp");
    Progress progress;
    // Not advanced, so only the dialog can end the window; a position short of the limit shows it
    // closed early on the refusal.
    WatchProgress(progress, false);
    Click(form.BT_Set);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(progress.shown);
    EXPECT_LT(progress.position, progress.limit);
    EXPECT_FALSE(Status().startsWith("Set: Ok"));
    EXPECT_EQ(version_->text(), "rstp");
}

}  // namespace

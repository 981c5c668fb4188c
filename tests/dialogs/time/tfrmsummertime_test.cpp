/*
 * Drives the summer time dialog against the simulated switch. The status combo picks which point
 * rows are shown, and Set writes the checked status and offset in one request, then the checked
 * start and end points as hex octets in a second. The tests also cover each refusal that writes
 * nothing, clearing of the point boxes on a status change, and how the dialog reads a short point
 * or an unknown status. Two subclasses pass the switch an extra line of state through the
 * inherited constructor before SetUp opens the dialog.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "tfrmsummertime.h"

namespace {

// Item n's scalar OID; status is 1, offset 2, repeating start and end 3 and 4, annual start and
// end 5 and 6.
std::string Scalar(int n) { return ".12.10.12." + std::to_string(n) + ".0"; }

class SummerTime : public DialogTest {
protected:
    using DialogTest::DialogTest;
    using Repeating = TfrmSummerTime::RepeatingControls;
    using Annual = TfrmSummerTime::AnnualControls;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TfrmSummerTime(nullptr));
    }
    // Combos are chosen by their shown text and hour and minute are typed, in the order the
    // point's fields are encoded.
    static void Enter(const Repeating& c, const QString& week, const QString& weekday, const QString& month,
                      const QString& hour, const QString& minute) {
        Choose(c.Week, week);
        Choose(c.Weekday, weekday);
        Choose(c.Month, month);
        Type(c.Hour, hour);
        Type(c.Minute, minute);
    }
    static void Enter(const Annual& c, const QString& day, const QString& month, const QString& hour,
                      const QString& minute) {
        Type(c.Day, day);
        Choose(c.Month, month);
        Type(c.Hour, hour);
        Type(c.Minute, minute);
    }
    static QStringList Shown(const Repeating& c) {
        return {c.Week->currentText(), c.Weekday->currentText(), c.Month->currentText(), c.Hour->text(),
                c.Minute->text()};
    }
    // Clicks only an unchecked box, so Check is idempotent, unlike the toggling Click; the ASSERT
    // returns from this helper only.
    static void Check(QCheckBox* box) {
        if (!box->isChecked()) Click(box);
        ASSERT_TRUE(box->isChecked());
    }
    QCheckBox* StatusBox() const { return form_->Includes.Box(TfrmSummerTime::TimeStatusItem); }
    QCheckBox* OffsetBox() const { return form_->Includes.Box(TfrmSummerTime::OffsetItem); }

    TfrmSummerTime* form_ = nullptr;
};

TEST_F(SummerTime, OpensWithTheRepeatingRuleShown) {
    EXPECT_EQ(form_->cbxTimeStatus->currentText(), "repeating");
    EXPECT_EQ(form_->edtOffset->text(), "60");
    // The dialog shows hour and minute without leading zeros.
    EXPECT_EQ(Shown(form_->RepeatStart), (QStringList{"last", "Sun", "Mar", "2", "0"}));
    EXPECT_EQ(Shown(form_->RepeatEnd), (QStringList{"last", "Sun", "Oct", "3", "0"}));
    EXPECT_TRUE(form_->RepeatStart.Line->isVisible());
    EXPECT_FALSE(form_->AnnualStart.Line->isVisible());
    EXPECT_FALSE(form_->AnnualEnd.Check->isVisible());
    // The status list and the repeating points only.
    EXPECT_TRUE(form_->Memo1->toPlainText().startsWith("Get: Ok")) << form_->Memo1->toPlainText().toStdString();
}

TEST_F(SummerTime, CheckAllWritesTheStatusThenTheShownPairAsOctets) {
    Enter(form_->RepeatStart, "1st", "Sat", "Oct", "3", "30");
    Enter(form_->RepeatEnd, "last", "Sun", "Mar", "2", "0");
    Click(form_->btnCheckAll);
    // Check All leaves the hidden annual start box unchecked, so no annual point is written in
    // repeating mode.
    EXPECT_FALSE(form_->AnnualStart.Check->isChecked());
    Click(form_->btnSet);
    const Writes expected = {{Integer(Scalar(1), 1), Integer(Scalar(2), 60)},
                             {Octets(Scalar(3), "0100060a031e"), Octets(Scalar(4), "000000030200")}};
    EXPECT_EQ(Written(), expected);
}

TEST_F(SummerTime, TheStatusAndTheOffsetAreWrittenOnlyWhenChecked) {
    Check(OffsetBox());
    Type(form_->edtOffset, "90");
    Click(form_->btnSet);
    // Status "disable" is written as 0.
    Choose(form_->cbxTimeStatus, "disable");
    Check(StatusBox());
    Click(OffsetBox());
    Click(form_->btnSet);
    const Writes expected = {{Integer(Scalar(2), 90)}, {Integer(Scalar(1), 0)}};
    EXPECT_EQ(Written(), expected);
}

TEST_F(SummerTime, AnAnnualRuleIsWrittenAfterItsStatus) {
    Choose(form_->cbxTimeStatus, "annual");
    EXPECT_FALSE(form_->RepeatStart.Line->isVisible());
    EXPECT_TRUE(form_->AnnualStart.Line->isVisible());
    Check(StatusBox());
    Enter(form_->AnnualStart, "28", "Feb", "23", "59");
    Enter(form_->AnnualEnd, "31", "Oct", "3", "0");
    Check(form_->AnnualStart.Check);
    Check(form_->AnnualEnd.Check);
    Click(form_->btnSet);
    // Annual status is 2; start 28 Feb 23:59 and end 31 Oct 3:00 are each day, month, hour and
    // minute as one octet.
    const Writes expected = {{Integer(Scalar(1), 2)}, {Octets(Scalar(5), "1c02173b"), Octets(Scalar(6), "1f0a0300")}};
    EXPECT_EQ(Written(), expected);
}

TEST_F(SummerTime, RefusalsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(TfrmSummerTime&)> prepare;
        const char* refusal;
    };
    // Each case builds on a freshly read form and names the text the refusal must show.
    const Case cases[] = {
        {"offset 45",
         [](TfrmSummerTime& f) {
             // An offset of 45 is not a half-hour step, so it is refused even with a valid
             // repeating pair checked.
             Check(f.Includes.Box(TfrmSummerTime::OffsetItem));
             Type(f.edtOffset, "45");
             Check(f.RepeatStart.Check);
             Check(f.RepeatEnd.Check);
         },
         "Time Offset error!"},
        {"repeat start alone", [](TfrmSummerTime& f) { Check(f.RepeatStart.Check); },
         "The Repeat Summer Time Start and Repeat Summer Time End should be set together!"},
        {"hour 24",
         [](TfrmSummerTime& f) {
             Type(f.RepeatEnd.Hour, "24");
             Check(f.RepeatStart.Check);
             Check(f.RepeatEnd.Check);
         },
         "time error!!"},
        {"minute empty",
         [](TfrmSummerTime& f) {
             // An empty minute is refused like an out-of-range one.
             Type(f.RepeatStart.Minute, "");
             Check(f.RepeatStart.Check);
             Check(f.RepeatEnd.Check);
         },
         "time error!!"},
        {"annual end alone",
         [](TfrmSummerTime& f) {
             Choose(f.cbxTimeStatus, "annual");
             Check(f.AnnualEnd.Check);
         },
         "The Annual Summer Time Start and Annual Summer Time End should be set together!"},
        {"29 February",
         [](TfrmSummerTime& f) {
             Choose(f.cbxTimeStatus, "annual");
             // 29 February fails the day-of-month check for the start point.
             Enter(f.AnnualStart, "29", "Feb", "2", "0");
             Enter(f.AnnualEnd, "31", "Oct", "3", "0");
             Check(f.AnnualStart.Check);
             Check(f.AnnualEnd.Check);
         },
         "time error!!"},
        {"31 April",
         [](TfrmSummerTime& f) {
             Choose(f.cbxTimeStatus, "annual");
             Enter(f.AnnualStart, "1", "Mar", "2", "0");
             Enter(f.AnnualEnd, "31", "Apr", "3", "0");
             Check(f.AnnualStart.Check);
             Check(f.AnnualEnd.Check);
         },
         "time error!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refresh restores the switch's values, so edits of an earlier case do not carry over.
        Click(form_->btnRefresh);
        c.prepare(*form_);
        ExpectRefusal(form_->btnSet, QString::fromLatin1(c.refusal));
        // Clearing the checks leaves every box unchecked before the next case.
        Click(form_->btnClearChecks);
    }
}

TEST_F(SummerTime, ChangingTheStatusClearsTheBoxesOfThePoints) {
    Check(form_->RepeatStart.Check);
    Check(form_->RepeatEnd.Check);
    Choose(form_->cbxTimeStatus, "annual");
    // Switching away and back clears the point boxes checked before.
    Choose(form_->cbxTimeStatus, "repeating");
    EXPECT_FALSE(form_->RepeatStart.Check->isChecked());
    EXPECT_FALSE(form_->RepeatEnd.Check->isChecked());
    Choose(form_->cbxTimeStatus, "disable");
    EXPECT_FALSE(form_->RepeatStart.Line->isVisible());
    EXPECT_FALSE(form_->AnnualStart.Line->isVisible());
    // Nothing checked, nothing written.
    Click(form_->btnSet);
    // With every box unchecked, Set sends no request at all.
    EXPECT_TRUE(Written().empty());
}

// A repeating point the switch holds in five octets is none the dialog can show.
class SummerTimeOfAShortPoint : public SummerTime {
protected:
    // The switch holds the repeating start as five octets where six are decoded.
    SummerTimeOfAShortPoint() : SummerTime("{vendor}.12.10.12.3.0 hex rw 0000000302\n") {}
};

TEST_F(SummerTimeOfAShortPoint, LeavesTheRepeatingControlsAsTheyWere) {
    EXPECT_EQ(form_->cbxTimeStatus->currentText(), "repeating");
    // The end row stays blank too, not just the start row.
    EXPECT_EQ(Shown(form_->RepeatStart), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(Shown(form_->RepeatEnd), (QStringList{"", "", "", "", ""}));
}

class SummerTimeOfAnUnknownStatus : public SummerTime {
protected:
    // Status value 7 is none of the three choices the combo offers.
    SummerTimeOfAnUnknownStatus() : SummerTime("{vendor}.12.10.12.1.0 integer rw 7\n") {}
};

TEST_F(SummerTimeOfAnUnknownStatus, SaysSoInTheMemoAndReadsNoPoints) {
    EXPECT_TRUE(form_->Memo1->toPlainText().endsWith("Get time status error!"))
        << form_->Memo1->toPlainText().toStdString();
    switch_.ClearJournal();
    Click(form_->btnRefresh);
    // Refresh issues a single GET because the points are not read after a bad status.
    EXPECT_EQ(Operations(), std::vector<std::string>{"GET"});
}

}  // namespace

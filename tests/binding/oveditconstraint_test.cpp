/*
 * Tests OvEditConstraint, which attaches rules parsed from printf-like format specifiers to line
 * edits. A rule refuses characters as they are typed or set, with a beep, limits typing length,
 * moves the focus on when an edit is full or the advance character is typed, and checks the whole
 * text when the focus leaves. A refused text brings a message box, restores the last accepted text
 * and gives the focus back. The fixture shows an active three-edit form so that focus really
 * moves. Message boxes are caught by MessageBoxRecorder and beeps by Beep's history, and Settle
 * delivers the events each step posts.
 */
#include <gtest/gtest.h>

#include "beep.h"
#include "edithandlers.h"
#include "messageboxrecorder.h"
#include "oveditconstraint.h"
#include "ovexception.h"
#include "tag.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace {

// A form of three edits in tab order, shown and active so that focus moves.
class ConstraintTest : public ::testing::Test {
protected:
    // The form must be shown and active, because QApplication::focusWidget reports focus only
    // inside the active window.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form_);
        for (QLineEdit*& edit : edits_) layout->addWidget(edit = new QLineEdit(&form_));
        form_.show();
        form_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
        Beep::ClearHistory();
    }
    QLineEdit* Edit(int i) const { return edits_[i]; }
    // Types into an edit that has the focus.
    void Type(int i, const char* keys) {
        Focus(i);
        QTest::keyClicks(Edit(i), keys);
        Settle();
    }
    void Focus(int i) {
        Edit(i)->setFocus(Qt::OtherFocusReason);
        Settle();
    }
    void Tab(int i) {
        QTest::keyClick(Edit(i), Qt::Key_Tab);
        Settle();
    }
    // Several passes, so that events posted while others are handled, such as a focus change from
    // a focus-out check, are delivered before the test looks.
    static void Settle() {
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }

    QWidget form_;
    QLineEdit* edits_[3] = {};
    MessageBoxRecorder boxes_;
    // Remembers accepted texts, so a refused edit returns to its last accepted text; the forgetful
    // checker below shows the other case.
    OvEditConstraint checker_{&form_, true};
};

TEST_F(ConstraintTest, SpecifiersSetBoundsLengthAndFlags) {
    using C = OvEditConstraint;
    struct Case {
        const char* spec;
        char type;
        double min;
        double max;
        int length;
        uint8_t flags;
        char advance;
        // 40 '1' digits are typed into each edit: only an "l" limit on a plain value cuts them.
        // For %n the limit counts numbers, so all 40 digits stay.
        int typed;  // what typing 40 digits leaves: the "l" limit, or all of them
    };
    // Inside the braces n and x followed by a number set the bounds, a bare n sets NotEmpty, l
    // sets the length, a and f set AdvanceWhenFull and ExactLength, e sets the advance character.
    // A character after %n is the delimiter. %i and %u default to the full 32-bit signed and
    // unsigned ranges.
    const Case cases[] = {
        {"%i{n1x65535l5}", 'i', 1, 65535, 5, 0, 0, 5},
        {"%i{n1x32l2a}", 'i', 1, 32, 2, C::AdvanceWhenFull, 0, 2},
        {"%i{}", 'i', -2147483648.0, 2147483647.0, 0, 0, 0, 40},
        {"%u", 'u', 0, 4294967295.0, 0, 0, 0, 40},
        {"%s{l32}", 's', 0, 0, 32, 0, 0, 32},
        {"%s{l8afn}", 's', 0, 0, 8, C::AdvanceWhenFull | C::ExactLength | C::NotEmpty, 0, 8},
        {"%s{l3n}", 's', 0, 0, 3, C::NotEmpty, 0, 3},
        {"%f{n-1.5x2.25}", 'f', -1.5, 2.25, 0, 0, 0, 40},
        {"%h{e-}", 'h', 0, 0, 0, 0, '-', 40},
        {"%n.{n0x255l4f}", 'n', 0, 255, 4, C::ExactLength, 0, 40},  // "l" counts numbers here
    };
    for (const Case& c : cases) {
        QLineEdit edit;
        checker_.AddRule(c.spec, &edit);
        const OvEditConstraint::Rule* rule = checker_.RuleOf(&edit);
        ASSERT_NE(rule, nullptr) << c.spec;
        EXPECT_EQ(rule->Type, c.type) << c.spec;
        EXPECT_EQ(rule->Minimum, c.min) << c.spec;
        EXPECT_EQ(rule->Maximum, c.max) << c.spec;
        EXPECT_EQ(rule->Length, c.length) << c.spec;
        EXPECT_EQ(rule->Flags, c.flags) << c.spec;
        EXPECT_EQ(rule->AdvanceChar, c.advance) << c.spec;
        QTest::keyClicks(&edit, QString(40, QLatin1Char('1')));
        EXPECT_EQ(edit.text().size(), c.typed) << c.spec;
        checker_.RemoveRule(&edit);
    }
    QLineEdit wide;
    // w sets the edit's width; a non-%n rule keeps delimiter 0.
    checker_.AddRule("%s{w140l4}", &wide);
    EXPECT_EQ(wide.width(), 140);
    EXPECT_EQ(checker_.RuleOf(&wide)->Delimiter, 0);
}

TEST_F(ConstraintTest, BadSpecifiersFailWithMessageTwo) {
    // Empty input, a missing %, unknown type letters, unclosed, unbalanced or extra braces, and
    // letters lacking the number they need all fail with code -2.
    const char* bad[] = {"",      "%",     "i{}",   "%q",    "%n",    "%i{",     "%i{l5",    "%i{l5}x", "%i(l5)",
                         "%i{z}", "%i{e}", "%i{l}", "%i{w}", "%i{n}", "%i{xl5}", "%i{l2n1}", "%i{l5}{}"};
    for (const char* spec : bad) {
        QLineEdit edit;
        try {
            checker_.AddRule(spec, &edit);
            ADD_FAILURE() << "accepted " << spec;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), -2) << spec;
            EXPECT_EQ(e.Text(), "Bad format specifier of edit's constraint!") << spec;
        }
        // A refused specifier leaves no rule behind on the edit.
        EXPECT_EQ(checker_.RuleOf(&edit), nullptr) << spec;
    }
}

TEST_F(ConstraintTest, FormatsSplitAtEveryPercentButTheFirst) {
    EXPECT_EQ(OvEditConstraint::SplitFormat("%i{n0x255l3}%i{n0x255l3}%s"),
              (std::vector<std::string>{"%i{n0x255l3}", "%i{n0x255l3}", "%s"}));
    // The split looks for '%' even inside braces, so "%s{e%}" falls into two parts.
    EXPECT_EQ(OvEditConstraint::SplitFormat("%s{e%}"), (std::vector<std::string>{"%s{e", "%}"}));
    // AddRules gives the i-th split part to the i-th edit.
    checker_.AddRules("%i{l2}%s{l4}", {Edit(0), Edit(1)});
    EXPECT_EQ(checker_.RuleOf(Edit(0))->Type, 'i');
    EXPECT_EQ(checker_.RuleOf(Edit(1))->Length, 4);
}

TEST_F(ConstraintTest, RefusedCharactersAreTakenOutWithABeep) {
    struct Case {
        const char* spec;
        const char* typed;
        const char* shown;
        size_t beeps;
    };
    // Traces: for %i, the second '-' and the 'a' are refused, two beeps; %f refuses the second '.'
    // and the trailing '-'; %h refuses 'g' and 'Z'; %n. refuses a leading or doubled '.'.
    const Case cases[] = {
        {"%i{}", "-1-2a", "-12", 2},
        {"%u", "-5", "5", 1},
        {"%f", "-1.2.3-", "-1.23", 2},
        {"%h", "0aFgZ9", "0aF9", 2},
        {"%n.", ".1..2.3", "1.2.3", 2},
        {"%n,{l2}", "10,20,30", "10,20,30", 0},  // the count is checked on leaving only
        {"%s{l8}", "a b!-.", "a b!-.", 0},
    };
    for (const Case& c : cases) {
        Edit(0)->clear();
        checker_.AddRule(c.spec, Edit(0));
        Beep::ClearHistory();
        Type(0, c.typed);
        EXPECT_EQ(Edit(0)->text().toStdString(), c.shown) << c.spec;
        EXPECT_EQ(Beep::History().size(), c.beeps) << c.spec;
        for (const Beep::Tone& tone : Beep::History()) {
            EXPECT_EQ(tone.frequency, 1000);
            EXPECT_EQ(tone.duration, 200);
        }
        checker_.RemoveRule(Edit(0));
    }
}

TEST_F(ConstraintTest, APastedTextIsCleanedAndPlaceholdersAreLeftAlone) {
    checker_.AddRule("%i{n1x65535l5}", Edit(0));
    // Text set from code is filtered too: 'a' and 'b' are removed with one beep each.
    Edit(0)->setText("1a2b3");
    EXPECT_EQ(Edit(0)->text(), "123");
    EXPECT_EQ(Beep::History().size(), 2u);
    // The two placeholder texts are kept as set and bring no message when the focus leaves.
    for (const char* placeholder : {"(NULL)", "(NOTDONE)"}) {
        Edit(0)->setText(placeholder);
        EXPECT_EQ(Edit(0)->text(), placeholder);
        Focus(1);
        EXPECT_EQ(boxes_.Count(), 0);
    }
}

TEST_F(ConstraintTest, IntegerEditRefusesLettersOutOfRangeAndASixthCharacter) {
    checker_.AddRule("%i{n1x65535l5}", Edit(0));
    Type(0, "12a");
    EXPECT_EQ(Edit(0)->text(), "12");
    EXPECT_EQ(Beep::History().size(), 1u);
    // "12" plus "3456" would be six characters; the limit 5 stops at "12345".
    Type(0, "3456");
    EXPECT_EQ(Edit(0)->text(), "12345");
    Tab(0);
    EXPECT_EQ(Focused(), Edit(1));
    EXPECT_EQ(boxes_.Count(), 0);
    // Leaving with a valid text stores it as the accepted text that a later refusal goes back to.
    EXPECT_EQ(checker_.RuleOf(Edit(0))->AcceptedText, "12345");

    // 0 is below the minimum 1: the check on leaving shows the message, restores "12345" and takes
    // the focus back.
    Edit(0)->setText("0");
    Focus(0);
    Tab(0);
    ASSERT_EQ(boxes_.Count(), 1);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Please enter a number between 1 and 65535!");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "test_binding");
    EXPECT_EQ(boxes_.Boxes()[0].parent, &form_);
    EXPECT_EQ(Edit(0)->text(), "12345");
    EXPECT_EQ(Focused(), Edit(0)) << "the refused edit takes the focus back";
}

TEST_F(ConstraintTest, ALengthLimitStopsTypingButNeverCutsATextThatIsSet) {
    checker_.AddRule("%i{n1x255l3}", Edit(0));
    // Text set from code may exceed the limit; only typing and inserting are stopped.
    Edit(0)->setText("1000");
    EXPECT_EQ(Edit(0)->text(), "1000") << "a value read from the switch is shown whole";
    Focus(0);
    Edit(0)->end(false);
    QTest::keyClick(Edit(0), Qt::Key_Backspace);
    EXPECT_EQ(Edit(0)->text(), "100");
    QTest::keyClicks(Edit(0), "5");
    EXPECT_EQ(Edit(0)->text(), "100") << "no fourth character";
    Edit(0)->selectAll();
    // An insert that would exceed the limit is refused whole, without a beep.
    Edit(0)->insert("2345");
    EXPECT_EQ(Edit(0)->text(), "100") << "nor a paste longer than the limit";
    EXPECT_TRUE(Beep::History().empty()) << "a length is no refused character";
}

TEST_F(ConstraintTest, TheFocusMovesOnWhenFullOrAtTheAdvanceCharacter) {
    checker_.AddRule("%i{n1x20l2a}", Edit(0));
    checker_.AddRule("%i{e.}", Edit(1));
    // With the a flag the focus moves only once the second digit fills the edit.
    Type(0, "1");
    EXPECT_EQ(Focused(), Edit(0));
    QTest::keyClicks(Edit(0), "2");
    Settle();
    EXPECT_EQ(Focused(), Edit(1));
    // The advance character '.' is not kept; it moves the focus on to the third edit.
    QTest::keyClicks(Edit(1), "7.");
    Settle();
    EXPECT_EQ(Edit(1)->text(), "7");
    EXPECT_EQ(Focused(), Edit(2));
    EXPECT_TRUE(Beep::History().empty());
}

TEST_F(ConstraintTest, LeavingChecksTheWholeText) {
    struct Case {
        const char* spec;
        const char* text;
        const char* message;
    };
    // On refusal the text goes back to the last accepted one, which is empty here because each
    // case sets the text without leaving first. The %i cases accept -2147483648 but refuse
    // 2147483648, one past the maximum. An empty text is refused only with a bare n.
    const Case cases[] = {
        {"%s{l32f}", "1234567890123456789012345678901", "Please enter a string whose length is 32!"},
        // Set, not typed (a value read from the switch): the edit holds it whole.
        {"%s{l4}", "abcde", "Please enter a string whose length is less than 4!"},
        {"%h{l4f}", "abc", "Please enter a hex string whose length is 4!"},
        {"%i{n1x4094l4}", "-5", "Please enter a number between 1 and 4094!"},
        {"%i{n1x4094l4}", "-", "Please enter a number between 1 and 4094!"},
        {"%i{}", "-2147483648", ""},
        {"%i{}", "2147483648", "Please enter a number between -2147483648 and 2147483647!"},
        {"%u{x10}", "10", ""},
        {"%f{n0x1.5}", "1.6", "Please enter a number between 0 and 1.5!"},
        {"%n.{n0x255l4f}", "1.2.3",
         "Please enter a delimited number string with delimiter '.'.\nHere,the count of the number is equal to 4!"},
        {"%n,{l2}", "1,2,3",
         "Please enter a delimited number string with delimiter ','.\nHere,the count of the number is less than 2!"},
        {"%n.{n0x255}", "1.256",
         "Please enter a delimited number string with delimiter '.'.\nHere,each number is between 0 and 255!"},
        {"%i{}", "", ""},
        {"%i{l5n}", "", "Empty value is not allowed!"},
    };
    for (const Case& c : cases) {
        boxes_.Clear();
        checker_.AddRule(c.spec, Edit(0));
        Focus(0);
        Edit(0)->setText(c.text);
        Focus(1);
        if (*c.message) {
            ASSERT_EQ(boxes_.Count(), 1) << c.spec << " " << c.text;
            EXPECT_EQ(boxes_.Boxes()[0].text.toStdString(), c.message) << c.spec;
            EXPECT_EQ(Edit(0)->text(), "") << "nothing accepted before";
        } else {
            EXPECT_EQ(boxes_.Count(), 0) << c.spec << " " << c.text << ": "
                                         << boxes_.Boxes().value(0).text.toStdString();
        }
        checker_.RemoveRule(Edit(0));
        Edit(0)->clear();
    }
}

TEST_F(ConstraintTest, OnlyTheRefusedEditIsCheckedWhileItTakesTheFocusBack) {
    checker_.AddRule("%i{l3n}", Edit(0));
    checker_.AddRule("%i{l3n}", Edit(1));
    Focus(0);
    Tab(0);
    // Edit 1 is empty and needs a text, yet gets no second message while the focus returns to edit
    // 0.
    EXPECT_EQ(boxes_.Count(), 1) << "the second empty edit is not checked as the focus leaves it";
    EXPECT_EQ(Focused(), Edit(0));
}

TEST_F(ConstraintTest, ThePagesOwnHandlersRunAfterTheCheckAndMayRefuse) {
    std::vector<std::string> seen;
    EditHandlers::SetOnChange(Edit(0), [&seen](QLineEdit* e) { seen.push_back("change " + e->text().toStdString()); });
    EditHandlers::SetOnExit(Edit(0), [&seen](QLineEdit* e) {
        seen.push_back("exit " + e->text().toStdString());
        SetTag(e, e->text() == "13" ? -1 : 0);  // the page refuses 13
    });
    checker_.AddRule("%i{n1x20l2}", Edit(0));
    // The checker runs first and the page's handlers see the result: taking out 'x' sets "1"
    // again, so "change 1" comes twice. The exit handler runs after the check.
    Type(0, "1x2");
    Tab(0);
    // Taking out the refused "x" sets the text "1" again: the page hears it again.
    EXPECT_EQ(seen, (std::vector<std::string>{"change 1", "change 1", "change 12", "exit 12"}));
    // A tag of -1 set by the page's exit handler refuses 13: the edit goes back to "12" with no
    // message box.
    Edit(0)->setText("13");
    Focus(0);
    Tab(0);
    EXPECT_EQ(Edit(0)->text(), "12") << "refused by the page: the last accepted text, no message";
    EXPECT_EQ(boxes_.Count(), 0);
    seen.clear();

    checker_.RemoveRule(Edit(0));
    // Without a rule the text is no longer filtered, yet the page's change handler still runs.
    Edit(0)->setText("ab");
    EXPECT_EQ(Edit(0)->text(), "ab");
    EXPECT_EQ(seen, std::vector<std::string>{"change ab"});
    Edit(0)->clear();
    Type(0, "123");
    EXPECT_EQ(Edit(0)->text(), "12") << "the edit keeps its typing limit";
}

TEST_F(ConstraintTest, WithoutRememberingARefusedEditFallsBackToEmpty) {
    // The false second argument makes a refused edit fall back to empty and not to the last
    // accepted "7".
    OvEditConstraint forgetful(&form_, false);
    forgetful.AddRule("%i{n5x9}", Edit(0));
    Type(0, "7");
    Tab(0);
    Edit(0)->setText("3");
    Focus(0);
    Tab(0);
    EXPECT_EQ(boxes_.Count(), 1);
    EXPECT_EQ(Edit(0)->text(), "");
    // RememberText records the present empty text, so the refused 4 also ends empty.
    forgetful.RememberText(Edit(0));
    Edit(0)->setText("4");
    Focus(1);
    EXPECT_EQ(Edit(0)->text(), "");
}

TEST_F(ConstraintTest, EditsOutliveTheirCheckerSafely) {
    int ownChanges = 0;
    EditHandlers::SetOnChange(Edit(2), [&ownChanges](QLineEdit*) { ++ownChanges; });
    {
        // Once this checker is destroyed, the edit must go unfiltered with no beep while the
        // page's own handler keeps working.
        OvEditConstraint shortLived(&form_, true);
        shortLived.AddRule("%u", Edit(2));
        Edit(2)->setText("1");
        EXPECT_EQ(ownChanges, 1);
    }
    Type(2, "a");
    EXPECT_EQ(Edit(2)->text(), "1a");
    EXPECT_EQ(ownChanges, 2);
    EXPECT_TRUE(Beep::History().empty());
    // And a checker outlives its edits.
    auto edit = std::make_unique<QLineEdit>(&form_);
    checker_.AddRule("%u", edit.get());
    // The freed edit must not leave a rule that a later change could reach.
    edit.reset();
    EXPECT_EQ(checker_.RuleOf(nullptr), nullptr);
    // The new rule filters the whole text, so the earlier 'a' is removed and typing 5 gives "15".
    checker_.AddRule("%u", Edit(2));
    Type(2, "5");
    EXPECT_EQ(Edit(2)->text(), "15") << "the new rule cleans the whole text";
}

}  // namespace

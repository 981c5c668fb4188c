/*
 * Tests the input checks used by the dialogs. Plain functions judge text: an IPv4 address, an
 * exact count of hex digits, a hex segment up to a limit, and a decimal within a range. The edit
 * forms run the same checks on a QLineEdit. When a check fails they show an Ok box over the edit's
 * window and move the focus to the edit, and when it passes they do neither. MessageBoxRecorder
 * catches the boxes so the tests can read their text, parent and buttons.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "inputchecks.h"
#include "messageboxrecorder.h"

namespace {

struct TextCase {
    const char* text;
    bool passes;
};

TEST(CheckIpText, TakesFourDecimalOctetsOfAtMostThreeDigitsUpTo255) {
    const TextCase cases[] = {
        {"10.0.0.1", true},
        {"255.255.255.255", true},
        {"0.0.0.0", true},
        {"01.2.3.4", true},  // read as decimal: 1
        {"001.2.3.4", true},
        {"10.00.0.1", false},  // zero written with "00"
        {"10.000.0.1", false},
        {"256.0.0.1", false},
        {"10.0.0", false},
        {"10.0.0.1.5", false},
        {"", false},
        {".10.0.0", false},
        {"10..0.1", false},
        {"10.0.0.", false},
        {"10.0.0.1 ", false},
        {"10.0.a.1", false},
        {"1000.0.0.1", false},
        {"-1.0.0.1", false},
        // A valid address has at most 15 characters: what follows them is no octet either.
        {"192.168.100.1001", false},
        {"192.168.100.100x", false},
    };
    // The text is quoted in a failure so that a trailing space shows.
    for (const TextCase& c : cases) EXPECT_EQ(CheckIpText(c.text), c.passes) << '"' << c.text << '"';
}

TEST(CheckHexText, WantsExactlyTheDigitsAskedForOfEitherCase) {
    EXPECT_TRUE(CheckHexText("0a1B2c3D4e5F", 12));
    // The digit count must match exactly: one digit short and one digit over both fail.
    EXPECT_FALSE(CheckHexText("0a1b2c3d4e5", 12));
    EXPECT_FALSE(CheckHexText("0a1b2c3d4e5fa", 12));
    EXPECT_FALSE(CheckHexText("0a1b2c3d4e5g", 12));
    EXPECT_TRUE(CheckHexText("88cc", 4));
    EXPECT_FALSE(CheckHexText("", 4));
    EXPECT_FALSE(CheckHexText("88 c", 4));
}

TEST(CheckHexSegment, TakesEmptyOrUpToTheLimitOfHexDigits) {
    // An empty segment passes, and a full one may hold up to the limit of digits.
    EXPECT_TRUE(CheckHexSegment("", 32));
    EXPECT_TRUE(CheckHexSegment("0011aaFF", 32));
    EXPECT_FALSE(CheckHexSegment("0011ZZ", 32));
    EXPECT_FALSE(CheckHexSegment("ZZ0011", 32));
    EXPECT_TRUE(CheckHexSegment(QString(32, u'f'), 32));
    EXPECT_FALSE(CheckHexSegment(QString(33, u'f'), 32));
    EXPECT_TRUE(CheckHexSegment("123456789", 9));
    EXPECT_FALSE(CheckHexSegment("0123456789", 9));
}

TEST(CheckNumberText, ReadsADecimalAndCountsANonNumberAsMinusOne) {
    EXPECT_TRUE(CheckNumberText("156249", 0, 156249));
    EXPECT_FALSE(CheckNumberText("156250", 0, 156249));
    EXPECT_TRUE(CheckNumberText("0", 0, 7));
    // Text that is not a number counts as -1, so "-" and "" fail with a minimum of 0 while "x"
    // passes with a minimum of -1.
    EXPECT_FALSE(CheckNumberText("-", 0, 7));
    EXPECT_FALSE(CheckNumberText("", 0, 7));
    EXPECT_TRUE(CheckNumberText("x", -1, 7));
    EXPECT_FALSE(CheckNumberText("8", 0, 7));
}

// An edit among others in a shown window, the focus elsewhere at first.
class EditCheck : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(other_ = new QLineEdit);
        layout->addWidget(edit_ = new QLineEdit);
        // The window is shown and made active first, because focus changes only take effect in an
        // active window.
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        // other_ starts with the focus so a test can see it move to edit_.
        other_->setFocus();
        ASSERT_TRUE(other_->hasFocus());
    }

    QWidget window_;
    QLineEdit* other_;
    QLineEdit* edit_;
};

TEST_F(EditCheck, AFailureShowsItsMessageOverTheWindowAndFocusesTheEdit) {
    edit_->setText("10.0.0");
    MessageBoxRecorder boxes;
    EXPECT_FALSE(CheckIpEdit(edit_));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please input a valid ip");
    // The box's parent is the edit's window, and it offers only Ok.
    EXPECT_EQ(boxes.Boxes()[0].parent, &window_);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
    EXPECT_TRUE(edit_->hasFocus());
}

TEST_F(EditCheck, APassIsSilentAndLeavesTheFocusAlone) {
    MessageBoxRecorder boxes;
    edit_->setText("10.0.0.1");
    EXPECT_TRUE(CheckIpEdit(edit_));
    edit_->setText("0a1b2c3d4e5f");
    EXPECT_TRUE(CheckHexEdit(edit_, 12, "Invalid MAC Address"));
    edit_->setText("");
    EXPECT_TRUE(CheckHexSegmentEdit(edit_, 32, "bad"));
    edit_->setText("63");
    EXPECT_TRUE(CheckNumberEdit(edit_, 0, 63, "Please input a valid value"));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_TRUE(other_->hasFocus());
}

TEST_F(EditCheck, EachFormRefusesWithTheMessageItIsGiven) {
    struct {
        std::function<bool()> check;
        const char* text;
        QString refusal;
    } cases[] = {
        {[this] { return CheckHexEdit(edit_, 12, "Invalid MAC Address"); }, "0a1b2c3d4e5", "Invalid MAC Address"},
        {[this] { return CheckHexSegmentEdit(edit_, 32, "segment"); }, "0011ZZ", "segment"},
        {[this] { return CheckNumberEdit(edit_, 0, 156249, "Rx Rate should between 0-156249"); }, "156250",
         "Rx Rate should between 0-156249"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each pass puts the focus back on other_ and uses a fresh recorder, so every case starts
        // with no boxes and the focus elsewhere.
        other_->setFocus();
        edit_->setText(c.text);
        MessageBoxRecorder boxes;
        EXPECT_FALSE(c.check());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, c.refusal);
        EXPECT_TRUE(edit_->hasFocus());
    }
}

}  // namespace

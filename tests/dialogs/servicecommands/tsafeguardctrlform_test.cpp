/*
 * Checks the safeguard dialog, where each field to write is chosen by its include box. The Set
 * Checked button is enabled only while some box is ticked. Set Checked sends every ticked field in
 * a SET of its own. The rising and falling thresholds are ordered so that the falling one goes
 * first when it is lowered and second when it is raised. A threshold outside 20 to 100 is refused
 * before anything goes out, and a failed SET stops the rest and leaves its error in the status
 * bar.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "statusbar.h"
#include "tsafeguardctrlform.h"

namespace {

std::string Scalar(int n) { return ".12.19.2." + std::to_string(n) + ".0"; }

class Safeguard : public DialogTest {
protected:
    using Item = TSafeguardCtrlForm::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TSafeguardCtrlForm(nullptr));
    }
    // Clicks only a box that is not yet ticked, so calling it twice keeps the box ticked.
    void Include(Item item) const {
        if (!form_->Includes.IsChecked(item)) Click(form_->Includes.Box(item));
    }
    void Thresholds(const QString& rising, const QString& falling) const {
        Include(Item::RisingItem);
        Include(Item::FallingItem);
        Type(form_->EntryEdit(Item::RisingItem), rising);
        Type(form_->EntryEdit(Item::FallingItem), falling);
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }

    TSafeguardCtrlForm* form_ = nullptr;
};

TEST_F(Safeguard, SetChekcedCanBePressedWhileABoxIsChecked) {
    EXPECT_EQ(form_->EntryText(Item::RisingItem), "80");
    EXPECT_EQ(form_->EntryText(Item::CurrentStatusItem), "normal");
    EXPECT_EQ(form_->FallingLastRead->text(), "40");
    EXPECT_FALSE(form_->SetCheckedButton->isEnabled());
    Include(Item::ModeItem);
    EXPECT_TRUE(form_->SetCheckedButton->isEnabled());
    // Clicking the ticked box again unticks it, which disables the button once more.
    Click(form_->Includes.Box(Item::ModeItem));
    EXPECT_FALSE(form_->SetCheckedButton->isEnabled());
    Click(form_->CheckAllButton);
    EXPECT_TRUE(form_->SetCheckedButton->isEnabled());
    Click(form_->ClearChecksButton);
    EXPECT_FALSE(form_->SetCheckedButton->isEnabled());
}

TEST_F(Safeguard, EachCheckedFieldIsWrittenAloneTheFallingFirstWhenItComesDown) {
    // With the falling threshold at 40, lowering it to 30 sends falling first and then rising 60;
    // raising it to 50 with rising 90 sends rising first and then falling.
    const struct {
        const char* rising;
        const char* falling;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        // The falling threshold shown is 40.
        {"60", "30", {Integer(Scalar(2), 30)}, {Integer(Scalar(1), 60)}},
        {"90", "50", {Integer(Scalar(1), 90)}, {Integer(Scalar(2), 50)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.falling);
        // Refresh rereads the thresholds, so the order is decided against 40, and clearing the
        // journal keeps only this case's writes.
        Click(form_->RefreshButton);
        switch_.ClearJournal();
        Thresholds(QString::fromLatin1(c.rising), QString::fromLatin1(c.falling));
        Include(Item::AlarmItem);
        Choose(form_->EntryCombo(Item::AlarmItem), "disabled");
        Click(form_->SetCheckedButton);
        // The alarm goes last in its own SET, with disabled written as 2.
        const Writes expected = {c.first, c.second, {Integer(Scalar(4), 2)}};
        EXPECT_EQ(Written(), expected);
        EXPECT_EQ(form_->FallingLastRead->text(), c.falling);
        Click(form_->ClearChecksButton);
        // Back to 80 and 40 for the next case.
        Thresholds("80", "40");
        // This reset writes too, but the journal is cleared again at the top of the next case.
        Click(form_->SetCheckedButton);
        Click(form_->ClearChecksButton);
    }
}

TEST_F(Safeguard, AThresholdMustBeTwentyToAHundred) {
    Thresholds("", "30");
    // An empty rising threshold is refused with its own message and puts the focus on its edit.
    ExpectRefusal(form_->SetCheckedButton, "Rising Threshold should between 20-100",
                  form_->EntryEdit(Item::RisingItem));
    Thresholds("60", "");
    ExpectRefusal(form_->SetCheckedButton, "Falling Threshold should between 20-100",
                  form_->EntryEdit(Item::FallingItem));
}

TEST_F(Safeguard, AFailedWriteEndsTheSequenceAndStaysInSight) {
    // Variable 2 is the falling threshold: rising 90 is sent first, falling fails, and the mode is
    // never sent.
    switch_.SetErrorFor(Vendor(Scalar(2)), 10);
    Thresholds("90", "50");
    Include(Item::ModeItem);
    Click(form_->SetCheckedButton);
    const Writes expected = {{Integer(Scalar(1), 90)}, {Integer(Scalar(2), 50)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_FALSE(Status().isEmpty());
    EXPECT_FALSE(Status().startsWith("Get: Ok")) << Status().toStdString();
}

}  // namespace

/*
 * Drives the network time dialog against the simulated switch: it checks the values shown on
 * opening, and that Set Checked writes only the checked items in one request before reading
 * everything again. It also covers refusal of a checked server that is not an address, and a
 * failed write landing in the memo. The fixture opens the dialog in SetUp, and each test then
 * clicks include boxes, types or chooses entries and compares the switch's write journal.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "tfrmnetwroktime.h"

namespace {

// Item n's scalar OID under the dialog's subtree, e.g. Scalar(5) is ".12.10.11.5.0", the poll
// interval.
std::string Scalar(int n) { return ".12.10.11." + std::to_string(n) + ".0"; }

class NetworkTime : public DialogTest {
protected:
    using Item = TfrmNetwroktime::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TfrmNetwroktime(nullptr));
    }
    // Toggles the item's box with one click, so each use assumes the box starts unchecked.
    void Include(Item item) const { Click(form_->Includes.Box(item)); }
    bool AnyChecked() const { return form_->Includes.AnyChecked(); }
    QString LastMemoLine() const { return form_->Memo1->toPlainText().split(u'\n').last(); }

    TfrmNetwroktime* form_ = nullptr;
};

TEST_F(NetworkTime, ShowsTheClientAndItsSource) {
    EXPECT_EQ(form_->EntryText(Item::StateItem), "enabled");
    EXPECT_EQ(form_->EntryText(Item::SourceItem), "server1");
    EXPECT_TRUE(form_->EntryEdit(Item::SourceItem)->isReadOnly());
    EXPECT_EQ(form_->EntryText(Item::Server1Item), "10.90.90.100");
    EXPECT_EQ(form_->EntryText(Item::PollIntervalItem), "720");
    EXPECT_EQ(form_->Button_SetChecked->text(), "Set Checked ");
}

TEST_F(NetworkTime, SetCheckedWritesTheCheckedFieldsAloneThenReadsAgain) {
    Include(Item::PollIntervalItem);
    Type(form_->EntryEdit(Item::PollIntervalItem), "60");
    Click(form_->Button_SetChecked);
    const Writes expected = {{Integer(Scalar(5), 60)}};
    EXPECT_EQ(Written(), expected);
    // After the write the dialog reads again, so the last operation in the journal is a GET.
    EXPECT_EQ(Operations().back(), "GET");
    EXPECT_FALSE(AnyChecked());

    // Clearing the journal keeps the second Written() comparison to the second Set only.
    switch_.ClearJournal();
    Click(form_->Button_CheckAll);
    Choose(form_->EntryCombo(Item::StateItem), "disabled");
    Type(form_->EntryEdit(Item::Server2Item), "10.90.90.101");
    Click(form_->Button_SetChecked);
    const Writes all = {
        {Integer(Scalar(1), 2), Ip(Scalar(3), "10.90.90.100"), Ip(Scalar(4), "10.90.90.101"), Integer(Scalar(5), 60)}};
    EXPECT_EQ(Written(), all);
    EXPECT_EQ(form_->EntryText(Item::Server2Item), "10.90.90.101");
}

TEST_F(NetworkTime, ACheckedServerMustBeAnAddress) {
    Click(form_->Button_CheckAll);
    Type(form_->EntryEdit(Item::Server2Item), "10.1.1");
    ExpectRefusal(form_->Button_SetChecked, "Please input a valid ip", form_->EntryEdit(Item::Server2Item));
    // A refused Set keeps the boxes checked, unlike a Set that was sent.
    EXPECT_TRUE(AnyChecked());
    // An unchecked server is not looked at.
    Click(form_->Button_ClearAll);
    Include(Item::StateItem);
    Click(form_->Button_SetChecked);
    // Server 2 still holds the bad text but is unchecked, so the one request goes out.
    EXPECT_EQ(Written().size(), 1u);
}

TEST_F(NetworkTime, AFailedWriteGoesToTheMemoAndTheBoxesAreCleared) {
    // Makes the switch answer error status 10 for the poll interval scalar.
    switch_.SetErrorFor(Vendor(Scalar(5)), 10);
    Include(Item::PollIntervalItem);
    Click(form_->Button_SetChecked);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_TRUE(LastMemoLine().startsWith("Set: ")) << LastMemoLine().toStdString();
    EXPECT_FALSE(LastMemoLine().startsWith("Set: Ok"));
    // Boxes are cleared even when the switch refuses the write.
    EXPECT_FALSE(AnyChecked());
}

}  // namespace

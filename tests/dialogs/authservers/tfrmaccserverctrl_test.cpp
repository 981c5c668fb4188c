/*
 * Drives the server control dialog through its four entry controls: group, address, protocol and
 * row state. Fill types into the two edits and chooses in the two combos, then Set is clicked. The
 * tests check what reaches the simulated switch through Written, the text in status bar panel 0,
 * and any message boxes caught by MessageBoxRecorder.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "statusbar.h"
#include "tfrmaccserverctrl.h"

namespace {

class ServerControl : public DialogTest {
protected:
    using Item = TfrmACCServerCtrl::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TfrmACCServerCtrl(nullptr));
    }
    // The two edits and the two combos are reached by item through EntryEdit and EntryCombo.
    void Fill(const QString& group, const QString& address, const QString& protocol, const QString& state) {
        Type(form_->EntryEdit(Item::GroupItem), group);
        Type(form_->EntryEdit(Item::AddressItem), address);
        Choose(form_->EntryCombo(Item::ProtocolItem), protocol);
        Choose(form_->EntryCombo(Item::RowStateItem), state);
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }

    TfrmACCServerCtrl* form_ = nullptr;
};

TEST_F(ServerControl, OpensWithEveryControlEmpty) {
    for (int item = Item::GroupItem; item <= Item::RowStateItem; ++item)
        EXPECT_TRUE(form_->EntryText(item).isEmpty()) << item;
    // The protocol combo opens empty but already offers four choices.
    EXPECT_EQ(form_->EntryCombo(Item::ProtocolItem)->count(), 4);
}

TEST_F(ServerControl, SetWritesTheRowStateOfTheEntryTheKeysName) {
    Fill("admins", "10.1.1.3", "radius", "delete");
    Click(form_->SetButton);
    // Set makes one write with one integer at the instance built from the filled keys. The success
    // status begins with a fixed text followed by when the reply came.
    const Writes expected = {{Integer(".12.5.12.1.4.6.97.100.109.105.110.115.10.1.1.3.4", 2)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_TRUE(Status().startsWith("Set: Ok!. Receive at ")) << Status().toStdString();
    // What was written stays on show.
    EXPECT_EQ(form_->EntryText(Item::GroupItem), "admins");
}

TEST_F(ServerControl, AnEmptyFieldWritesNothing) {
    // groups is indexed by item value, so the four items must run from 0 to 3.
    const char* const groups[] = {"", "admins", "admins", "admins"};
    // Each pass leaves exactly one of the four fields empty and fills the rest.
    for (int empty = Item::GroupItem; empty <= Item::RowStateItem; ++empty) {
        SCOPED_TRACE(empty);
        Fill(groups[empty], empty == Item::AddressItem ? "" : "10.1.1.1", empty == Item::ProtocolItem ? "" : "tacacs",
             empty == Item::RowStateItem ? "" : "add");
        Click(form_->SetButton);
        // The status text is compared word for word, spelling included.
        EXPECT_EQ(Status(), "Don't Leave Empty Fileds !");
        EXPECT_TRUE(Written().empty());
    }
}

TEST_F(ServerControl, ASetTheSwitchRefusesIsReported) {
    Fill("nobody", "10.1.1.1", "tacacs", "add");
    MessageBoxRecorder boxes;
    Click(form_->SetButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Set entry failed!");
    // The refused write is still sent once, and its failure shows as a single box rather than an
    // Ok status.
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
}

}  // namespace

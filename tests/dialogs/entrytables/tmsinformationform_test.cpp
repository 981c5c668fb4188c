/*
 * Tests the member switch table dialog, whose Add and Edit go through a separate entry dialog and
 * whose rows are keyed by switch ID. Add opens the entry dialog emptied with row status
 * createAndGo, and Edit opens it with the selected row's values locked. Set either refuses with
 * one box and stays open, or writes the row, closes and lets the table be read again. Delete
 * writes only destroy to the row status column.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ovsnmprequest2edits.h"
#include "tabledialogtest.h"
#include "tmseditform.h"
#include "tmsinformationform.h"

namespace {

constexpr const char* kMembers = ".12.8.1.3.1";

class MemberSwitch : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TMSInformationForm(nullptr));
    }
    TMSInformationForm& Members() const { return static_cast<TMSInformationForm&>(Form()); }
    TMSEditForm* Entry() const { return Members().MSEdit; }
    // What the entry dialog showed when it opened, with stayedOpen telling whether it was still
    // visible after Set.
    struct Shown {
        QString caption, id, candidate, rowStatus;
        bool idOpen = false, candidateOpen = false, rowStatusOpen = false;
        bool stayedOpen = false;  // after Set
    };
    // Opens the entry dialog with command, keeps what it shows, then fills
    // what the test gives and presses Set (or nothing without fill).
    Shown OpenEntry(QPushButton* command, const std::function<void()>& fill) {
        Shown shown;
        // Armed before the click so it runs while the entry dialog is shown; the fields are
        // captured before the fill changes them.
        WhileOpen(Entry(), [&] {
            shown = {Entry()->windowTitle(),
                     Entry()->SwitchIdEdit->text(),
                     Entry()->CandidateIdEdit->text(),
                     Entry()->RowStatusBox->currentText(),
                     Entry()->SwitchIdEdit->isEnabled(),
                     Entry()->CandidateIdEdit->isEnabled(),
                     Entry()->RowStatusBox->isEnabled()};
            // Without a fill Set is not pressed, and stayedOpen stays false.
            if (!fill) return;
            fill();
            Click(Entry()->SetButton);
            shown.stayedOpen = Entry()->isVisible();
        });
        Click(command);
        // Every command must leave the dialog idle before the caller checks writes and rows.
        EXPECT_TRUE(Idle());
        return shown;
    }
};

TEST_F(MemberSwitch, OpensWithTheMembersReadSlowlyEnoughForARelayedMember) {
    EXPECT_EQ(Column(0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(1), (QStringList{"lobby", "lab"}));
    EXPECT_EQ(Column(2), (QStringList{"0011223300A1", "0011223300B2"}));
    // The form raises its binding's request timeout to 500.
    EXPECT_EQ(Form().Binding->Request.Timeout, 500);
    EXPECT_TRUE(LastStatus().startsWith("Get: Ok")) << Memo().toStdString();
}

TEST_F(MemberSwitch, AddWritesTheNewMemberWithCreateAndGo) {
    // This leftover must not appear when Add opens the dialog.
    Entry()->SwitchIdEdit->setText("7");
    const Shown shown = OpenEntry(Form().AddButton, [this] {
        Type(Entry()->SwitchIdEdit, "3");
        Type(Entry()->CandidateIdEdit, "12");
        Type(Entry()->PasswordEdit, "secret");
    });
    EXPECT_EQ(shown.caption, "MS Add");
    EXPECT_TRUE(shown.id.isEmpty());
    EXPECT_TRUE(shown.candidate.isEmpty());
    EXPECT_EQ(shown.rowStatus, "createAndGo");
    EXPECT_TRUE(shown.idOpen && shown.candidateOpen);
    EXPECT_FALSE(shown.stayedOpen);
    const Writes expected = {
        Varbinds(kMembers, "3", {{8, "INTEGER 12"}, {9, "STRING " + HexOf("secret")}, {10, "INTEGER 4"}})};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"1", "2", "3"}));
    EXPECT_FALSE(Form().EditButton->isEnabled());
}

TEST_F(MemberSwitch, AddRefusesANewMemberWithoutWriting) {
    const struct {
        QString id, candidate, rowStatus, refusal;
        MessageBox::Icon icon;
    } cases[] = {
        {"2", "12", "createAndGo", "There is already a record with the same Member Switch ID. Please modified it.",
         MessageBox::Icon::Warning},
        {"", "12", "createAndGo", "Member Siwitch ID is needed.", MessageBox::Icon::None},
        {"3", "", "createAndGo", "Member Candidate ID is needed.", MessageBox::Icon::None},
        {"3", "12", "active", "Member Row State must be createAndGo.", MessageBox::Icon::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        MessageBoxRecorder boxes;
        const Shown shown = OpenEntry(Form().AddButton, [&] {
            Type(Entry()->SwitchIdEdit, c.id);
            Type(Entry()->CandidateIdEdit, c.candidate);
            Choose(Entry()->RowStatusBox, c.rowStatus);
        });
        EXPECT_TRUE(shown.stayedOpen);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, c.refusal);
        EXPECT_EQ(boxes.Boxes()[0].icon, c.icon);
        EXPECT_TRUE(Written().empty());
    }
}

// Editing writes the selected member's row, whatever an earlier Add or
// Delete left in the entry dialog.
TEST_F(MemberSwitch, EditChangesThePasswordOfTheSelectedMember) {
    ClickRow({"1"});
    Run(Form().DeleteButton);
    // Deleting member 1 first and then clearing the journal leaves only the edit's write to
    // compare.
    switch_.ClearJournal();
    ClickRow({"2"});
    const Shown shown = OpenEntry(Form().EditButton, [this] { Type(Entry()->PasswordEdit, "newpass"); });
    EXPECT_EQ(shown.id, "2");
    EXPECT_EQ(shown.candidate, "3");
    EXPECT_EQ(shown.rowStatus, "active");
    // All three fields are locked when editing.
    EXPECT_FALSE(shown.idOpen || shown.candidateOpen || shown.rowStatusOpen);
    const Writes expected = {
        Varbinds(kMembers, "2", {{8, "INTEGER 3"}, {9, "STRING " + HexOf("newpass")}, {10, "INTEGER 1"}})};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"2"}));
}

TEST_F(MemberSwitch, DeleteWritesDestroyAloneAtTheSelectedMember) {
    ClickRow({"2"});
    Run(Form().DeleteButton);
    // Only column 10 goes out, with 6 (destroy).
    const Writes expected = {{Integer(kMembers, 10, "2", 6)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"1"}));
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
}

TEST_F(MemberSwitch, AFailedWriteGoesToTheMemo) {
    // Error 5 is primed for this table: the write is made once, the memo shows a failed Set, and
    // the entry dialog closes anyway.
    switch_.SetErrorFor(Vendor(kMembers), 5);
    OpenEntry(Form().AddButton, [this] {
        Type(Entry()->SwitchIdEdit, "3");
        Type(Entry()->CandidateIdEdit, "4");
    });
    EXPECT_EQ(Written().size(), 1U);
    EXPECT_TRUE(Memo().contains("Set: ")) << Memo().toStdString();
    EXPECT_FALSE(Memo().contains("Set: Ok")) << Memo().toStdString();
    EXPECT_FALSE(Entry()->isVisible());
}

}  // namespace

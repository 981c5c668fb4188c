/*
 * Drives the static VLAN dialog through add, edit, delete and refresh against the simulated
 * switch, and compares each SET it sends cell by cell with the expected row of the VLAN table.
 * Columns 1 to 4 of a VLAN's row carry the name and three port bitmaps, one per port page, and
 * column 5 the row status. Writes run in the background and are followed by a read, so tests wait
 * for idle before looking at the journal or the list. A write pressed while a read runs is refused
 * with a box and never starts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "listview.h"
#include "messageboxrecorder.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tportpage.h"
#include "tvlanstaticform.h"

namespace {

// Builds the address of one cell of the VLAN table, indexed by the VLAN ID; Cell(2, 30) is column
// 2 of VLAN 30.
std::string Cell(int column, int vlan) {
    return "1.3.6.1.2.1.17.7.1.4.3.1." + std::to_string(column) + "." + std::to_string(vlan);
}

class VlanStatic : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open<TVlanStaticForm>();
    }
    TPortPage* Page(int n) const { return form_->PortPages.at(static_cast<size_t>(n)); }
    // The memo's last line is the status of the latest request.
    QString LastStatus() const { return form_->Memo1->toPlainText().split('\n').last(); }
    // Runs a command whose write goes on in the background, and waits for it and the read after it.
    void Run(QPushButton* command) {
        Click(command);
        WaitIdle();
    }

    TVlanStaticForm* form_ = nullptr;
};

TEST_F(VlanStatic, OpensWithTheVlansAndTheNextFreeIndexReadIntoTheMemo) {
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"1", "10", "20"}));
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"default", "sales", "voice"}));
    EXPECT_EQ(form_->CountLabel->text(), "3");
    EXPECT_EQ(form_->NextFreeIndexLabel->text(), "4097");
    EXPECT_EQ(form_->StatusBar1, nullptr) << "the memo takes the status lines";
    EXPECT_EQ(form_->Memo1->blockCount(), 2) << form_->Memo1->toPlainText().toStdString();
    EXPECT_TRUE(LastStatus().startsWith("Get: Ok")) << LastStatus().toStdString();
}

TEST_F(VlanStatic, AChosenVlanShowsItsThreeListsOnThreePages) {
    ClickRow(form_->ListView1, {"20"});
    EXPECT_EQ(form_->VlanIdEdit->text(), "20");
    EXPECT_FALSE(form_->VlanIdEdit->isEnabled());
    EXPECT_EQ(form_->NameEdit->text(), "voice");
    EXPECT_EQ(form_->RowStatusBox->currentText(), "active");
    EXPECT_EQ(Ticked(Page(0)), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 25}));
    EXPECT_EQ(Ticked(Page(1)), (std::vector<int>{1}));
    EXPECT_EQ(Ticked(Page(2)), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(VlanStatic, AddWritesTheWholeVlanWithCreateAndGo) {
    Type(form_->VlanIdEdit, "30");
    Type(form_->NameEdit, "lab");
    // Ports 1 and 9 each set the top bit of their own octet, which gives 8080 at the head of
    // column 2; port 1 on page 2 gives 80 at the head of column 4.
    Tick(Page(0), {1, 9});
    Tick(Page(2), {1});
    Click(form_->AddButton);
    // The entries empty at once; the write and the read after it go on.
    EXPECT_EQ(form_->VlanIdEdit->text(), "");
    EXPECT_TRUE(Ticked(Page(0)).empty());
    WaitIdle();
    const Writes expected = {{Vb(Cell(1, 30), "STRING " + HexOf("lab")), Vb(Cell(2, 30), "STRING 8080000000000000"),
                              Vb(Cell(3, 30), "STRING 0000000000000000"), Vb(Cell(4, 30), "STRING 8000000000000000"),
                              Vb(Cell(5, 30), "INTEGER 4")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"1", "10", "20", "30"}));
    EXPECT_EQ(form_->CountLabel->text(), "4");
    EXPECT_TRUE(LastStatus().startsWith("Get: Ok")) << LastStatus().toStdString();
}

TEST_F(VlanStatic, AddRefusesAVlanIdThatIsNoVlan) {
    // Empty text, 0, 4095 and a non-number all fall outside 1 to 4094.
    for (const QString id : {"", "0", "4095", "ten"}) {
        SCOPED_TRACE(id.toStdString());
        Type(form_->VlanIdEdit, id);
        ExpectRefusal(form_->AddButton, "The VLAN ID must be from 1 to 4094.", form_->VlanIdEdit);
    }
}

TEST_F(VlanStatic, SetWritesTheChosenVlanChangedAndReturnsToAdd) {
    ClickRow(form_->ListView1, {"10"});
    Type(form_->NameEdit, "sales2");
    Tick(Page(1), {28});
    Run(form_->EditButton);
    // Port 28 ticked on page 1 lands in column 3 as 10 in the fourth octet: ports 25 to 32 share
    // that octet, and 28 is its fourth bit from the top. An edit sends row status 1, not 4.
    const Writes expected = {{Vb(Cell(1, 10), "STRING " + HexOf("sales2")), Vb(Cell(2, 10), "STRING ff00008000000000"),
                              Vb(Cell(3, 10), "STRING 0000001000000000"), Vb(Cell(4, 10), "STRING ff00000000000000"),
                              Vb(Cell(5, 10), "INTEGER 1")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"default", "sales2", "voice"}));
    EXPECT_TRUE(form_->AddButton->isEnabled());
    EXPECT_FALSE(form_->EditButton->isEnabled());
    EXPECT_FALSE(form_->DeleteButton->isEnabled());
}

TEST_F(VlanStatic, DeleteWritesDestroyAloneAndTheVlanGoes) {
    ClickRow(form_->ListView1, {"20"});
    Run(form_->DeleteButton);
    // Delete sends only the status column, set to 6, and none of the other cells.
    const Writes expected = {{Vb(Cell(5, 20), "INTEGER 6")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"1", "10"}));
}

TEST_F(VlanStatic, NoWriteStartsWhileAReadRuns) {
    // The 300 ms delay keeps the read busy while Add and Get are pressed.
    switch_.SetDelay(300);
    Click(form_->GetButton);
    Type(form_->VlanIdEdit, "30");
    {
        MessageBoxRecorder boxes;
        Click(form_->AddButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, "Get data not complete");
        // Refresh waits without a word.
        Click(form_->GetButton);
        EXPECT_EQ(boxes.Count(), 1);
    }
    WaitIdle();
    EXPECT_TRUE(Written().empty());
}

TEST_F(VlanStatic, ASilentSwitchIsToldInTheMemoAndTheDialogStaysUsable) {
    SilenceSwitch();
    Click(form_->GetButton);
    WaitIdle();
    EXPECT_TRUE(form_->Memo1->toPlainText().contains("SNMP request timed out")) << LastStatus().toStdString();
    EXPECT_EQ(form_->ListView1->RowCount(), 0);
    Type(form_->VlanIdEdit, "30");
    Click(form_->AddButton);
    // The binding stays busy after Add because the silent switch never answers the write; closing
    // must still work.
    EXPECT_TRUE(form_->Binding->Busy);
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

}  // namespace

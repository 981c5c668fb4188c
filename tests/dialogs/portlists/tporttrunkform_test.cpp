/*
 * Exercises the port trunk dialog on the simulated switch. The list shows the groups read from the
 * trunk table. Choosing a row fills the index, unit, port, type and member page, and enables Set
 * and Delete in place of Add. Add, Set and Delete write columns of the row whose last arc is the
 * group index. Fill and Tick enter values as a user would, and ExpectRefusal checks each rule the
 * dialog enforces before writing, including where FocusOf says the focus lands.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "beep.h"
#include "dialogtest.h"
#include "listview.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tportpage.h"
#include "tporttrunkform.h"
#include "tportuitform.h"

namespace {

const std::string kTrunks = "{vendor}.11.63.11.2.4.3.1";

// Builds the OID of one table cell; for example, Cell(2, 3) is the trunk table OID followed by
// ".2.3", which is column 2 of group 3.
std::string Cell(int column, int index) { return kTrunks + "." + std::to_string(column) + "." + std::to_string(index); }

class PortTrunk : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open<TPortTrunkForm>();
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }
    // The values index the controls array in FocusOf, so their order must match it. NoFocus maps
    // to nullptr, which ExpectRefusal takes as "no focus check".
    enum Focus { NoFocus, IndexFocus, PortFocus, TypeFocus };
    QWidget* FocusOf(Focus focus) const {
        QWidget* const controls[] = {nullptr, form_->IndexEdit, form_->PortEdit, form_->TypeComboBox};
        return controls[focus];
    }
    // A new trunk as Add takes it: index, master port on unit 1, type, members.
    void Fill(const QString& index, const QString& port, const QString& type, const std::vector<int>& members) {
        Type(form_->IndexEdit, index);
        Type(form_->PortEdit, port);
        // An empty type leaves the combo unchosen, so the missing-type refusal can be reached.
        if (!type.isEmpty()) Choose(form_->TypeComboBox, type);
        Tick(form_->MemberPage, members);
    }

    TPortTrunkForm* form_ = nullptr;
};

TEST_F(PortTrunk, OpensWithTheGroupsReadAndNoneChosen) {
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"9", "21"}));
    EXPECT_EQ(Column(form_->ListView1, 3), (QStringList{"static", "lacp"}));
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_TRUE(form_->AddButton->isEnabled());
    EXPECT_FALSE(form_->EditButton->isEnabled());
    EXPECT_EQ(form_->EditButton->text(), "Set");
    EXPECT_FALSE(form_->DeleteButton->isEnabled());
    EXPECT_EQ(form_->TypeComboBox->currentIndex(), -1);
    EXPECT_FALSE(form_->ActivePage->PortPanel->isEnabled()) << "the switch keeps the active ports";
    EXPECT_EQ(form_->Binding->Request.Timeout, 300);
}

TEST_F(PortTrunk, ChoosingAGroupShowsItsMasterAsUnitAndPortAndItsPorts) {
    ClickRow(form_->ListView1, {"1"});
    EXPECT_EQ(form_->IndexEdit->text(), "1");
    EXPECT_FALSE(form_->IndexEdit->isEnabled());
    EXPECT_EQ(form_->UnitEdit->text(), "1");
    EXPECT_EQ(form_->PortEdit->text(), "9");
    EXPECT_EQ(form_->FloodingPortLabel->text(), "9");
    // Group 1's master, port 9, also shows as the flooding port. Its members are ports 9 to 12,
    // and of those 9 and 12 are active.
    EXPECT_EQ(Ticked(form_->MemberPage), (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(Ticked(form_->ActivePage), (std::vector<int>{9, 12}));
    EXPECT_FALSE(form_->AddButton->isEnabled());
    EXPECT_TRUE(form_->EditButton->isEnabled());
    EXPECT_TRUE(form_->DeleteButton->isEnabled());
}

TEST_F(PortTrunk, AddWritesTheMasterPortTheMembersTheTypeAndCreateAndGo) {
    Fill("3", "5", "lacp", {5, 6, 7});
    form_->UnitEdit->setText("2");  // Add takes the unit of this switch, whatever was typed
    Click(form_->AddButton);
    // These are columns 2, 3, 4 and 6 of row 3. They hold master port 5; the member bitmap 0x0e
    // (00001110, ports 5, 6 and 7); type lacp as 2; and 4, which is createAndGo in SNMP RowStatus.
    const Writes expected = {{Vb(Cell(2, 3), "INTEGER 5"), Vb(Cell(3, 3), "STRING 0e00000000000000"),
                              Vb(Cell(4, 3), "INTEGER 2"), Vb(Cell(6, 3), "INTEGER 4")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"1", "2", "3"}));
    // Back to no selection, the entries emptied.
    EXPECT_EQ(form_->IndexEdit->text(), "");
    EXPECT_EQ(form_->PortEdit->text(), "");
    EXPECT_TRUE(Ticked(form_->MemberPage).empty());
    EXPECT_TRUE(form_->AddButton->isEnabled());
}

TEST_F(PortTrunk, AddRefusesWhatTheSwitchWouldNotTakeAndWritesNothing) {
    const struct {
        QString index, port, type;
        std::vector<int> members;
        QString refusal;
        Focus focus;
    } cases[] = {
        {"", "5", "static", {5, 6}, "The index should not be empty.", IndexFocus},
        {"2", "5", "static", {5, 6}, "The Index must be different!", IndexFocus},
        {"3", "", "static", {5, 6}, "The Port should not be empty.", PortFocus},
        {"3", "0", "static", {5, 6}, "set valid master port", PortFocus},
        {"3", "29", "static", {5, 6}, "set valid master port", PortFocus},
        {"3", "5", "", {5, 6}, "Please choose trunk type.", TypeFocus},
        {"3", "9", "static", {9, 13}, "The master port must be different!", PortFocus},
        {"3", "5", "static", {6, 7}, "Master port must be checked.", NoFocus},
        {"3", "5", "static", {5}, "You must choose at least two members!", NoFocus},
    };
    // The cases are: an empty index, and index 2, which already exists; an empty port, and master
    // ports 0 and 29, outside 1 to 28. Then come a missing type, and master 9, already group 1's
    // master. Last are a master not among the members, and a single member.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // The combo is reset each round so that the previous case's type does not carry over.
        form_->TypeComboBox->setCurrentIndex(-1);
        Fill(c.index, c.port, c.type, c.members);
        ExpectRefusal(form_->AddButton, c.refusal, FocusOf(c.focus));
    }
}

// The type of the group last chosen is not taken for a new one.
TEST_F(PortTrunk, WithoutAChosenGroupTheTypeIsEmptyAgain) {
    ListView* list = form_->ListView1;
    // The two ways to drop the selection are Refresh, and a click 5 pixels above the viewport's
    // bottom edge, below the two rows.
    for (const bool refresh : {true, false}) {
        SCOPED_TRACE(refresh ? "Refresh" : "a click below the rows");
        ClickRow(list, {"2"});
        ASSERT_EQ(form_->TypeComboBox->currentText(), "lacp");
        if (refresh)
            Click(form_->GetButton);
        else
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
        ASSERT_EQ(list->SelectedIndex(), -1);
        EXPECT_EQ(form_->TypeComboBox->currentIndex(), -1);
    }
    // Neither way leaves a type chosen, so Add stops at the type refusal.
    Fill("3", "5", "", {5, 6});
    ExpectRefusal(form_->AddButton, "Please choose trunk type.", form_->TypeComboBox);
}

TEST_F(PortTrunk, ANinthMemberIsUncheckedAgainAndRefused) {
    // Ten members are ticked with master 1. The dialog unchecks the ninth in port order, port 13,
    // and keeps 14, so nine stay ticked even though the limit is eight.
    Fill("3", "1", "static", {1, 2, 3, 4, 5, 6, 7, 8, 13, 14});
    ExpectRefusal(form_->AddButton, "The trunk member can't over eight!");
    // The ninth box in port order goes; the tenth stays for the user to see.
    EXPECT_EQ(Ticked(form_->MemberPage), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 14}));
}

TEST_F(PortTrunk, TheUnitAndPortEditsTakeDigitsOnly) {
    Beep::ClearHistory();
    // The non-digit is dropped with one beep, so "1x2" becomes "12".
    Type(form_->PortEdit, "1x2");
    EXPECT_EQ(form_->PortEdit->text(), "12");
    EXPECT_EQ(Beep::History().size(), 1u);
    Type(form_->UnitEdit, "u");
    EXPECT_EQ(form_->UnitEdit->text(), "");
}

TEST_F(PortTrunk, SetWritesTheChosenGroupChanged) {
    ClickRow(form_->ListView1, {"1"});
    Type(form_->PortEdit, "12");
    Choose(form_->TypeComboBox, "lacp");
    Tick(form_->MemberPage, {9, 12});
    Click(form_->EditButton);
    // The write holds master 12; members 9 and 12 as 0x90 in byte 1; lacp as 2; and RowStatus 1,
    // active. The list then shows the new master, and the form returns to having no selection.
    const Writes expected = {{Vb(Cell(2, 1), "INTEGER 12"), Vb(Cell(3, 1), "STRING 0090000000000000"),
                              Vb(Cell(4, 1), "INTEGER 2"), Vb(Cell(6, 1), "INTEGER 1")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"12", "21"}));
    EXPECT_EQ(form_->IndexEdit->text(), "");
    EXPECT_TRUE(form_->IndexEdit->isEnabled());
}

TEST_F(PortTrunk, SetChecksTheGroupAsAddDoesButKeepsItsOwnMaster) {
    const struct {
        QString unit, port;
        std::vector<int> members;
        QString refusal;
    } cases[] = {
        {"", "9", {9, 10}, "The Unit Edit should not be empty"},
        {"1", "", {9, 10}, "The Port Edit should not be empty"},
        {"2", "9", {9, 10}, "set valid master port"},
        {"1", "9", {10, 11}, "Master port must be checked."},
        {"1", "9", {9}, "You must choose at least two members!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // Each case starts from group 1 chosen again, so only the listed fields differ. Unit 2 is
        // refused as an invalid master port.
        ClickRow(form_->ListView1, {"1"});
        Type(form_->UnitEdit, c.unit);
        Type(form_->PortEdit, c.port);
        Tick(form_->MemberPage, c.members);
        ExpectRefusal(form_->EditButton, c.refusal);
    }
}

TEST_F(PortTrunk, DeleteWritesDestroyAloneAtTheChosenGroup) {
    ClickRow(form_->ListView1, {"2"});
    Click(form_->DeleteButton);
    // RowStatus 6 is destroy, and no other column is written.
    const Writes expected = {{Vb(Cell(6, 2), "INTEGER 6")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"1"}));
    // The columns left out of the write are written again next time.
    ClickRow(form_->ListView1, {"1"});
    Click(form_->EditButton);
    // The journal is not cleared here, so PDU 0 is the delete and PDU 1 is the Set with all four
    // columns.
    ASSERT_EQ(Written().size(), 2u);
    EXPECT_EQ(Written()[1].size(), 4u);
}

TEST_F(PortTrunk, ASilentSwitchIsToldInTheStatusBarAndTheDialogStaysUsable) {
    SilenceSwitch();
    Click(form_->GetButton);
    EXPECT_EQ(Status(), "(SNMPClass) SNMP request timed out!");
    // A read that timed out leaves the list empty. Add still validates, refusing the empty index.
    EXPECT_EQ(form_->ListView1->RowCount(), 0);
    ExpectRefusal(form_->AddButton, "The index should not be empty.", form_->IndexEdit);
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

}  // namespace

/*
 * Tests the IGMP multicast VLAN group table dialog and its Add entry dialog, GroupAdd, against the
 * simulated switch. AddGroup registers a callback with WhileOpen and then clicks the form's Add.
 * While the entry dialog is open, the callback records in Shown what the dialog showed, types the
 * range and presses the dialog's own Add. The tests cover the list and Delete enabling, a written
 * add, the entry dialog's refusals, delete, an add made during a read, and a failed write reaching
 * the status bar.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ovsnmprequest2edits.h"
#include "tabledialogtest.h"
#include "tigmpmulticastvlanform.h"
#include "tigmpmulticastvlangroupaddform.h"

namespace {

// Vendor table suffix for the group ranges. A row's index is the VLAN ID, the from address and the
// to address joined with dots.
constexpr const char* kGroups = ".11.63.11.2.7.9.1";

class MulticastVlanGroup : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TIGMPMulticastVlanForm(nullptr));
    }
    // The form opened in SetUp, seen as its own type so GroupAdd can be reached.
    TIGMPMulticastVlanForm& Groups() const { return static_cast<TIGMPMulticastVlanForm&>(Form()); }
    TIGMPMulticastVLANGroupAddForm* Entry() const { return Groups().GroupAdd; }
    // The defaults (stateOpen true, emptied false) fail the add test's expectations, so a callback
    // that never ran shows up as a failure.
    struct Shown {
        QString caption, state;
        bool stateOpen = true, emptied = false, stayedOpen = false;
    };
    // Add, the range typed into the entry dialog once a read that Add
    // stopped has ended, and its Add pressed.
    Shown AddGroup(const QString& vlan, const QString& from, const QString& to) {
        Shown shown;
        // The callback is registered before Add is clicked, because the entry dialog is filled
        // only while it is open.
        WhileOpen(Entry(), [&] {
            EXPECT_TRUE(Idle());
            shown.caption = Entry()->windowTitle();
            shown.state = Entry()->StateBox->currentText();
            shown.stateOpen = Entry()->StateBox->isEnabled();
            // True only when all three edits are empty when the dialog comes up.
            shown.emptied = Entry()->VlanIdEdit->text().isEmpty() && Entry()->FromIpEdit->text().isEmpty() &&
                            Entry()->ToIpEdit->text().isEmpty();
            Type(Entry()->VlanIdEdit, vlan);
            Type(Entry()->FromIpEdit, from);
            Type(Entry()->ToIpEdit, to);
            Click(Entry()->AddButton);
            // Read right after the dialog's Add is pressed: a dialog still visible means it
            // refused the range.
            shown.stayedOpen = Entry()->isVisible();
        });
        Click(Form().AddButton);
        return shown;
    }
};

TEST_F(MulticastVlanGroup, OpensWithTheRangesAndDeleteOnlyForASelectedOne) {
    EXPECT_EQ(Column(0), (QStringList{"10", "10", "20"}));
    EXPECT_EQ(Column(1), (QStringList{"239.1.1.1", "239.2.0.1", "225.0.0.1"}));
    EXPECT_EQ(Column(2), (QStringList{"239.1.1.10", "239.2.0.255", "225.0.0.50"}));
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
    ClickRow({"10", "239.2.0.1"});
    EXPECT_TRUE(Form().DeleteButton->isEnabled());
    EXPECT_TRUE(Form().AddButton->isEnabled());
    EXPECT_EQ(Entry()->ToIpEdit->text(), "239.2.0.255");
}

TEST_F(MulticastVlanGroup, AddWritesTheRangeThroughTheEntryDialog) {
    // Text put into the entry dialog before it opens, so emptied checks that opening clears the
    // edits.
    Entry()->FromIpEdit->setText("1.2.3.4");
    const Shown shown = AddGroup("20", "225.1.1.1", "225.1.1.9");
    ASSERT_TRUE(Idle());
    // The caption ends with the address of the switch the dialog talks to.
    EXPECT_EQ(shown.caption, "IGMP Multicast VLAN Group (Add): 127.0.0.1");
    EXPECT_EQ(shown.state, "createAndGo");
    EXPECT_FALSE(shown.stateOpen);
    EXPECT_TRUE(shown.emptied);
    EXPECT_FALSE(shown.stayedOpen);
    const Writes expected = {{Integer(kGroups, 4, "20.225.1.1.1.225.1.1.9", 4)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(1).last(), "225.1.1.1");
}

TEST_F(MulticastVlanGroup, TheEntryDialogRefusesWithoutWriting) {
    const struct {
        QString vlan, from, to, refusal;
    } cases[] = {
        {"", "225.1.1.1", "225.1.1.9", "VLAN ID can't be empty."},
        {"20", "", "225.1.1.9", "Form IP can't be empty."},
        {"20", "225.1.1", "225.1.1.9", "Please input a valid ip"},
        {"20", "225.1.1.1", "", "To IP can't be empty."},
        {"20", "225.1.1.1", "225.1.1.256", "Please input a valid ip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // A fresh recorder for each case, so Count() sees only that case's box.
        MessageBoxRecorder boxes;
        const Shown shown = AddGroup(c.vlan, c.from, c.to);
        EXPECT_TRUE(shown.stayedOpen);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, c.refusal);
        // Each refused case leaves the write log empty, so none of the five wrote anything.
        EXPECT_TRUE(Written().empty());
    }
}

TEST_F(MulticastVlanGroup, DeleteWritesDestroyAtTheSelectedRange) {
    ClickRow({"10", "239.1.1.1"});
    Run(Form().DeleteButton);
    const Writes expected = {{Integer(kGroups, 4, "10.239.1.1.1.239.1.1.10", 6)}};
    EXPECT_EQ(Written(), expected);
    // The deleted range is gone, and with no row selected Delete is disabled again.
    EXPECT_EQ(Column(1), (QStringList{"239.2.0.1", "225.0.0.1"}));
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
}

// Add during a read stops it; the range is still written once the read has
// ended, and Refresh reads again.
TEST_F(MulticastVlanGroup, AnAddDuringAReadIsWritten) {
    // The delay keeps the Get read busy when AddGroup presses Add.
    switch_.SetDelay(300);
    Click(Form().GetButton);
    ASSERT_TRUE(Form().Binding->Busy);
    AddGroup("10", "239.3.0.1", "239.3.0.9");
    ASSERT_TRUE(Idle());
    const Writes expected = {{Integer(kGroups, 4, "10.239.3.0.1.239.3.0.9", 4)}};
    EXPECT_EQ(Written(), expected);
    switch_.SetDelay(0);
    // Reads again with no delay: the three ranges from opening plus the new one make 4 rows.
    Run(Form().GetButton);
    EXPECT_EQ(Rows(), 4);
}

TEST_F(MulticastVlanGroup, AFailedWriteGoesToTheStatusBar) {
    // The error is set on the whole vendor table prefix, so the destroy write for the selected row
    // fails.
    switch_.SetErrorFor(Vendor(kGroups), 5);
    ClickRow({"20"});
    Run(Form().DeleteButton);
    EXPECT_EQ(Written().size(), 1U);
    EXPECT_TRUE(Status().startsWith("Set: ")) << Status().toStdString();
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
}

}  // namespace

/*
 * Tests the multicast VLAN table dialog against the simulated switch. A key edit holds the VLAN
 * ID, entry items hold the other columns, and three port pages show the VLAN's port lists. Vlans
 * gives the form's own type for Ready and StopButton. Page maps a port-list item to its page, and
 * Checked lists that page's ticked ports as strings. The tests cover opening, selection, Add's
 * refusals and writes, Set with ports, Delete, refusals while a read runs along with Stop, and a
 * silent switch.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ovsnmprequest2edits.h"
#include "tabledialogtest.h"
#include "tismvlanform.h"
#include "tportpage.h"
#include "tportuitform.h"

namespace {

using Item = TISMVLANForm::Item;

constexpr const char* kVlans = ".11.63.11.2.7.8.1";
// The refusal text for a command issued while a read is still running.
constexpr const char* kNotComplete = "Get data not complete";

class MulticastVlan : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TISMVLANForm(nullptr));
    }
    TISMVLANForm& Vlans() const { return static_cast<TISMVLANForm&>(Form()); }
    // The page of the port list item.
    TPortPage* Page(int list) const { return Form().PortPages.at(static_cast<size_t>(list - Item::SourcePort)); }
    QStringList Checked(int list) const {
        QStringList ports;
        // Ticked gives the port numbers as ints, which are turned into strings to compare with
        // QStringList expectations.
        for (int n : Ticked(Page(list))) ports << QString::number(n);
        return ports;
    }
};

TEST_F(MulticastVlan, OpensWithTheVlansCountedAndThePortPagesClosed) {
    EXPECT_EQ(Column(0), (QStringList{"10", "20"}));
    EXPECT_EQ(Column(1), (QStringList{"mvlan10", "iptv"}));
    EXPECT_EQ(Form().CountLabel->text(), "2");
    EXPECT_TRUE(LastStatus().startsWith("Get: Ok")) << Memo().toStdString();
    // Ready means no read is under way on the form.
    EXPECT_TRUE(Vlans().Ready.IsReady());
    EXPECT_FALSE(Form().EditButton->isEnabled());
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
    for (TPortPage* page : Form().PortPages) EXPECT_FALSE(page->isEnabled());
}

TEST_F(MulticastVlan, SelectingAVlanShowsItsThreePortLists) {
    ClickRow({"10"});
    EXPECT_EQ(Checked(Item::SourcePort), (QStringList{"25"}));
    EXPECT_EQ(Checked(Item::MemberPort), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(Checked(Item::TagMemberPort), (QStringList{"5"}));
    EXPECT_EQ(Form().EntryEdit(Item::ReplaceSourceIp)->text(), "10.90.90.90");
    for (TPortPage* page : Form().PortPages) EXPECT_TRUE(page->isEnabled());
    EXPECT_TRUE(Form().EditButton->isEnabled());
    EXPECT_FALSE(Form().AddButton->isEnabled());
}

TEST_F(MulticastVlan, AddRefusesWithoutWriting) {
    const struct {
        QString id, name, ip, refusal;
        // The entry item whose control must hold the focus after the refusal.
        int focus;
    } cases[] = {
        {"", "sports", "", "Please specify VLAN ID", Item::VlanId},
        {"30", "", "", "Please specify VLAN Name", Item::VlanName},
        {"30", "sports", "10.1.1", "Please input a valid ip", Item::ReplaceSourceIp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        Type(Form().KeyEdit, c.id);
        TypeItem(Item::VlanName, c.name);
        TypeItem(Item::ReplaceSourceIp, c.ip);
        ExpectRefusal(Form().AddButton, c.refusal, Form().EntryControl(c.focus));
    }
}

// A new VLAN gets its ports once it exists; an empty state or address is left out.
TEST_F(MulticastVlan, AddWritesTheVlanWithoutPortsAndReadsAgain) {
    Type(Form().KeyEdit, "30");
    TypeItem(Item::VlanName, "sports");
    ChooseItem(Item::State, "enabled");
    Run(Form().AddButton);
    const Writes expected = {
        Varbinds(kVlans, "30", {{2, "STRING " + HexOf("sports")}, {6, "INTEGER 1"}, {8, "INTEGER 4"}})};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(Form().CountLabel->text(), "3");
    EXPECT_TRUE(Form().KeyEdit->text().isEmpty());
    // After an add the key edit is emptied and the State combo is left with no choice.
    EXPECT_EQ(Form().EntryCombo(Item::State)->currentIndex(), -1);
    EXPECT_TRUE(Vlans().Ready.IsReady());
}

TEST_F(MulticastVlan, SetWritesTheSelectedVlanWithItsPorts) {
    ClickRow({"20"});
    ClickPort(Page(Item::MemberPort), 9);
    ClickPort(Page(Item::TagMemberPort), 28);
    TypeItem(Item::ReplaceSourceIp, "10.90.90.91");
    Run(Form().EditButton);
    // Set writes every column from 2 to 8 of VLAN 20, the three port lists and the typed address
    // among them.
    const Writes expected = {Varbinds(kVlans, "20",
                                      {{2, "STRING " + HexOf("iptv")},
                                       {3, "STRING 4000000000000000"},
                                       {4, "STRING 3f80000000000000"},
                                       {5, "STRING 0000001000000000"},
                                       {6, "INTEGER 2"},
                                       {7, "IPADDRESS 10.90.90.91"},
                                       {8, "INTEGER 1"}})};
    EXPECT_EQ(Written(), expected);
    // After Set nothing is selected: Edit is off, Add is on, and the pages are disabled and
    // cleared.
    EXPECT_FALSE(Form().EditButton->isEnabled());
    EXPECT_TRUE(Form().AddButton->isEnabled());
    for (TPortPage* page : Form().PortPages) EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(Checked(Item::MemberPort).isEmpty());
}

TEST_F(MulticastVlan, DeleteWritesDestroyAlone) {
    ClickRow({"10"});
    Run(Form().DeleteButton);
    // Delete writes only column 8 of the selected VLAN's index.
    const Writes expected = {{Integer(kVlans, 8, "10", 6)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"20"}));
}

TEST_F(MulticastVlan, NoCommandStartsWhileAReadIsUnderWayAndStopEndsIt) {
    switch_.SetDelay(400);
    // No retry however slowly the test runs: each request is sent once.
    Form().Binding->Request.Timeout = 500;
    Click(Form().GetButton);
    ASSERT_FALSE(Vlans().Ready.IsReady());
    Type(Form().KeyEdit, "30");
    TypeItem(Item::VlanName, "sports");
    // Add is refused with a box. Get raises nothing, because the read it would start is the one
    // already running.
    for (QPushButton* command : {Form().AddButton, Form().GetButton}) {
        MessageBoxRecorder boxes;
        Click(command);
        // Refresh says nothing: the read it would start is running.
        const int expected = command == Form().AddButton ? 1 : 0;
        ASSERT_EQ(boxes.Count(), expected) << command->text().toStdString();
        if (expected) EXPECT_EQ(boxes.Boxes()[0].text, kNotComplete);
    }
    Click(Vlans().StopButton);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Vlans().Ready.IsReady());
    // Nothing ran the event loop before Stop: the walk's first request was its last.
    EXPECT_EQ(switch_.Journal().size(), 1U) << "the walk ends with the answer in flight";
    switch_.SetDelay(0);
    // Once Stop has ended the walk, Add writes again.
    Run(Form().AddButton);
    EXPECT_EQ(Written().size(), 1U);
}

TEST_F(MulticastVlan, ASilentSwitchIsToldInTheMemoAndTheDialogStaysUsable) {
    switch_.SetSilent(true);
    Click(Form().GetButton);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(LastStatus().contains("timed out")) << Memo().toStdString();
    // After the timeout Ready is back, so the dialog takes commands again.
    EXPECT_TRUE(Vlans().Ready.IsReady());
    switch_.SetSilent(false);
    Run(Form().GetButton);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(MulticastVlan, ClosingDuringASilentReadEndsIt) {
    switch_.SetSilent(true);
    Click(Form().GetButton);
    ASSERT_FALSE(Vlans().Ready.IsReady());
    Form().close();
    EXPECT_TRUE(Form().IsClosed());
    // Closing during the stuck read leaves the form with no bindings it owns.
    EXPECT_TRUE(Form().OwnedBindings().empty());
}

}  // namespace

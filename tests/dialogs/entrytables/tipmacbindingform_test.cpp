/*
 * Tests the IP-MAC binding table dialog: rows are keyed by IP address and carry a MAC, a mode and
 * a port list edited through 28 port boxes. Add and Edit check the address and MAC first, then
 * write the row and read the table again, which empties the entries. Delete writes only the row
 * status. Losing the selection also empties the entries.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "listview.h"
#include "tabledialogtest.h"
#include "tipmacbindingform.h"

namespace {

using Item = TIPMACBindingForm::Item;

constexpr const char* kBindings = ".12.23.4.1.1";

class IpMacBinding : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TIPMACBindingForm(nullptr));
    }
    QComboBox* Combo(int item) const { return Form().EntryCombo(item); }
    // The entries as Refresh leaves them.
    void ExpectEmptyEntries() const {
        EXPECT_TRUE(Form().KeyEdit->isEnabled());
        EXPECT_TRUE(Form().KeyEdit->text().isEmpty());
        EXPECT_TRUE(Form().EntryEdit(Item::Mac)->text().isEmpty());
        EXPECT_EQ(Combo(Item::Mode)->currentText(), "arp");
        // The Action combo shows its value but cannot be changed.
        EXPECT_FALSE(Combo(Item::Action)->isEnabled());
        EXPECT_FALSE(Form().EditButton->isEnabled());
        EXPECT_FALSE(Form().DeleteButton->isEnabled());
        for (int port = 1; port <= 28; ++port) EXPECT_FALSE(PortBox(port)->isChecked()) << port;
    }
};

TEST_F(IpMacBinding, OpensWithTheBindingsReadAndEmptyEntries) {
    EXPECT_EQ(Column(0), (QStringList{"10.1.1.1", "10.1.1.2"}));
    EXPECT_EQ(Column(1), (QStringList{"00112233AABB", "0011223344CC"}));
    EXPECT_EQ(Combo(Item::Action)->currentText(), "active");
    ExpectEmptyEntries();
}

TEST_F(IpMacBinding, AddAndEditRefuseAnAddressOrMacTheyCannotTake) {
    const struct {
        QString ip, mac, refusal;
        int focus;
    } cases[] = {
        {"10.1.1", "001122334455", "Please input a valid ip", Item::IpIndex},
        {"", "001122334455", "Please input a valid ip", Item::IpIndex},
        {"10.1.1.9", "", "Invalid MAC address", Item::Mac},
        {"10.1.1.9", "00112233445", "Invalid MAC address", Item::Mac},
        {"10.1.1.9", "00112233445G", "Invalid MAC address", Item::Mac},
        {"10.1.1.9", "00-11-22-33", "Invalid MAC address", Item::Mac},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ip.toStdString() + " " + c.mac.toStdString());
        Type(Form().KeyEdit, c.ip);
        TypeItem(Item::Mac, c.mac);
        // Each refusal must show the given text and move focus to that case's control.
        ExpectRefusal(Form().AddButton, c.refusal, Form().EntryControl(c.focus));
    }
    ClickRow({"10.1.1.2"});
    TypeItem(Item::Mac, "0011223344C");
    ExpectRefusal(Form().EditButton, "Invalid MAC address", Form().EntryEdit(Item::Mac));
}

TEST_F(IpMacBinding, AddWritesTheBindingWithItsPortsAndReadsAgain) {
    Type(Form().KeyEdit, "10.1.1.3");
    TypeItem(Item::Mac, "00aAbBcCdDeE");
    ClickPort(1);
    ClickPort(9);
    ChooseItem(Item::Mode, "auto");
    Click(Form().AddButton);
    const Writes expected = {
        Varbinds(kBindings, "10.1.1.3",
                 {{2, "STRING 00aabbccddee"}, {3, "INTEGER 4"}, {4, "STRING 8080000000000000"}, {6, "INTEGER 3"}})};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"10.1.1.1", "10.1.1.2", "10.1.1.3"}));
    ExpectEmptyEntries();
}

// With no port checked the list goes with every bit clear.
TEST_F(IpMacBinding, AddWithoutPortsWritesAnEmptyPortList) {
    Type(Form().KeyEdit, "10.1.1.4");
    TypeItem(Item::Mac, "001122334455");
    Click(Form().AddButton);
    ASSERT_EQ(Written().size(), 1U);
    // The third varbind, column 4, is the port list: eight zero octets.
    EXPECT_EQ(Written()[0][2], Octets(kBindings, 4, "10.1.1.4", "0000000000000000"));
}

TEST_F(IpMacBinding, EditWritesTheSelectedBinding) {
    ClickRow({"10.1.1.1"});
    EXPECT_FALSE(Form().KeyEdit->isEnabled());
    EXPECT_TRUE(Form().EditButton->isEnabled());
    EXPECT_TRUE(PortBox(1)->isChecked());
    EXPECT_TRUE(PortBox(2)->isChecked());
    ClickPort(2);
    ClickPort(28);
    TypeItem(Item::Mac, "00112233aabc");
    Click(Form().EditButton);
    const Writes expected = {
        Varbinds(kBindings, "10.1.1.1",
                 {{2, "STRING 00112233aabc"}, {3, "INTEGER 1"}, {4, "STRING 8000001000000000"}, {6, "INTEGER 1"}})};
    EXPECT_EQ(Written(), expected);
    // The table shows the MAC in capitals after the reread.
    EXPECT_EQ(Column(1).first(), "00112233AABC");
    ExpectEmptyEntries();
}

TEST_F(IpMacBinding, DeleteWritesDestroyAlone) {
    ClickRow({"10.1.1.2"});
    Click(Form().DeleteButton);
    const Writes expected = {{Integer(kBindings, 3, "10.1.1.2", 6)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"10.1.1.1"}));
}

TEST_F(IpMacBinding, AFailedWriteIsReportedAndTheBindingsAreReadAgain) {
    Type(Form().KeyEdit, "10.1.1.1");
    TypeItem(Item::Mac, "001122334455");
    Click(Form().AddButton);
    EXPECT_EQ(Written().size(), 1U);
    EXPECT_TRUE(Status().startsWith("Set: ")) << Status().toStdString();
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_EQ(Rows(), 2);
    ExpectEmptyEntries();
}

TEST_F(IpMacBinding, LosingTheSelectionEmptiesTheEntries) {
    ClickRow({"10.1.1.1"});
    ChooseItem(Item::Mode, "auto");
    // A click below the rows.
    ListView* list = Form().ListView1;
    // A click 5 pixels above the viewport's bottom edge lands under the two rows and clears the
    // selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    ASSERT_EQ(list->SelectedIndex(), -1);
    ExpectEmptyEntries();
}

}  // namespace

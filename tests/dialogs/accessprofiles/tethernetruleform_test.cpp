/*
 * Runs one parameterised suite over the forwarding and CPU filter Ethernet rule dialogs, each
 * described by a Twin row, and then adds a few checks that only one of the two dialogs has. The
 * fixture opens the twin's dialog through TableDialogTest. Each test types the mask and access
 * keys, includes fields with their check boxes, clicks ports and buttons, and then compares
 * Written() with rows built from the twin's entry OID and column map. The tests expect each dialog
 * to open on the rows named in listed, and on a switch journal that the tests clear between writes
 * they compare.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

#include "tabledialogtest.h"
#include "tcpuethernetinformationruleform.h"
#include "tethernetinformationruleform.h"

namespace {

using Fwd = TEthernetInformationRuleForm;
using Cpu = TCPUEthernetInformationRuleForm;

// The Ethernet rule twins; the fields from the VLAN to the Ethernet type lie
// at the same items in both.
struct Twin {
    // The instantiation's name generator and PrintTo both use this text, so test names end in
    // Forwarding or CpuFilter.
    const char* name;
    // SetUp calls this factory and hands the new dialog, which has no parent, to Open.
    std::function<TTableDialog*()> create;
    // Row and Vendor both put this table entry OID in front of their suffix. The first test also
    // compares it with the forwarding entry to tell which twin is running.
    std::string entry;
    QStringList listed;  // profile.access of the rows the dialog opens with
    // A mask ID and access ID pair that is not in listed, so Add can create it without being
    // refused as a duplicate.
    QStringList freeKeys;
    // Item indexes of the permit and row status fields. They differ between the twins, so tests
    // compare rowStatus with Fwd::RowStatus to learn which twin runs.
    int permit, rowStatus;
    // Row reads this vector with at(), so an item past its end throws instead of writing a wrong
    // column. For example, item 10 gives column 13 in the forwarding table.
    std::vector<int> columns;  // by item
};

// The forwarding twin maps 14 items and the CPU filter twin 10. Items 0 to 9 map to the same
// columns 1 to 10 in both.
const Twin kTwins[] = {
    {"Forwarding",
     [] { return new TEthernetInformationRuleForm(nullptr); },
     ".12.9.3.1.1",
     {"1.1", "1.2"},
     {"2", "7"},
     Fwd::Permit,
     Fwd::RowStatus,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 17}},
    {"CpuFilter",
     [] { return new TCPUEthernetInformationRuleForm(nullptr); },
     ".12.9.5.1.1",
     {"1.1"},
     {"2", "3"},
     Cpu::Permit,
     Cpu::RowStatus,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};

// gtest calls this overload to print a Twin parameter in failure output, so it shows the name
// instead of raw bytes.
void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.name; }

class EthernetRule : public TableDialogTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        // The base SetUp runs first, so Open works on a fixture that is already prepared.
        TableDialogTest::SetUp();
        Open(GetParam().create());
    }
    // QStringList::value returns an empty string for a missing index, so a list with one key
    // leaves the second edit empty.
    void TypeKeys(const QStringList& keys) {
        Type(Form().KeyEdits.at(0), keys.value(0));
        Type(Form().KeyEdits.at(1), keys.value(1));
    }
    // Item and "TYPE VALUE" pairs of the row of keys.
    std::vector<std::string> Row(const QStringList& keys, const std::vector<ColumnValue>& items) const {
        // Maps each item to its table column. For example, the forwarding item 10 becomes column
        // 13 before the varbinds are built.
        std::vector<ColumnValue> cells;
        for (const ColumnValue& item : items)
            cells.push_back({GetParam().columns.at(static_cast<size_t>(item.column)), item.value});
        // The keys are joined with dots, so {"2", "7"} gives the instance suffix "2.7".
        return Varbinds(GetParam().entry, keys.join(".").toStdString(), cells);
    }
    QStringList Keys() const {
        QStringList keys;
        // Joins the first two table columns of each row as "mask.access", in row order, so the
        // result compares directly with listed.
        for (int row = 0; row < Rows(); ++row) keys << Column(0)[row] + "." + Column(1)[row];
        return keys;
    }
    QStringList Free() const { return GetParam().freeKeys; }
};

TEST_P(EthernetRule, OpensWithTheRulesCountedAndItsFirstChoices) {
    EXPECT_EQ(Keys(), GetParam().listed);
    // The count label shows the number of rows the dialog opened with.
    EXPECT_EQ(Form().CountLabel->text(), QString::number(GetParam().listed.size()));
    EXPECT_EQ(Form().EntryText(GetParam().permit), "permit");
    EXPECT_EQ(Form().EntryText(GetParam().rowStatus), "createAndGo");
    EXPECT_FALSE(Form().CheckButton->isHidden());
    EXPECT_FALSE(Form().UncheckButton->isHidden());
    // Only the forwarding twin hides the Edit button. The CPU filter shows it, but it stays
    // disabled until a row is selected.
    EXPECT_EQ(Form().EditButton->isHidden(), GetParam().entry == ".12.9.3.1.1");
    EXPECT_FALSE(Form().EditButton->isEnabled());
    EXPECT_FALSE(Form().Includes.IsChecked(Fwd::Vlan));
    // Port 28 has a visible box and port 29 has none, so the port list shows 28 ports.
    EXPECT_TRUE(PortBox(28)->isVisible());
    EXPECT_FALSE(PortBox(29)->isVisible());
}

TEST_P(EthernetRule, AddWithOnlyTheRowStatusIncludedWritesItAndThePortsChosen) {
    TypeKeys(Free());
    // The VLAN text is typed but never included, so it must not appear in the write.
    TypeItem(Fwd::Vlan, "not included");
    Include(GetParam().rowStatus);
    for (int port : {1, 9, 28}) ClickPort(port);
    Click(Form().AddButton);
    // The port list comes first in the forwarding table, after the row status in the CPU filter's.
    const std::vector<ColumnValue> forwarding = {{Fwd::Port, "STRING 8080001000000000"}, {Fwd::RowStatus, "INTEGER 4"}};
    const std::vector<ColumnValue> cpu = {{Cpu::RowStatus, "INTEGER 4"}, {Cpu::Port, "STRING 8080001000000000"}};
    // INTEGER 4 is createAndGo in the SNMP RowStatus convention. The expected write holds only the
    // port list and the row status.
    EXPECT_EQ(Written(), Writes{Row(Free(), GetParam().rowStatus == Fwd::RowStatus ? forwarding : cpu)});
    EXPECT_TRUE(Keys().contains(Free().join(".")));
    EXPECT_EQ(Form().CountLabel->text(), QString::number(GetParam().listed.size() + 1));
    // Everything is cleared for the next rule.
    EXPECT_FALSE(PortBox(9)->isChecked());
    EXPECT_FALSE(Form().Includes.IsChecked(GetParam().rowStatus));
    EXPECT_EQ(Form().KeyEdits[0]->text(), "");
    // Selecting the new row reads its ports back. The access key is locked, Add is disabled and
    // Delete is enabled while a row is selected.
    ClickRow(Free());
    for (int port = 1; port <= 28; ++port) EXPECT_EQ(PortBox(port)->isChecked(), port == 1 || port == 9 || port == 28);
    EXPECT_EQ(Form().KeyEdits[1]->text(), Free()[1]);
    EXPECT_FALSE(Form().KeyEdits[1]->isEnabled());
    EXPECT_FALSE(Form().AddButton->isEnabled());
    EXPECT_TRUE(Form().DeleteButton->isEnabled());
}

TEST_P(EthernetRule, AddWritesTheIncludedFieldsOnly) {
    TypeKeys(Free());
    TypeItem(Fwd::Vlan, "v10");
    TypeItem(Fwd::SourceMac, "001122aabbcc");
    // The destination MAC is typed but not included, so the expected cells leave it out.
    TypeItem(Fwd::DestinationMac, "ffffffffffff");
    TypeItem(Fwd::Priority8021p, "5");
    TypeItem(Fwd::EthernetType, "88cc");
    // Choosing deny is expected as INTEGER 1 in the permit column.
    ChooseItem(GetParam().permit, "deny");
    for (int item : {int(Fwd::Vlan), int(Fwd::SourceMac), int(Fwd::Priority8021p), int(Fwd::EthernetType),
                     GetParam().permit, GetParam().rowStatus})
        Include(item);
    ClickPort(2);
    Click(Form().AddButton);
    // The cells follow column order. The port list and the row status are appended below in the
    // order each twin writes them.
    std::vector<ColumnValue> cells = {{Fwd::Vlan, "STRING " + HexOf("v10")},
                                      {Fwd::SourceMac, "STRING 001122aabbcc"},
                                      {Fwd::Priority8021p, "INTEGER 5"},
                                      {Fwd::EthernetType, "STRING 88cc"},
                                      {GetParam().permit, "INTEGER 1"}};
    const ColumnValue ports = {GetParam().rowStatus == Fwd::RowStatus ? int(Fwd::Port) : int(Cpu::Port),
                               "STRING 4000000000000000"};
    const ColumnValue rowStatus = {GetParam().rowStatus, "INTEGER 4"};
    if (GetParam().rowStatus == Fwd::RowStatus)
        cells.insert(cells.end(), {ports, rowStatus});
    else
        cells.insert(cells.end(), {rowStatus, ports});
    EXPECT_EQ(Written(), Writes{Row(Free(), cells)});
}

TEST_P(EthernetRule, CheckAllIncludesEveryFieldAndClearChecksNone) {
    // Scans every item of the twin and collects the ones whose include box is checked.
    const auto included = [this] {
        QList<int> items;
        for (int item = 0; item < static_cast<int>(GetParam().columns.size()); ++item)
            if (Form().Includes.IsChecked(item)) items << item;
        return items;
    };
    Click(Form().CheckButton);
    // Every field but the keys and the port list.
    QList<int> all;
    // Starts at Fwd::Vlan, so the two key items are never expected to be included, and it skips
    // the twin's port item.
    for (int item = Fwd::Vlan; item < static_cast<int>(GetParam().columns.size()); ++item)
        if (item != (GetParam().rowStatus == Fwd::RowStatus ? int(Fwd::Port) : int(Cpu::Port))) all << item;
    EXPECT_EQ(included(), all);
    Click(Form().UncheckButton);
    EXPECT_TRUE(included().isEmpty());
}

TEST_P(EthernetRule, AddRefusesEachBadEntryAndFocusesIt) {
    const QString checkedCreateAndGo = "Row State must be checked and set to createAndGo.";
    // Each case must be refused by Add, and ExpectRefusal checks both the message and the widget
    // that gets focus.
    const struct {
        QStringList keys;
        int item;  // included with text; -1 none
        QString text;
        QString refusal;
        QWidget* focus;
    } cases[] = {
        {{"", Free()[1]}, -1, "", "Mask ID must be set.", Form().KeyEdits[0]},
        {{Free()[0], ""}, -1, "", "Access ID must be set.", Form().KeyEdits[1]},
        {Free(), Fwd::Vlan, "", "Some check field is empty", Form().EntryEdit(Fwd::Vlan)},
        {Free(), Fwd::SourceMac, "00112233445", "Invalid MAC Address", Form().EntryEdit(Fwd::SourceMac)},
        {Free(), Fwd::DestinationMac, "0011223344zz", "Invalid MAC Address", Form().EntryEdit(Fwd::DestinationMac)},
        {Free(), Fwd::EthernetType, "88c", "Invalid Ethernet Type", Form().EntryEdit(Fwd::EthernetType)},
        {{"1", "1"},
         -1,
         "",
         "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
         Form().KeyEdits[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // Unchecking all between cases keeps a field that a previous case included from affecting
        // the next one.
        Click(Form().UncheckButton);
        TypeKeys(c.keys);
        Include(GetParam().rowStatus);
        if (c.item >= 0) {
            TypeItem(c.item, c.text);
            Include(c.item);
        }
        ExpectRefusal(Form().AddButton, c.refusal, c.focus);
    }
    // The row status must be written, and as createAndGo.
    Click(Form().UncheckButton);
    TypeKeys(Free());
    // When the row status is left out, the refusal focuses RowStatusBox. Including it but choosing
    // active is refused the same way.
    ExpectRefusal(Form().AddButton, checkedCreateAndGo, Form().RowStatusBox);
    Include(GetParam().rowStatus);
    ChooseItem(GetParam().rowStatus, "active");
    ExpectRefusal(Form().AddButton, checkedCreateAndGo, Form().RowStatusBox);
}

TEST_P(EthernetRule, DeleteWritesDestroyAloneAtTheSelectedRule) {
    // Rule 1.1 is listed by both twins. Although the VLAN is included, Delete writes only the row
    // status as destroy, INTEGER 6.
    ClickRow({"1", "1"});
    Include(Fwd::Vlan);
    Click(Form().DeleteButton);
    EXPECT_EQ(Written(), Writes{Row({"1", "1"}, {{GetParam().rowStatus, "INTEGER 6"}})});
    EXPECT_FALSE(Keys().contains("1.1"));
}

TEST_P(EthernetRule, AFailedWriteIsShownAndLeavesNothingOut) {
    switch_.SetErrorFor(Vendor(GetParam().entry + ".4"), 5);  // genErr on the source MAC
    TypeKeys(Free());
    TypeItem(Fwd::SourceMac, "001122aabbcc");
    Include(Fwd::SourceMac);
    Include(GetParam().rowStatus);
    Click(Form().AddButton);
    // The status line must show a message that does not start with the success text, and the
    // failed rule must not be listed.
    EXPECT_FALSE(Status().isEmpty());
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_FALSE(Keys().contains(Free().join(".")));
    EXPECT_EQ(Form().KeyEdits[0]->text(), "") << "the entries are cleared after a failure too";
    // Clearing the fault and the journal lets the second Add succeed and be counted on its own.
    switch_.ClearFaults();
    switch_.ClearJournal();
    TypeKeys(Free());
    TypeItem(Fwd::Vlan, "v");
    Include(Fwd::Vlan);
    Include(GetParam().rowStatus);
    Click(Form().AddButton);
    ASSERT_EQ(Written().size(), 1u);
    // Only the first varbind is compared, and it is the VLAN cell that Row puts first.
    EXPECT_EQ(Written()[0].front(), Row(Free(), {{Fwd::Vlan, "STRING " + HexOf("v")}}).front());
    EXPECT_EQ(Written()[0].size(), 3u) << "the VLAN, the row status and the port list";
}

// The lambda names each instance after the twin, giving test names such as
// Twins/EthernetRule.Add.../Forwarding.
INSTANTIATE_TEST_SUITE_P(Twins, EthernetRule, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin>& info) { return std::string(info.param.name); });

class ForwardingEthernetRule : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TEthernetInformationRuleForm(nullptr));
    }
};

TEST_F(ForwardingEthernetRule, TheRxRateIsCheckedUpTo156249AndThePriorityCombosStartEmpty) {
    // Both priority combos open with no selection (index -1), so including one without choosing is
    // refused as empty.
    EXPECT_EQ(Form().EntryCombo(Fwd::EnablePriority)->currentIndex(), -1);
    EXPECT_EQ(Form().EntryCombo(Fwd::ReplacePriority)->currentIndex(), -1);
    Type(Form().KeyEdits[0], "2");
    Type(Form().KeyEdits[1], "7");
    Include(Fwd::RowStatus);
    Include(Fwd::RxRate);
    TypeItem(Fwd::RxRate, "156250");
    // 156250 is refused and 156249 is accepted as the rx rate.
    ExpectRefusal(Form().AddButton, "Rx Rate should between 0-156249", Form().EntryEdit(Fwd::RxRate));
    TypeItem(Fwd::RxRate, "156249");
    Include(Fwd::EnablePriority);
    ExpectRefusal(Form().AddButton, "Some check field is empty", Form().EntryCombo(Fwd::EnablePriority));
    ChooseItem(Fwd::EnablePriority, "enabled");
    Include(Fwd::Priority);
    TypeItem(Fwd::Priority, "6");
    Click(Form().AddButton);
    // The columns are given directly rather than through a twin map. Column 14 is the port list,
    // written with no port clicked, and column 15 is createAndGo.
    EXPECT_EQ(Written(), (Writes{Varbinds(".12.9.3.1.1", "2.7",
                                          {{8, "INTEGER 1"},
                                           {9, "INTEGER 6"},
                                           {14, "STRING 0000000000000000"},
                                           {15, "INTEGER 4"},
                                           {17, "INTEGER 156249"}})}));
}

class CpuEthernetRule : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TCPUEthernetInformationRuleForm(nullptr));
    }
};

TEST_F(CpuEthernetRule, EditWritesTheIncludedFieldsAndThePortsOfTheSelectedRule) {
    // Rule 1.1 of the CPU filter opens with port 8 checked and deny as its permit choice.
    ClickRow({"1", "1"});
    EXPECT_TRUE(Form().EditButton->isEnabled());
    EXPECT_TRUE(PortBox(8)->isChecked());
    EXPECT_EQ(Form().EntryText(Cpu::Permit), "deny");
    TypeItem(Cpu::Vlan, "cpu");
    Include(Cpu::Vlan);
    ChooseItem(Cpu::Permit, "permit");
    ClickPort(10);
    Click(Form().EditButton);
    // Only the included VLAN and the port list are written. The rule's stored ports stay in the
    // list next to the newly clicked port 10, and the permit change is left out.
    EXPECT_EQ(
        Written(),
        (Writes{Varbinds(".12.9.5.1.1", "1.1", {{3, "STRING " + HexOf("cpu")}, {10, "STRING ff40000000000000"}})}));
    EXPECT_EQ(Form().EditButton->isEnabled(), false) << "back to no selection";
    ClickRow({"1", "1"});
    EXPECT_EQ(Form().EntryText(Cpu::Vlan), "cpu");
    EXPECT_EQ(Form().EntryText(Cpu::Permit), "deny") << "the permit was not included";
}

TEST_F(CpuEthernetRule, EditWithAnIncludedDestroyDeletesTheRule) {
    // Check All includes the row status, so choosing destroy turns Edit into a delete that writes
    // only column 9 as INTEGER 6 and empties the table.
    ClickRow({"1", "1"});
    Click(Form().CheckButton);
    ChooseItem(Cpu::RowStatus, "destroy");
    Click(Form().EditButton);
    EXPECT_EQ(Written(), (Writes{Varbinds(".12.9.5.1.1", "1.1", {{9, "INTEGER 6"}})}));
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Form().CountLabel->text(), "0");
}

TEST_F(CpuEthernetRule, EditChecksAsAddDoes) {
    ClickRow({"1", "1"});
    // A source MAC of four digits goes through the same MAC check that Add uses.
    TypeItem(Cpu::SourceMac, "0011");
    Include(Cpu::SourceMac);
    ExpectRefusal(Form().EditButton, "Invalid MAC Address", Form().EntryEdit(Cpu::SourceMac));
}

}  // namespace

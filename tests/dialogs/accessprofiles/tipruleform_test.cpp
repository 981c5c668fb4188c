/*
 * Tests the forwarding and CPU filter IP rule dialogs, whose rules are keyed by a profile ID and
 * an access ID. Each FillAll types every field, chooses a protocol and then checks all include
 * boxes. The per-protocol tests assert that Add writes only the columns that protocol uses, in
 * column order, and then delete the rule so the next case can add it again. Other tests cover the
 * protocol combo writing nothing, refusals, and editing a CPU rule whose protocol is locked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tabledialogtest.h"
#include "tcpuipruleform.h"
#include "tipruleform.h"

namespace {

using Fwd = TIPRuleForm;
using Cpu = TCPUIPRuleForm;

class IPRule : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TIPRuleForm(nullptr));
    }
    // Every field filled and included.
    void FillAll(const QString& protocol) {
        Type(Form().KeyEdits[0], "3");
        Type(Form().KeyEdits[1], "9");
        TypeItem(Fwd::Vlan, "v1");
        TypeItem(Fwd::SourceIp, "10.0.0.1");
        TypeItem(Fwd::DestinationIp, "10.0.0.2");
        TypeItem(Fwd::Dscp, "7");
        ChooseItem(Fwd::Protocol, protocol);
        TypeItem(Fwd::SourcePort, "80");
        TypeItem(Fwd::DestinationPort, "443");
        TypeItem(Fwd::FlagBits, "3");
        TypeItem(Fwd::ProtocolId, "17");
        ChooseItem(Fwd::EnablePriority, "enabled");
        TypeItem(Fwd::Priority, "5");
        ChooseItem(Fwd::ReplacePriority, "disabled");
        TypeItem(Fwd::RxRate, "1000");
        // Delete leaves destroy chosen.
        ChooseItem(Fwd::RowStatus, "createAndGo");
        // Check All comes last, so every field typed above is included.
        Click(Form().CheckButton);
    }
    // Builds the expected varbinds for rule 3.9 under the forwarding IP rule entry.
    static std::vector<std::string> Row(const std::vector<ColumnValue>& cells) {
        return Varbinds(".12.9.3.2.1", "3.9", cells);
    }
};

// A checked protocol leaves out the fields it has no use for; the protocol
// itself is the profile's and never written.
TEST_F(IPRule, AddWritesTheFieldsOfTheProtocolOnly) {
    // Columns 3 to 6 come before the protocol's fields in every case. Column 7, the protocol, is
    // never expected.
    const std::vector<ColumnValue> before = {
        {3, "STRING " + HexOf("v1")}, {4, "IPADDRESS 10.0.0.1"}, {5, "IPADDRESS 10.0.0.2"}, {6, "INTEGER 7"}};
    // Column 21 is the port list, written as all zero because no port is clicked. Column 22 is the
    // row status createAndGo, and column 24 is the rx rate.
    const std::vector<ColumnValue> after = {
        {15, "INTEGER 1"}, {16, "INTEGER 5"},   {17, "INTEGER 2"}, {20, "INTEGER 2"}, {21, "STRING 0000000000000000"},
        {22, "INTEGER 4"}, {24, "INTEGER 1000"}};
    const ColumnValue sourcePort = {10, "INTEGER 80"}, destinationPort = {11, "INTEGER 443"}, flags = {12, "INTEGER 3"},
                      protocolId = {13, "INTEGER 17"};
    const struct {
        const char* protocol;
        std::vector<ColumnValue> fields;
    } cases[] = {
        {"none", {}},
        {"icmp", {}},
        {"igmp", {}},
        {"tcp", {sourcePort, destinationPort, flags}},
        {"udp", {sourcePort, destinationPort}},
        {"protocolId", {protocolId}},
    };
    // Each rule 3.9 is deleted with destroy in column 22 before the next protocol adds it again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        FillAll(c.protocol);
        Click(Form().AddButton);
        std::vector<ColumnValue> cells = before;
        cells.insert(cells.end(), c.fields.begin(), c.fields.end());
        cells.insert(cells.end(), after.begin(), after.end());
        EXPECT_EQ(Written(), Writes{Row(cells)});
        switch_.ClearJournal();
        ClickRow({"3", "9"});
        Click(Form().DeleteButton);
        EXPECT_EQ(Written(), Writes{Row({{22, "INTEGER 6"}})});
        switch_.ClearJournal();
    }
}

TEST_F(IPRule, AProtocolLeftOutLeavesEveryIncludedFieldIn) {
    FillAll("udp");
    // With the protocol left out, the UDP port fields, the flags and the protocol ID are all
    // written, because the filtering by protocol applies only when the protocol is included.
    Include(Fwd::Protocol, false);
    for (int item : {int(Fwd::Vlan), int(Fwd::SourceIp), int(Fwd::DestinationIp), int(Fwd::Dscp),
                     int(Fwd::EnablePriority), int(Fwd::Priority), int(Fwd::ReplacePriority), int(Fwd::RxRate)})
        Include(item, false);
    Click(Form().AddButton);
    // Columns 20 to 22 remain because none of the unchecked items writes them.
    EXPECT_EQ(Written(), (Writes{Row({{10, "INTEGER 80"},
                                      {11, "INTEGER 443"},
                                      {12, "INTEGER 3"},
                                      {13, "INTEGER 17"},
                                      {20, "INTEGER 2"},
                                      {21, "STRING 0000000000000000"},
                                      {22, "INTEGER 4"}})}));
}

// Choosing a protocol writes nothing; only Add does.
TEST_F(IPRule, ChoosingAProtocolOnlyChangesWhichFieldsApply) {
    FillAll("none");
    QComboBox* protocol = Form().EntryCombo(Fwd::Protocol);
    protocol->setFocus();
    // The first Down moves from none to icmp. Neither key press may write or add a row, and the
    // table keeps its one row.
    QTest::keyClick(protocol, Qt::Key_Down);
    EXPECT_EQ(protocol->currentText(), "icmp");
    QTest::keyClick(protocol, Qt::Key_Down);
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Form().KeyEdits[0]->text(), "3") << "the entries stay as typed";
}

TEST_F(IPRule, AddRefusesEachBadEntryAndFocusesIt) {
    const struct {
        QString profile, access;
        int item;
        QString text;
        QString refusal;
        QWidget* focus;
    } cases[] = {
        {"", "9", -1, "", "IP Rule ID must be set.", Form().KeyEdits[0]},
        {"3", "", -1, "", "IP Rule Access ID must be set.", Form().KeyEdits[1]},
        {"3", "9", Fwd::Dscp, "", "Some checked field is empty", Form().EntryEdit(Fwd::Dscp)},
        {"3", "9", Fwd::SourceIp, "10.0.0", "Please input a valid ip", Form().EntryEdit(Fwd::SourceIp)},
        {"3", "9", Fwd::DestinationIp, "10.00.0.1", "Please input a valid ip", Form().EntryEdit(Fwd::DestinationIp)},
        {"3", "9", Fwd::RxRate, "156250", "Rx Rate should between 0-156249", Form().EntryEdit(Fwd::RxRate)},
        {"3", "1", -1, "", "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         Form().KeyEdits[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // Unchecking between cases leaves only the row status and the case's own field included.
        Click(Form().UncheckButton);
        Type(Form().KeyEdits[0], c.profile);
        Type(Form().KeyEdits[1], c.access);
        Include(Fwd::RowStatus);
        if (c.item >= 0) {
            TypeItem(c.item, c.text);
            Include(c.item);
        }
        ExpectRefusal(Form().AddButton, c.refusal, c.focus);
    }
}

class CpuIPRule : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TCPUIPRuleForm(nullptr));
    }
    void FillAll(const QString& protocol) {
        Type(Form().KeyEdits[0], "2");
        Type(Form().KeyEdits[1], "3");
        TypeItem(Cpu::Vlan, "v1");
        TypeItem(Cpu::SourceIp, "10.0.0.1");
        TypeItem(Cpu::DestinationIp, "10.0.0.2");
        TypeItem(Cpu::Dscp, "7");
        ChooseItem(Cpu::Protocol, protocol);
        TypeItem(Cpu::IcmpType, "8");
        TypeItem(Cpu::IcmpCode, "0");
        TypeItem(Cpu::SourcePort, "80");
        TypeItem(Cpu::DestinationPort, "443");
        TypeItem(Cpu::FlagBits, "3");
        TypeItem(Cpu::ProtocolId, "17");
        TypeItem(Cpu::UserMask, "0000ffff");
        ChooseItem(Cpu::RowStatus, "createAndGo");
        Click(Form().CheckButton);
    }
    // Takes the keys as a string because the tests write to rule 2.3 on Add and to the existing
    // rule 2.1 on Edit.
    static std::vector<std::string> Row(const std::string& keys, const std::vector<ColumnValue>& cells) {
        return Varbinds(".12.9.5.2.1", keys, cells);
    }
};

TEST_F(CpuIPRule, AddWritesTheFieldsOfTheProtocolOnly) {
    const std::vector<ColumnValue> before = {
        {3, "STRING " + HexOf("v1")}, {4, "IPADDRESS 10.0.0.1"}, {5, "IPADDRESS 10.0.0.2"}, {6, "INTEGER 7"}};
    // Column 16 is the row status, written as createAndGo, and column 17 is the port list with no
    // port clicked.
    const std::vector<ColumnValue> after = {{15, "INTEGER 2"}, {16, "INTEGER 4"}, {17, "STRING 0000000000000000"}};
    const ColumnValue type = {8, "INTEGER 8"}, code = {9, "INTEGER 0"}, sourcePort = {10, "INTEGER 80"},
                      destinationPort = {11, "INTEGER 443"}, flags = {12, "INTEGER 3"}, protocolId = {13, "INTEGER 17"},
                      userMask = {14, "STRING 0000ffff"};
    const struct {
        const char* protocol;
        std::vector<ColumnValue> fields;
    } cases[] = {
        {"none", {}},
        {"icmp", {type, code}},
        {"igmp", {}},
        {"tcp", {sourcePort, destinationPort, flags}},
        {"udp", {sourcePort, destinationPort}},
        {"protocolId", {protocolId, userMask}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        FillAll(c.protocol);
        Click(Form().AddButton);
        std::vector<ColumnValue> cells = before;
        cells.insert(cells.end(), c.fields.begin(), c.fields.end());
        cells.insert(cells.end(), after.begin(), after.end());
        EXPECT_EQ(Written(), Writes{Row("2.3", cells)});
        switch_.ClearJournal();
        ClickRow({"2", "3"});
        Click(Form().DeleteButton);
        // Destroy goes to column 16 in this table.
        EXPECT_EQ(Written(), Writes{Row("2.3", {{16, "INTEGER 6"}})});
        switch_.ClearJournal();
    }
}

TEST_F(CpuIPRule, ASelectedRuleKeepsItsProtocolAndEditWritesTheIncludedFields) {
    // Selecting rule 2.1 shows its stored protocol icmp and disables both the protocol box and the
    // protocol combo.
    ClickRow({"2", "1"});
    QCheckBox* protocolBox = Form().Includes.Box(Cpu::Protocol);
    EXPECT_EQ(Form().EntryText(Cpu::Protocol), "icmp");
    EXPECT_FALSE(protocolBox->isEnabled());
    EXPECT_FALSE(protocolBox->isChecked());
    EXPECT_FALSE(Form().EntryCombo(Cpu::Protocol)->isEnabled());
    Click(Form().CheckButton);
    EXPECT_FALSE(protocolBox->isChecked()) << "Check All leaves the locked protocol out";
    Click(Form().UncheckButton);
    TypeItem(Cpu::DestinationIp, "10.90.90.91");
    Include(Cpu::DestinationIp);
    TypeItem(Cpu::SourcePort, "22");
    Include(Cpu::SourcePort);
    Click(Form().EditButton);
    // Without the protocol the source port goes too, though icmp has no use for it.
    EXPECT_EQ(
        Written(),
        (Writes{Row("2.1", {{5, "IPADDRESS 10.90.90.91"}, {10, "INTEGER 22"}, {17, "STRING 0000000f00000000"}})}));
    // The write clears the selection, which enables the protocol controls again.
    EXPECT_TRUE(protocolBox->isEnabled()) << "no selection after the write";
    EXPECT_TRUE(Form().EntryCombo(Cpu::Protocol)->isEnabled());
}

TEST_F(CpuIPRule, EditWithAnIncludedDestroyDeletesTheRuleAndChecksComeFirst) {
    ClickRow({"2", "1"});
    TypeItem(Cpu::UserMask, "0000fff");
    Include(Cpu::UserMask);
    // Seven hex digits are refused as a user mask before anything is written.
    ExpectRefusal(Form().EditButton, "Invalid User Mask", Form().EntryEdit(Cpu::UserMask));
    Include(Cpu::UserMask, false);
    Include(Cpu::RowStatus);
    ChooseItem(Cpu::RowStatus, "destroy");
    // Destroy chosen through Edit writes only column 16 as INTEGER 6 and empties the table.
    Click(Form().EditButton);
    EXPECT_EQ(Written(), (Writes{Row("2.1", {{16, "INTEGER 6"}})}));
    EXPECT_EQ(Rows(), 0);
}

}  // namespace

/*
 * Tests the IP mask dialogs of the forwarding and CPU filter tables. Each fixture's Fill types the
 * mask ID and sets every field of the form from a Choices value whose defaults make a valid mask.
 * Cases use designated initializers to change single fields. Tests click Add and compare the
 * switch journal with the expected varbinds, then select and delete the mask so the same ID is
 * free for the next case. Refusal tests check the message and the focused widget.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "tabledialogtest.h"
#include "tcpuipmaskinformationform.h"
#include "tipmaskinformationform.h"

namespace {

// The choices of one IP mask to add; every field is filled.
struct Choices {
    // Designated initializers must name fields in this declaration order, so every case lists its
    // overrides in this sequence.
    const char* state = "dst-src-ip-addr";
    const char* source = "255.255.255.0";
    const char* destination = "255.255.0.0";
    const char* protocol = "none";
    const char* tcp = "other";
    const char* udp = "other";
    const char* flagBit = "disable";
    const char* flagMask = "18";
    const char* protocolIdOption = "disable";
    const char* protocolId = "06";     // the forwarding table's protocol ID, the CPU filter's user mask
    const char* protocolIdMask = "6";  // CPU filter only
    const char* sourcePort = "FF00";
    const char* destinationPort = "00FF";
    const char* icmp = "none";     // CPU filter only
    const char* igmp = "disable";  // CPU filter only
};

using Fwd = TIPMaskInformationForm;

class IPMask : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TIPMaskInformationForm(nullptr));
    }
    // Every field is set whether the chosen protocol uses it or not. The fixed VLAN and DSCP
    // choices give columns 2 and 6 in every expected write.
    void Fill(const QString& id, const Choices& c) {
        Type(Form().KeyEdit, id);
        ChooseItem(Fwd::UseVlan, "enabled");
        ChooseItem(Fwd::State, c.state);
        TypeItem(Fwd::SourceMask, c.source);
        TypeItem(Fwd::DestinationMask, c.destination);
        ChooseItem(Fwd::UseDscp, "disabled");
        ChooseItem(Fwd::Protocol, c.protocol);
        ChooseItem(Fwd::TcpOption, c.tcp);
        ChooseItem(Fwd::UdpOption, c.udp);
        TypeItem(Fwd::SourcePortMask, c.sourcePort);
        TypeItem(Fwd::DestinationPortMask, c.destinationPort);
        ChooseItem(Fwd::FlagBit, c.flagBit);
        TypeItem(Fwd::FlagMask, c.flagMask);
        ChooseItem(Fwd::ProtocolIdOption, c.protocolIdOption);
        TypeItem(Fwd::ProtocolId, c.protocolId);
        ChooseItem(Fwd::RowStatus, "createAndGo");
    }
    // Builds the expected varbinds for mask ID 9 under the forwarding table entry.
    static std::vector<std::string> Row9(const std::vector<ColumnValue>& cells) {
        return Varbinds(".12.9.2.2.1", "9", cells);
    }
};

TEST_F(IPMask, OpensWithItsFirstChoices) {
    // Masks 3 and 4 exist at start, so 9 is free and 3 is a duplicate.
    EXPECT_EQ(Column(0), (QStringList{"3", "4"}));
    EXPECT_EQ(Form().EntryText(Fwd::UseDscp), "disabled");
    EXPECT_EQ(Form().EntryText(Fwd::Protocol), "none");
    EXPECT_EQ(Form().EntryText(Fwd::TcpOption), "other");
    EXPECT_EQ(Form().EntryText(Fwd::FlagBit), "disable");
    EXPECT_EQ(Form().EntryText(Fwd::ProtocolIdOption), "disable");
    // The row status opens as active, which Add refuses. This is why Fill always chooses
    // createAndGo.
    EXPECT_EQ(Form().EntryText(Fwd::RowStatus), "active");
}

// What each protocol and option leaves in the write.
TEST_F(IPMask, AddWritesTheFieldsOfTheProtocolAndItsOptionsOnly) {
    // These columns are written in every case that keeps the default state dst-src-ip-addr: the
    // VLAN use, state 4, both address masks and DSCP disabled.
    const std::vector<ColumnValue> common = {{2, "INTEGER 1"},
                                             {3, "INTEGER 4"},
                                             {4, "IPADDRESS 255.255.255.0"},
                                             {5, "IPADDRESS 255.255.0.0"},
                                             {6, "INTEGER 2"}};
    // Puts the case's cells between the common ones and the closing row status, column 19 as
    // createAndGo, which matches the order the dialog writes in.
    const auto with = [&common](std::vector<ColumnValue> cells) {
        std::vector<ColumnValue> all = common;
        all.insert(all.end(), cells.begin(), cells.end());
        all.push_back({19, "INTEGER 4"});
        return all;
    };
    const struct {
        const char* name;
        Choices choices;
        std::vector<ColumnValue> cells;
    } cases[] = {
        // tcp with its option on the destination port: that mask, not the source one, the UDP option or the protocol
        // ID.
        {"tcp dst-addr",
         {.protocol = "tcp", .tcp = "dst-addr"},
         with({{7, "INTEGER 4"}, {10, "INTEGER 2"}, {13, "STRING 00ff"}, {14, "INTEGER 2"}})},
        {"tcp dst-src-addr with flags",
         {.protocol = "tcp", .tcp = "dst-src-addr", .flagBit = "enable"},
         with({{7, "INTEGER 4"},
               {10, "INTEGER 4"},
               {12, "STRING ff00"},
               {13, "STRING 00ff"},
               {14, "INTEGER 1"},
               {15, "INTEGER 18"}})},
        {"tcp other", {.protocol = "tcp"}, with({{7, "INTEGER 4"}, {14, "INTEGER 2"}})},
        {"udp src-addr",
         {.protocol = "udp", .udp = "src-addr"},
         with({{7, "INTEGER 5"}, {11, "INTEGER 3"}, {12, "STRING ff00"}})},
        {"none", {.protocol = "none", .tcp = "dst-addr", .flagBit = "enable", .protocolIdOption = "enable"}, with({})},
        {"icmp", {.protocol = "icmp", .udp = "dst-src-addr"}, with({{7, "INTEGER 2"}})},
        {"igmp", {.protocol = "igmp"}, with({{7, "INTEGER 3"}})},
        // The protocol ID's two hex digits are written as the number they denote.
        {"protocolId",
         {.protocol = "protocolId", .tcp = "dst-addr", .protocolIdOption = "enable", .protocolId = "1F"},
         with({{7, "INTEGER 6"}, {10, "INTEGER 2"}, {16, "INTEGER 1"}, {17, "INTEGER 31"}})},
    };
    // Each case deletes mask 9 again, as destroy in column 19. Otherwise the next Add would be
    // refused as a duplicate. The journal is cleared after each write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill("9", c.choices);
        Click(Form().AddButton);
        EXPECT_EQ(Written(), Writes{Row9(c.cells)});
        switch_.ClearJournal();
        ClickRow({"9"});
        Click(Form().DeleteButton);
        EXPECT_EQ(Written(), Writes{Row9({{19, "INTEGER 6"}})});
        switch_.ClearJournal();
    }
}

TEST_F(IPMask, AddWritesTheAddressMasksOfTheStateOnlyAndNoEmptyOne) {
    const struct {
        Choices choices;
        std::vector<ColumnValue> cells;
    } cases[] = {
        {{.state = "other"}, {{2, "INTEGER 1"}, {6, "INTEGER 2"}, {19, "INTEGER 4"}}},
        {{.state = "dst-ip-addr"},
         {{2, "INTEGER 1"}, {3, "INTEGER 2"}, {5, "IPADDRESS 255.255.0.0"}, {6, "INTEGER 2"}, {19, "INTEGER 4"}}},
        {{.state = "src-ip-addr", .source = ""},
         {{2, "INTEGER 1"}, {3, "INTEGER 3"}, {6, "INTEGER 2"}, {19, "INTEGER 4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices.state);
        Fill("9", c.choices);
        Click(Form().AddButton);
        EXPECT_EQ(Written(), Writes{Row9(c.cells)});
        switch_.ClearJournal();
        ClickRow({"9"});
        Click(Form().DeleteButton);
        switch_.ClearJournal();
    }
}

TEST_F(IPMask, AddRefusesEachBadEntryAndFocusesIt) {
    const QString invalidIp = "Please input a valid ip";
    const struct {
        QString id;
        Choices choices;
        QString refusal;
        QWidget* focus;
    } cases[] = {
        {"", {}, "IP Mask ID must be set.", Form().KeyEdit},
        {"9", {.state = "src-ip-addr", .source = "10.00.0.1"}, invalidIp, Form().EntryEdit(Fwd::SourceMask)},
        {"9", {.state = "dst-ip-addr", .destination = "256.0.0.1"}, invalidIp, Form().EntryEdit(Fwd::DestinationMask)},
        {"9", {.destination = "10.0.0"}, invalidIp, Form().EntryEdit(Fwd::DestinationMask)},
        // The entries are checked before the ID is looked up.
        {"3", {.source = "10.0.0."}, invalidIp, Form().EntryEdit(Fwd::SourceMask)},
        {"9",
         {.protocol = "protocolId", .protocolIdOption = "enable", .protocolId = "6"},
         "Invalid Mask!",
         Form().EntryEdit(Fwd::ProtocolId)},
        {"9",
         {.protocol = "tcp", .tcp = "dst-addr", .destinationPort = "FFF"},
         "Invalid Mask!",
         Form().EntryEdit(Fwd::DestinationPortMask)},
        {"9",
         {.protocol = "udp", .udp = "src-addr", .sourcePort = "GGGG"},
         "Invalid Mask!",
         Form().EntryEdit(Fwd::SourcePortMask)},
        {"9",
         {.protocol = "tcp", .flagBit = "enable", .flagMask = "64"},
         "Please input a valid value",
         Form().EntryEdit(Fwd::FlagMask)},
        {"3", {}, "There is already a record with the same IP Mask ID. Please modified it.", Form().KeyEdit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        Fill(c.id, c.choices);
        ExpectRefusal(Form().AddButton, c.refusal, c.focus);
    }
    // Apart from the row status, these choices are valid, so the refusal below is caused by active
    // alone.
    Fill("9", {});
    ChooseItem(Fwd::RowStatus, "active");
    ExpectRefusal(Form().AddButton, "Row Status must be createAndGo.", Form().RowStatusBox);
    // Masks the choices do not use are not looked at.
    Fill("9", {.state = "other",
               .source = "x",
               .destination = "y",
               .protocol = "udp",
               .flagBit = "enable",
               .flagMask = "99",
               .protocolIdOption = "enable",
               .protocolId = "zz",
               .sourcePort = "?"});
    // State other ignores both address masks and UDP other ignores the port masks. The flags and
    // the protocol ID belong to other protocols, so exactly one write goes through.
    Click(Form().AddButton);
    EXPECT_EQ(Written().size(), 1u);
}

using Cpu = TCPUIPMaskInformationForm;

class CpuIPMask : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TCPUIPMaskInformationForm(nullptr));
    }
    // Also sets the ICMP and IGMP options and the protocol ID mask. It fills the user mask from
    // the protocolId choice.
    void Fill(const QString& id, const Choices& c) {
        Type(Form().KeyEdit, id);
        ChooseItem(Cpu::UseVlan, "enabled");
        ChooseItem(Cpu::State, c.state);
        TypeItem(Cpu::SourceMask, c.source);
        TypeItem(Cpu::DestinationMask, c.destination);
        ChooseItem(Cpu::UseDscp, "disabled");
        ChooseItem(Cpu::Protocol, c.protocol);
        ChooseItem(Cpu::IcmpOption, c.icmp);
        ChooseItem(Cpu::IgmpOption, c.igmp);
        ChooseItem(Cpu::TcpOption, c.tcp);
        ChooseItem(Cpu::UdpOption, c.udp);
        TypeItem(Cpu::SourcePortMask, c.sourcePort);
        TypeItem(Cpu::DestinationPortMask, c.destinationPort);
        ChooseItem(Cpu::FlagBit, c.flagBit);
        TypeItem(Cpu::FlagMask, c.flagMask);
        ChooseItem(Cpu::ProtocolIdOption, c.protocolIdOption);
        TypeItem(Cpu::ProtocolIdMask, c.protocolIdMask);
        TypeItem(Cpu::UserMask, c.protocolId);
        ChooseItem(Cpu::RowStatus, "createAndGo");
    }
    // Builds the expected varbinds for mask ID 3 under the CPU filter table entry. ID 3 is free in
    // this table and is added and deleted again in each case.
    static std::vector<std::string> Row3(const std::vector<ColumnValue>& cells) {
        return Varbinds(".12.9.4.2.1", "3", cells);
    }
};

TEST_F(CpuIPMask, AddWritesTheFieldsOfTheProtocolAndItsOptionsOnly) {
    const std::vector<ColumnValue> common = {{2, "INTEGER 1"},
                                             {3, "INTEGER 4"},
                                             {4, "IPADDRESS 255.255.255.0"},
                                             {5, "IPADDRESS 255.255.0.0"},
                                             {6, "INTEGER 2"}};
    const auto with = [&common](std::vector<ColumnValue> cells) {
        std::vector<ColumnValue> all = common;
        all.insert(all.end(), cells.begin(), cells.end());
        all.push_back({19, "INTEGER 4"});
        return all;
    };
    // The CPU filter writes port masks as the hex of their text, unlike the lowercase text in the
    // forwarding table.
    const std::string ff00 = "STRING " + HexOf("FF00");
    const std::string ff = "STRING " + HexOf("00FF");
    const struct {
        const char* name;
        Choices choices;
        std::vector<ColumnValue> cells;
    } cases[] = {
        {"icmp type-code",
         {.protocol = "icmp", .icmp = "type-code", .igmp = "enable"},
         with({{7, "INTEGER 2"}, {8, "INTEGER 4"}})},
        {"icmp none", {.protocol = "icmp"}, with({{7, "INTEGER 2"}})},
        {"igmp", {.protocol = "igmp", .icmp = "code", .igmp = "enable"}, with({{7, "INTEGER 3"}, {9, "INTEGER 1"}})},
        {"tcp src-addr with flags",
         {.protocol = "tcp", .tcp = "src-addr", .flagBit = "enable"},
         with({{7, "INTEGER 4"}, {10, "INTEGER 3"}, {12, ff00}, {14, "INTEGER 1"}, {15, "INTEGER 18"}})},
        {"tcp other", {.protocol = "tcp"}, with({{7, "INTEGER 4"}, {14, "INTEGER 2"}})},
        {"udp dst-src-addr",
         {.protocol = "udp", .udp = "dst-src-addr"},
         with({{7, "INTEGER 5"}, {11, "INTEGER 4"}, {12, ff00}, {13, ff}})},
        {"protocolId enabled",
         {.protocol = "protocolId", .tcp = "dst-addr", .protocolIdOption = "enable", .protocolId = "0000FFFF"},
         with(
             {{7, "INTEGER 6"}, {16, "INTEGER 1"}, {17, "STRING " + HexOf("6")}, {18, "STRING " + HexOf("0000FFFF")}})},
        {"protocolId disabled",
         {.protocol = "protocolId", .protocolId = "0000FFFF"},
         with({{7, "INTEGER 6"}, {16, "INTEGER 2"}, {17, "STRING " + HexOf("6")}})},
        {"none", {.protocol = "none", .tcp = "dst-addr", .protocolIdOption = "enable", .icmp = "type"}, with({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill("3", c.choices);
        Click(Form().AddButton);
        EXPECT_EQ(Written(), Writes{Row3(c.cells)});
        switch_.ClearJournal();
        ClickRow({"3"});
        Click(Form().DeleteButton);
        EXPECT_EQ(Written(), Writes{Row3({{19, "INTEGER 6"}})});
        switch_.ClearJournal();
    }
}

TEST_F(CpuIPMask, AddRefusesTheMasksOfItsOwnColumns) {
    const struct {
        Choices choices;
        QString refusal;
        QWidget* focus;
    } cases[] = {
        {{.protocol = "protocolId", .protocolIdOption = "enable", .protocolId = "0000FFF"},
         "Invalid Mask!",
         Form().EntryEdit(Cpu::UserMask)},
        {{.protocol = "protocolId", .protocolIdMask = "256"},
         "Please input a valid value",
         Form().EntryEdit(Cpu::ProtocolIdMask)},
        {{.protocol = "tcp", .tcp = "dst-addr", .destinationPort = "FFFFF"},
         "Invalid Mask!",
         Form().EntryEdit(Cpu::DestinationPortMask)},
        {{.source = "1.2.3.4.5"}, "Please input a valid ip", Form().EntryEdit(Cpu::SourceMask)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        Fill("3", c.choices);
        ExpectRefusal(Form().AddButton, c.refusal, c.focus);
    }
}

}  // namespace

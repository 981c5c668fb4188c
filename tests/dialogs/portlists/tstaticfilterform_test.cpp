/*
 * Tests the static unicast and multicast filter dialogs with one parameterized suite, plus one
 * fixture for each kind. A Twin holds the factory, the Q-BRIDGE static table entry OID, the ports
 * and status columns, and the first listed row's keys. It also holds the text that refuses any
 * status other than permanent. Entries are indexed by VLAN, the six MAC octets in decimal and the
 * receive port. Tests build cell OIDs from these and check the journal after WaitIdle, since
 * writes complete in the background.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <ostream>

#include "dialogtest.h"
#include "listview.h"
#include "messageboxrecorder.h"
#include "ovsnmprequest2edits.h"
#include "tmulticastfilterinformationform.h"
#include "tportpage.h"
#include "tunicastfilterinformationform.h"

namespace {

// The twins, each with what tells it apart.
struct Twin {
    const char* name;
    std::function<TStaticFilterForm*()> create;
    std::string entry;
    int portsColumn;
    int statusColumn;
    QStringList listed;  // the first entry's keys
    QString notPermanent;
};

const Twin kTwins[] = {
    {"Multicast",
     [] { return new TMulticastFilterInformationForm(nullptr); },
     "1.3.6.1.2.1.17.7.1.3.2.1",
     3,
     5,
     {"1", "01005E0000FB", "0"},
     "Status should be set to permanent"},
    {"Unicast",
     [] { return new TUnicastFilterInformationForm(nullptr); },
     "1.3.6.1.2.1.17.7.1.3.1.1",
     3,
     4,
     {"1", "001122334455", "0"},
     "Status Should be permanent"},
};

void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.name; }

class StaticFilter : public DialogTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(GetParam().create());
    }
    bool IsMulticast() const { return GetParam().name == std::string("Multicast"); }
    // A column of the entry of VLAN 10 for the MAC address 02-00-00-00-00-07 on any port.
    std::string NewCell(int column) const {
        // VLAN 10, MAC 02-00-00-00-00-07 as 2.0.0.0.0.7, and receive port 0.
        return GetParam().entry + "." + std::to_string(column) + ".10.2.0.0.0.0.7.0";
    }
    std::string ListedCell(int column) const {
        // The first listed row of each kind. It is VLAN 1 with either 01-00-5E-00-00-FB
        // (1.0.94.0.0.251) or 00-11-22-33-44-55 (0.17.34.51.68.85), and receive port 0.
        const std::string index = IsMulticast() ? "1.1.0.94.0.0.251.0" : "1.0.17.34.51.68.85.0";
        return GetParam().entry + "." + std::to_string(column) + "." + index;
    }
    void Fill(const QString& vlan, const QString& mac, const std::vector<int>& ports) {
        Type(form_->VlanIdEdit, vlan);
        Type(form_->MacEdit, mac);
        Tick(form_->PortPage, ports);
    }

    TStaticFilterForm* form_ = nullptr;
};

TEST_P(StaticFilter, OpensWithTheEntriesKeyedByVlanAddressAndReceivePort) {
    ASSERT_EQ(form_->ListView1->RowCount(), 2);
    QStringList first;
    // Collects the first row's VLAN, address and receive port cells.
    for (int column = 0; column < 3; ++column) first << Column(form_->ListView1, column).first();
    EXPECT_EQ(first, GetParam().listed);
    EXPECT_EQ(Column(form_->ListView1, 4), (QStringList{"permanent", "permanent"}));
    EXPECT_EQ(form_->StatusComboBox->currentText(), "permanent");
    EXPECT_EQ(form_->EditButton->isVisible(), IsMulticast()) << "only multicast entries change their ports";
    EXPECT_TRUE(form_->Memo1->toPlainText().startsWith("Get: Ok"));
}

TEST_P(StaticFilter, AddWritesThePortsAndPermanentAtTheVlanAndAddress) {
    Fill("10", "020000000007", {3});
    Click(form_->AddButton);
    WaitIdle();
    // Port 3 is 0x20 in byte 0, and permanent is written as 3.
    const Writes expected = {{Vb(NewCell(GetParam().portsColumn), "STRING 2000000000000000"),
                              Vb(NewCell(GetParam().statusColumn), "INTEGER 3")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 1).count("020000000007"), 1);
    EXPECT_EQ(form_->VlanIdEdit->text(), "");
    EXPECT_TRUE(form_->VlanIdEdit->isEnabled());
}

TEST_P(StaticFilter, AnEntryWithoutPortsIsWritten) {
    Fill("10", "020000000007", {});
    Click(form_->AddButton);
    WaitIdle();
    ASSERT_EQ(Written().size(), 1u);
    // With no port ticked the ports column is still sent, as eight zero bytes.
    EXPECT_EQ(Written()[0][0], Vb(NewCell(GetParam().portsColumn), "STRING 0000000000000000"));
}

TEST_P(StaticFilter, AddRefusesWhatWouldGoAmissAndWritesNothing) {
    struct Case {
        QString vlan, mac;
        std::vector<int> ports;
        QString status;
        QString refusal;
        bool unicastOnly;
    };
    // The rows cover a missing VID, a missing MAC, a MAC of five octets, and one with a non-hex
    // digit. They also cover two ports, which only unicast refuses, and status invalid.
    const Case cases[] = {
        {"", "020000000007", {3}, "permanent", "Please input VID and MAC Address!", false},
        {"10", "", {3}, "permanent", "Please input VID and MAC Address!", false},
        {"10", "0200000000", {3}, "permanent", "Invalid MAC Address", false},
        {"10", "02000000000G", {3}, "permanent", "Invalid MAC Address", false},
        {"10", "020000000007", {3, 4}, "permanent", "Allow To Go To Port just for one Port.", true},
        {"10", "020000000007", {3}, "invalid", GetParam().notPermanent, false},
    };
    for (const Case& c : cases) {
        // Multicast accepts several ports, so that case runs only for unicast.
        if (c.unicastOnly && IsMulticast()) continue;
        SCOPED_TRACE(c.refusal.toStdString());
        Fill(c.vlan, c.mac, c.ports);
        Choose(form_->StatusComboBox, c.status);
        ExpectRefusal(form_->AddButton, c.refusal);
    }
    // Two ports are fine where an address may go to several.
    if (IsMulticast()) {
        // Multicast takes ports 3 and 4 in one write.
        Fill("10", "020000000007", {3, 4});
        Choose(form_->StatusComboBox, "permanent");
        Click(form_->AddButton);
        WaitIdle();
        EXPECT_EQ(Written().size(), 1u);
    }
}

TEST_P(StaticFilter, AChosenEntryKeepsItsKeysAndStateAndDeleteWritesInvalid) {
    ClickRow(form_->ListView1, GetParam().listed);
    EXPECT_FALSE(form_->VlanIdEdit->isEnabled());
    EXPECT_FALSE(form_->MacEdit->isEnabled());
    EXPECT_FALSE(form_->StatusComboBox->isEnabled());
    // A chosen entry's receive port is shown on a label, not in an edit.
    EXPECT_EQ(form_->ReceivePortLabel->text(), "0");
    Click(form_->DeleteButton);
    WaitIdle();
    // Delete writes status 2, the value "invalid" takes. Multicast also sends the entry's ports,
    // 0xf0 for ports 1 to 4.
    const std::string status = Vb(ListedCell(GetParam().statusColumn), "INTEGER 2");
    // The unicast delete leaves the ports out.
    const Writes expected = IsMulticast()
                                ? Writes{{Vb(ListedCell(GetParam().portsColumn), "STRING f000000000000000"), status}}
                                : Writes{{status}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(form_->ListView1->RowCount(), 1);
    // After the delete the form has no selection again, with the status combo enabled and left at
    // invalid.
    EXPECT_TRUE(form_->StatusComboBox->isEnabled());
    EXPECT_EQ(form_->StatusComboBox->currentText(), "invalid");
}

TEST_P(StaticFilter, NoWriteStartsWhileAReadRuns) {
    // The delayed answers keep the Refresh read running when Add is clicked.
    switch_.SetDelay(300);
    Click(form_->GetButton);
    Fill("10", "020000000007", {3});
    MessageBoxRecorder boxes;
    Click(form_->AddButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Get data not complete");
    WaitIdle();
    // The refused Add sends nothing, even after the read has ended.
    EXPECT_TRUE(Written().empty());
}

TEST_P(StaticFilter, ASilentSwitchIsToldInTheMemoAndTheDialogStaysUsable) {
    SilenceSwitch();
    Fill("10", "020000000007", {3});
    Click(form_->AddButton);
    WaitIdle();
    EXPECT_TRUE(form_->Memo1->toPlainText().contains("SNMP request timed out"))
        << form_->Memo1->toPlainText().toStdString();
    Click(form_->GetButton);
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

INSTANTIATE_TEST_SUITE_P(Twins, StaticFilter, ::testing::ValuesIn(kTwins),
                         [](const auto& info) { return std::string(info.param.name); });

class MulticastFilter : public DialogTest {};

TEST_F(MulticastFilter, SetWritesTheChosenEntrysPortsAndState) {
    auto& form = Open<TMulticastFilterInformationForm>();
    ClickRow(form.ListView1, {"10", "01005E010203", "0"});
    Tick(form.PortPage, {25, 26, 27});
    Click(form.EditButton);
    WaitIdle();
    // The index is VLAN 10, 01-00-5E-01-02-03 as 1.0.94.1.2.3, and receive port 0. Ports 25 to 27
    // are 0xe0 in byte 3, and status stays permanent (3).
    const Writes expected = {{Vb("1.3.6.1.2.1.17.7.1.3.2.1.3.10.1.0.94.1.2.3.0", "STRING 000000e000000000"),
                              Vb("1.3.6.1.2.1.17.7.1.3.2.1.5.10.1.0.94.1.2.3.0", "INTEGER 3")}};
    EXPECT_EQ(Written(), expected);
}

class UnicastFilter : public DialogTest {};

TEST_F(UnicastFilter, DeleteWithoutAChosenEntryIsAWarning) {
    auto& form = Open<TUnicastFilterInformationForm>();
    MessageBoxRecorder boxes;
    // Calls the click handler directly while no entry is chosen.
    form.DeleteButtonClick();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please select which entry you want to delete.");
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageBox::Icon::Warning);
    EXPECT_TRUE(Written().empty());
}

}  // namespace

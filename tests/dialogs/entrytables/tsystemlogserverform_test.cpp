/*
 * Tests the syslog server table dialog, which adds, sets and deletes server hosts straight from
 * entry fields under the list. The port check accepts only 514 or 6000 to 65535 and is applied by
 * both Add and Set. Add also refuses a missing or existing index and a missing or invalid address.
 * After each write the table is read again and the entries are emptied. Two tests make the switch
 * silent to show a timeout and a close during a pending read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "listview.h"
#include "ovsnmprequest2edits.h"
#include "tabledialogtest.h"
#include "tsystemlogserverform.h"

namespace {

using Item = TSystemLogServerForm::Item;

constexpr const char* kHosts = ".12.12.2.1.1";
constexpr const char* kBadPort = "The range of Server UDP Port for syslog is 514 or 6000-65535.";

class SystemLogServer : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TSystemLogServerForm(nullptr));
    }
    // A new host with every field filled but those the test changes.
    void TypeHost(const QString& index, const QString& ip, const QString& port) const {
        Type(Form().KeyEdit, index);
        TypeItem(Item::ServerIp, ip);
        ChooseItem(Item::Facility, "local2");
        ChooseItem(Item::Severity, "warning");
        TypeItem(Item::UdpPort, port);
        ChooseItem(Item::State, "enabled");
    }
};

TEST(SyslogPort, Is514Or6000To65535) {
    const struct {
        const char* port;
        bool accepted;
    } cases[] = {{"514", true},   {"6000", true},   {"65535", true}, {"515", false}, {"513", false},
                 {"5999", false}, {"65536", false}, {"0", false},    {"abc", false}, {"-514", false}};
    for (const auto& c : cases) EXPECT_EQ(TSystemLogServerForm::IsSyslogPort(c.port), c.accepted) << c.port;
}

TEST_F(SystemLogServer, OpensWithTheHostsReadAndNothingSelected) {
    EXPECT_EQ(Column(0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(1), (QStringList{"10.90.90.1", "10.90.90.2"}));
    EXPECT_EQ(Column(2), (QStringList{"local0", "local7"}));
    EXPECT_EQ(Column(4), (QStringList{"514", "6000"}));
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_EQ(Form().EditButton->text(), "Set");
    EXPECT_TRUE(Form().AddButton->isEnabled());
    EXPECT_FALSE(Form().EditButton->isEnabled());
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
}

TEST_F(SystemLogServer, AddRefusesWithoutWriting) {
    const struct {
        QString index, ip, port, refusal;
        int focus;
    } cases[] = {
        {"", "10.90.90.3", "514", "Server Index must be set", Item::ServerIndex},
        {"2", "10.90.90.3", "514", "This Index has already existed. Please Change Server Index.", Item::ServerIndex},
        {"3", "", "514", "Server IP Address must be set", Item::ServerIp},
        {"3", "10.90.90", "514", "Please input a valid ip", Item::ServerIp},
        {"3", "10.90.90.3", "515", kBadPort, Item::UdpPort},
        {"3", "10.90.90.3", "5999", kBadPort, Item::UdpPort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString() + " " + c.port.toStdString());
        TypeHost(c.index, c.ip, c.port);
        ExpectRefusal(Form().AddButton, c.refusal, Form().EntryControl(c.focus));
    }
    // No refused Add added a row.
    EXPECT_EQ(Rows(), 2);
}

TEST_F(SystemLogServer, AddWritesTheHostWithCreateAndGoAndLeavesEmptyFieldsOut) {
    TypeHost("3", "10.90.90.3", "6000");
    // With severity emptied, column 4 is left out of the write.
    ChooseItem(Item::Severity, "");
    Run(Form().AddButton);
    const Writes expected = {Varbinds(
        kHosts, "3",
        {{2, "IPADDRESS 10.90.90.3"}, {3, "INTEGER 2"}, {5, "INTEGER 6000"}, {6, "INTEGER 3"}, {7, "INTEGER 4"}})};
    // Facility local2 is sent as 2 in column 3, and column 7 carries 4 (createAndGo).
    EXPECT_EQ(Written(), expected);
    // Read again once written; the entries are empty for the next host.
    EXPECT_EQ(Column(0), (QStringList{"1", "2", "3"}));
    // The severity that was not written reads back as all.
    EXPECT_EQ(Column(3).last(), "all");
    EXPECT_TRUE(Form().KeyEdit->text().isEmpty());
    EXPECT_TRUE(Form().EntryEdit(Item::ServerIp)->text().isEmpty());
}

TEST_F(SystemLogServer, AddTakesTheStandardPort) {
    TypeHost("4", "10.90.90.4", "514");
    Run(Form().AddButton);
    ASSERT_EQ(Written().size(), 1U);
    EXPECT_EQ(Column(4).last(), "514");
}

TEST_F(SystemLogServer, SetWritesTheSelectedHostAndChecksItsPort) {
    ClickRow({"2"});
    EXPECT_FALSE(Form().KeyEdit->isEnabled());
    EXPECT_FALSE(Form().AddButton->isEnabled());
    EXPECT_EQ(Form().EntryEdit(Item::ServerIp)->text(), "10.90.90.2");
    TypeItem(Item::UdpPort, "7000");
    TypeItem(Item::ServerIp, "10.90.90.20");
    Run(Form().EditButton);
    // Set writes columns 2 to 7 of the selected row, local7 as 7, with 1 (active) in column 7.
    const Writes expected = {Varbinds(kHosts, "2",
                                      {{2, "IPADDRESS 10.90.90.20"},
                                       {3, "INTEGER 7"},
                                       {4, "INTEGER 2"},
                                       {5, "INTEGER 7000"},
                                       {6, "INTEGER 2"},
                                       {7, "INTEGER 1"}})};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(4), (QStringList{"514", "7000"}));

    // Clearing the journal keeps this write out of the check that follows; Set applies the same
    // port check as Add.
    switch_.ClearJournal();
    ClickRow({"1"});
    TypeItem(Item::UdpPort, "1000");
    ExpectRefusal(Form().EditButton, kBadPort, Form().EntryEdit(Item::UdpPort));
}

TEST_F(SystemLogServer, DeleteWritesDestroyAloneAtTheSelectedHost) {
    ClickRow({"1"});
    Run(Form().DeleteButton);
    // Only column 7 goes out, with 6 (destroy).
    const Writes expected = {{Integer(kHosts, 7, "1", 6)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(0), (QStringList{"2"}));
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
}

TEST_F(SystemLogServer, ASilentSwitchIsToldInTheStatusAndTheDialogStaysUsable) {
    switch_.SetSilent(true);
    Click(Form().GetButton);
    // While the read is pending the binding is Busy, yet the Get button stays enabled.
    EXPECT_TRUE(Form().Binding->Busy);
    EXPECT_TRUE(Form().GetButton->isEnabled());
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Status().contains("timed out")) << Status().toStdString();
    // The timed-out read leaves the list empty; the next read, with the switch answering, fills it
    // again.
    EXPECT_EQ(Rows(), 0);
    switch_.SetSilent(false);
    Run(Form().GetButton);
    EXPECT_EQ(Rows(), 2);
}

TEST_F(SystemLogServer, ClosingDuringASilentReadEndsIt) {
    switch_.SetSilent(true);
    Click(Form().GetButton);
    ASSERT_TRUE(Form().Binding->Busy);
    // Closing while the read is pending closes the form and releases the bindings it owned.
    Form().close();
    EXPECT_TRUE(Form().IsClosed());
    EXPECT_TRUE(Form().OwnedBindings().empty());
}

}  // namespace

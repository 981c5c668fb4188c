/*
 * Tests the DHCP relay table dialog against the test switch: it lists each interface's servers,
 * adds one through a separate entry dialog, and deletes the selected one. Rows are indexed by the
 * interface name as length and characters followed by the server address. Both writes go to column
 * 3, with the RowStatus values 4 (createAndGo) to add and 6 (destroy) to delete. Refusals come
 * from the entry dialog, which then stays open and writes nothing.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "tabledialogtest.h"
#include "tbootctrltableform.h"
#include "tnewbootpctrlform.h"

namespace {

constexpr const char* kServers = ".12.42.3.1.1";
// "System" as index arcs: its length, then its characters.
constexpr const char* kSystem = "6.83.121.115.116.101.109";
// The interface "ip2" in the same length-and-characters form.
constexpr const char* kIp2 = "3.105.112.50";

class DhcpRelay : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TBOOTCtrlTableForm(nullptr));
    }
    TBOOTCtrlTableForm& Relay() const { return static_cast<TBOOTCtrlTableForm&>(Form()); }
    TNewBootpCtrlForm* Entry() const { return Relay().NewBootpCtrl; }
    // Opens the entry dialog with Add, types the server and presses Set in
    // it; what the dialog showed meanwhile is kept.
    void AddServer(const QString& interfaceName, const QString& ip) {
        // The action is armed before the Add click that opens the entry dialog, and it runs while
        // that dialog is shown.
        WhileOpen(Entry(), [=, this] {
            caption_ = Entry()->windowTitle();
            // True only if the dialog cleared both fields when it opened, whatever was left in
            // them.
            emptied_ = Entry()->InterfaceEdit->text().isEmpty() && Entry()->ServerIpEdit->text().isEmpty();
            Type(Entry()->InterfaceEdit, interfaceName);
            Type(Entry()->ServerIpEdit, ip);
            Click(Entry()->SetButton);
            // Still visible after Set means the dialog refused the entry.
            stayedOpen_ = Entry()->isVisible();
        });
        Click(Form().AddButton);
    }

    QString caption_;
    bool emptied_ = false;
    bool stayedOpen_ = false;
};

TEST_F(DhcpRelay, OpensWithTheServersOfEachInterface) {
    EXPECT_EQ(Column(0), (QStringList{"ip2", "System", "System", "System", "System"}));
    EXPECT_EQ(Column(1), (QStringList{"10.2.2.2", "10.1.1.1", "10.1.1.2", "10.1.1.3", "10.1.1.4"}));
    EXPECT_TRUE(LastStatus().startsWith("Get: Ok")) << Memo().toStdString();
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
}

TEST_F(DhcpRelay, AddWritesTheNewServerThroughTheEntryDialog) {
    // Text left from before must be gone when the dialog opens.
    Entry()->InterfaceEdit->setText("left over");
    AddServer("ip2", "10.2.2.3");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(caption_, "New DHCP Ctrl: 127.0.0.1");
    EXPECT_TRUE(emptied_);
    EXPECT_FALSE(stayedOpen_);
    const Writes expected = {{Integer(kServers, 3, std::string(kIp2) + ".10.2.2.3", 4)}};
    EXPECT_EQ(Written(), expected);
    // After the reread the new server follows ip2's existing one, ahead of the System rows.
    EXPECT_EQ(Column(1).mid(0, 2), (QStringList{"10.2.2.2", "10.2.2.3"}));
    EXPECT_TRUE(LastStatus().startsWith("Get: Ok")) << Memo().toStdString();
}

TEST_F(DhcpRelay, TheEntryDialogRefusesWithoutWriting) {
    const struct {
        QString interfaceName, ip;
        QStringList boxes;
    } cases[] = {
        {"", "10.2.2.3", {"Interface Name is needed."}},
        {"ip2", "10.2.2", {"Please input a valid ip", "Please input a valid IP address."}},
        {"ip2", "", {"Please input a valid ip", "Please input a valid IP address."}},
        // A fifth server for one interface.
        {"System", "10.1.1.5", {"One interface can support four bootp servers at most."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes.join(" / ").toStdString());
        MessageBoxRecorder boxes;
        AddServer(c.interfaceName, c.ip);
        QStringList texts;
        for (const MessageBox::Request& box : boxes.Boxes()) texts << box.text;
        EXPECT_EQ(texts, c.boxes);
        EXPECT_TRUE(stayedOpen_);
        EXPECT_TRUE(Written().empty());
    }
}

TEST_F(DhcpRelay, TheFourServersWarningIsAWarning) {
    MessageBoxRecorder boxes;
    AddServer("System", "10.1.1.5");
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageBox::Icon::Warning);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
}

TEST_F(DhcpRelay, DeleteWritesDestroyAtTheSelectedServer) {
    ClickRow({"System", "10.1.1.2"});
    // Add is disabled while a row is selected.
    EXPECT_FALSE(Form().AddButton->isEnabled());
    Run(Form().DeleteButton);
    const Writes expected = {{Integer(kServers, 3, std::string(kSystem) + ".10.1.1.2", 6)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(1), (QStringList{"10.2.2.2", "10.1.1.1", "10.1.1.3", "10.1.1.4"}));
}

TEST_F(DhcpRelay, AFailedWriteGoesToTheMemo) {
    // The switch answers error 5 to any write under this table, so the write is still made once
    // but its status is not Ok.
    switch_.SetErrorFor(Vendor(kServers), 5);
    AddServer("ip2", "10.2.2.9");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Written().size(), 1U);
    EXPECT_TRUE(LastStatus().startsWith("Set: ")) << Memo().toStdString();
    EXPECT_FALSE(LastStatus().startsWith("Set: Ok")) << Memo().toStdString();
}

}  // namespace

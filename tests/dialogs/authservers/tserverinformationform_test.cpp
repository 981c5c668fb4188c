/*
 * Exercises the server information form, whose rows are keyed by server address and protocol. One
 * set of entry controls serves Add, Edit and Delete. Which of the key and retry edits are enabled
 * follows the chosen protocol, and selecting a row loads its settings and locks its key controls
 * until Get clears the selection. Each test fills controls, clicks a button, and compares the
 * batches sent to the simulated switch with the expected writes, using Cell to build each instance
 * from the column and the address-plus-protocol index.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "listview.h"
#include "statusbar.h"
#include "tserverinformationform.h"

namespace {

// Column c of the server at address and protocol ("10.1.1.3.4").
std::string Cell(int column, const std::string& index) { return ".12.5.10.1." + std::to_string(column) + "." + index; }

class ServerInformation : public DialogTest {
protected:
    using Item = TServerInformationForm::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TServerInformationForm(nullptr));
    }
    QLineEdit* Edit(Item item) const { return form_->EntryEdit(item); }
    QComboBox* Combo(Item item) const { return form_->EntryCombo(item); }
    // Disabled edits are skipped, so a protocol without a key or a retry count leaves those values
    // out rather than failing to type.
    void Fill(const QString& port, const QString& key, const QString& timeout, const QString& retries) {
        for (const auto& [item, text] : {std::pair{Item::PortItem, port}, std::pair{Item::KeyItem, key},
                                         std::pair{Item::TimeoutItem, timeout}, std::pair{Item::RetryItem, retries}})
            if (Edit(item)->isEnabled()) Type(Edit(item), text);
    }

    TServerInformationForm* form_ = nullptr;
};

TEST_F(ServerInformation, ListsTheServersAndTheKeyAndRetriesFollowTheProtocol) {
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"10.1.1.1", "10.1.1.2", "10.1.1.3"}));
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"tacacs", "tacacs-plus", "radius"}));
    EXPECT_EQ(form_->CountLabel->text(), "3");
    // Neither the protocol nor the row status is chosen when the form opens.
    EXPECT_EQ(form_->ProtocolComboBox->currentIndex(), -1);
    EXPECT_EQ(form_->RowStatusBox->currentIndex(), -1);

    const struct {
        const char* protocol;
        bool key;
        bool retries;
    } cases[] = {
        {"tacacs", false, true}, {"xtacacs", false, true}, {"tacacs-plus", true, false}, {"radius", true, true}};
    // Each pass first picks radius and fills the key and retries, so switching to the case's
    // protocol shows whether a disabled edit is also emptied.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        Choose(form_->ProtocolComboBox, "radius");
        Type(Edit(Item::KeyItem), "secret");
        Type(Edit(Item::RetryItem), "3");
        Choose(form_->ProtocolComboBox, QString::fromLatin1(c.protocol));
        EXPECT_EQ(Edit(Item::KeyItem)->isEnabled(), c.key);
        EXPECT_EQ(Edit(Item::RetryItem)->isEnabled(), c.retries);
        EXPECT_EQ(Edit(Item::KeyItem)->text().isEmpty(), !c.key);
        EXPECT_EQ(Edit(Item::RetryItem)->text().isEmpty(), !c.retries);
    }

    // A selected TACACS+ server shows no retry count, and its keys cannot change.
    ClickRow(form_->ListView1, {"10.1.1.2", "tacacs-plus"});
    EXPECT_EQ(Edit(Item::KeyItem)->text(), "plus-key");
    EXPECT_FALSE(Edit(Item::RetryItem)->isEnabled());
    EXPECT_FALSE(form_->AddressEdit->isEnabled());
    EXPECT_FALSE(form_->ProtocolComboBox->isEnabled());
    EXPECT_FALSE(form_->AddButton->isEnabled());
    EXPECT_TRUE(form_->EditButton->isEnabled());
    // Get drops the selection, unlocks the address and protocol, and brings Add back.
    Click(form_->GetButton);
    EXPECT_TRUE(form_->AddressEdit->isEnabled());
    EXPECT_TRUE(Edit(Item::RetryItem)->isEnabled());
    EXPECT_TRUE(form_->AddButton->isEnabled());
}

TEST_F(ServerInformation, AddWritesTheFilledSettingsAndCreatesTheServer) {
    Type(form_->AddressEdit, "10.1.1.9");
    Choose(form_->ProtocolComboBox, "radius");
    Fill("1812", "k9", "", "3");
    Choose(form_->RowStatusBox, "createAndGo");
    Click(form_->AddButton);
    // The row index is the address followed by a protocol number: 4 for radius here, and 1 for
    // tacacs in the delete test.
    const std::string row = "10.1.1.9.4";
    const Writes expected = {
        {Integer(Cell(3, row), 1812), Text(Cell(4, row), "k9"), Integer(Cell(6, row), 3), Integer(Cell(7, row), 4)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 0).size(), 4);
    EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
    // A successful Add empties the address and leaves no protocol chosen.
    EXPECT_EQ(form_->ProtocolComboBox->currentIndex(), -1);
}

TEST_F(ServerInformation, AddRefusesWithoutWriting) {
    const struct {
        const char* address;
        const char* protocol;
        const char* status;
        const char* refusal;
        Item focus;
    } cases[] = {
        {"10.1.1", "radius", "createAndGo", "Please input a valid ip", Item::AddressItem},
        {"10.1.1.9", "", "createAndGo", "Protocol must be set.", Item::ProtocolItem},
        {"10.1.1.1", "tacacs", "createAndGo",
         "Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol.",
         Item::AddressItem},
        {"10.1.1.9", "radius", "active", "Row State must be createAndGo.", Item::StatusItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        Type(form_->AddressEdit, QString::fromLatin1(c.address));
        Choose(form_->ProtocolComboBox, QString::fromLatin1(c.protocol));
        Choose(form_->RowStatusBox, QString::fromLatin1(c.status));
        ExpectRefusal(form_->AddButton, QString::fromLatin1(c.refusal), form_->EntryControl(c.focus));
    }
}

TEST_F(ServerInformation, EditWritesTheFilledSettingsWithoutTheRowStatus) {
    ClickRow(form_->ListView1, {"10.1.1.3", "radius"});
    // Selecting the radius row loads its settings into the edits.
    EXPECT_EQ(Edit(Item::TimeoutItem)->text(), "3");
    Type(Edit(Item::PortItem), "");
    Type(Edit(Item::TimeoutItem), "7");
    Click(form_->EditButton);
    const std::string row = "10.1.1.3.4";
    // The emptied port is left out, but the unchanged key and retries are written with the new
    // timeout, and column 7 is not written.
    const Writes expected = {{Text(Cell(4, row), "rad-key"), Integer(Cell(5, row), 7), Integer(Cell(6, row), 4)}};
    EXPECT_EQ(Written(), expected);
    // Edit clears the selection after writing.
    EXPECT_EQ(form_->ListView1->SelectedIndex(), -1);
}

TEST_F(ServerInformation, EditToDestroyAndDeleteWriteTheRowStatusAlone) {
    ClickRow(form_->ListView1, {"10.1.1.3", "radius"});
    Choose(form_->RowStatusBox, "destroy");
    Click(form_->EditButton);
    ClickRow(form_->ListView1, {"10.1.1.1", "tacacs"});
    Click(form_->DeleteButton);
    // Choosing destroy under Edit and clicking Delete each send one batch holding only column 7
    // set to 6.
    const Writes expected = {{Integer(Cell(7, "10.1.1.3.4"), 6)}, {Integer(Cell(7, "10.1.1.1.1"), 6)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Column(form_->ListView1, 0), (QStringList{"10.1.1.2"}));
    EXPECT_EQ(form_->CountLabel->text(), "1");
}

TEST_F(ServerInformation, AFailedWriteShowsItsMessage) {
    // Makes the switch refuse the timeout column of the radius row with error 10.
    switch_.SetErrorFor(Vendor(Cell(5, "10.1.1.3.4")), 10);
    ClickRow(form_->ListView1, {"10.1.1.3", "radius"});
    Type(Edit(Item::TimeoutItem), "9");
    Click(form_->EditButton);
    EXPECT_EQ(Written().size(), 1u);
    const QString status = form_->StatusBar1->PanelText(0);
    EXPECT_FALSE(status.isEmpty());
    EXPECT_FALSE(status.startsWith("Set: Ok")) << status.toStdString();
    // The selection is cleared even when the write fails.
    EXPECT_EQ(form_->ListView1->SelectedIndex(), -1);
}

}  // namespace

/*
 * Tests the update-files table dialog, which edits existing rows only: Add and Delete are hidden
 * and the edit button is labelled Set. Choosing a row locks the key and fills the entries. Set
 * writes all writable columns of that row in one request, the table is read again, and the entries
 * go back to empty, also when the write fails.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "tabledialogtest.h"
#include "tfrmagentsupportedupdatefiles.h"

namespace {

using Item = TfrmAgentSupportedUpdateFiles::Item;

constexpr const char* kFiles = ".12.1.2.1.1";

class UpdateFiles : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TfrmAgentSupportedUpdateFiles(nullptr));
    }
    // The state with no row chosen: key open, Set disabled, every edit empty and every combo with
    // no item.
    void ExpectNoSelection() const {
        EXPECT_FALSE(Form().EditButton->isEnabled());
        EXPECT_TRUE(Form().KeyEdit->isEnabled());
        for (int item : {Item::FileIndex, Item::Description, Item::Address, Item::File, Item::LocateId,
                         Item::MultipleImageControlId})
            EXPECT_TRUE(Form().EntryEdit(item)->text().isEmpty()) << item;
        for (int item : {Item::TransferType, Item::LoadType, Item::Control, Item::BIncrement})
            EXPECT_EQ(Form().EntryCombo(item)->currentIndex(), -1) << item;
    }
};

TEST_F(UpdateFiles, OpensWithTheFilesAndNothingToAddOrDelete) {
    EXPECT_EQ(Column(1), (QStringList{"Runtime Image", "Configuration", "Log"}));
    EXPECT_FALSE(Form().AddButton->isVisible());
    EXPECT_FALSE(Form().DeleteButton->isVisible());
    EXPECT_EQ(Form().EditButton->text(), "Set");
    ExpectNoSelection();
}

TEST_F(UpdateFiles, SetWritesTheSelectedFileAndEmptiesTheEntries) {
    ClickRow({"2"});
    EXPECT_TRUE(Form().EditButton->isEnabled());
    EXPECT_FALSE(Form().KeyEdit->isEnabled());
    // The entries take the chosen row's values.
    EXPECT_EQ(Form().EntryEdit(Item::File)->text(), "config/tq2400g.cfg");
    TypeItem(Item::Address, "10.90.90.101");
    ChooseItem(Item::LoadType, "upload");
    ChooseItem(Item::Control, "start");
    Run(Form().EditButton);
    // Columns 2 to 10 of row 2 go out together; strings travel as hex, and fields the test left
    // alone carry the row's read values.
    const Writes expected = {Varbinds(kFiles, "2",
                                      {{2, "STRING " + HexOf("Configuration")},
                                       {3, "IPADDRESS 10.90.90.101"},
                                       {4, "INTEGER 2"},
                                       {5, "STRING " + HexOf("config/tq2400g.cfg")},
                                       {6, "INTEGER 1"},
                                       {7, "INTEGER 2"},
                                       {8, "INTEGER 3"},
                                       {9, "INTEGER 2"},
                                       {10, "INTEGER 1"}})};
    EXPECT_EQ(Written(), expected);
    // The reread shows the new address for row 2 only.
    EXPECT_EQ(Column(2), (QStringList{"10.90.90.100", "10.90.90.101", "0.0.0.0"}));
    ExpectNoSelection();
}

TEST_F(UpdateFiles, SetRefusesAnAddressThatIsNone) {
    ClickRow({"1"});
    TypeItem(Item::Address, "10.90.256.1");
    // An octet of 256 is refused, and focus goes to the address.
    ExpectRefusal(Form().EditButton, "Please input a valid ip", Form().EntryEdit(Item::Address));
}

TEST_F(UpdateFiles, AFailedWriteIsShownAndTheEntriesEmptied) {
    switch_.SetErrorFor(Vendor(kFiles), 5);
    ClickRow({"3"});
    Run(Form().EditButton);
    EXPECT_EQ(Written().size(), 1U);
    EXPECT_TRUE(Status().startsWith("Set: ")) << Status().toStdString();
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    ExpectNoSelection();
}

}  // namespace

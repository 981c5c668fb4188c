/*
 * Tests the MLD snooping group form, which only lists groups and has its Add and Delete hidden.
 * Checked reads ports 1 to 28 of one port page straight from its check boxes. Selecting a group
 * fills the entry edits and that group's port maps, and clicking where no row lies clears both.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "listview.h"
#include "tabledialogtest.h"
#include "tmld_snoopinggroupform.h"
#include "tportpage.h"
#include "tportuitform.h"

namespace {

using Item = TMLD_SnoopingGroupForm::Item;

// Group and source keys as the list shows them: 32 hex digits with no separators.
constexpr const char* kGroupFf1e1 = "FF1E0000000000000000000000000001";
constexpr const char* kSourceFe80 = "FE80000000000000021122FFFE334455";

class MldGroups : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TMLD_SnoopingGroupForm(nullptr));
    }
    QStringList Checked(int page) const {
        QStringList ports;
        for (int n = 1; n <= 28; ++n)
            if (Form().PortPages.at(page)->PortPanel->PortBoxes.at(n - 1)->isChecked()) ports << QString::number(n);
        return ports;
    }
};

TEST_F(MldGroups, ListsTheGroupsReadOnly) {
    EXPECT_EQ(Column(0), (QStringList{"10", "20"}));
    EXPECT_EQ(Column(1).first(), kGroupFf1e1);
    EXPECT_EQ(Column(2).first(), kSourceFe80);
    EXPECT_EQ(Form().CountLabel->text(), "2");
    EXPECT_FALSE(Form().AddButton->isVisible());
    EXPECT_FALSE(Form().DeleteButton->isVisible());
    for (TPortPage* page : Form().PortPages) EXPECT_FALSE(page->isEnabled());
}

TEST_F(MldGroups, SelectingAGroupShowsItsPortMapsAndNothingSelectedEmptiesThem) {
    ClickRow({"10"});
    EXPECT_EQ(Form().EntryEdit(Item::GroupAddress)->text(), kGroupFf1e1);
    EXPECT_EQ(Form().EntryEdit(Item::SourceAddress)->text(), kSourceFe80);
    EXPECT_EQ(Checked(0), (QStringList{"1", "2"}));
    EXPECT_TRUE(Checked(1).isEmpty());
    ClickRow({"20"});
    EXPECT_TRUE(Checked(0).isEmpty());
    EXPECT_EQ(Checked(1), (QStringList{"9", "10", "11", "12"}));
    ListView* list = Form().ListView1;
    // The click lands 5 pixels above the viewport's bottom, below the two rows, so it selects
    // nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
    ASSERT_EQ(list->SelectedIndex(), -1);
    EXPECT_TRUE(Form().EntryEdit(Item::VlanId)->text().isEmpty());
    EXPECT_TRUE(Form().EntryEdit(Item::GroupAddress)->text().isEmpty());
    EXPECT_TRUE(Checked(1).isEmpty());
}

}  // namespace

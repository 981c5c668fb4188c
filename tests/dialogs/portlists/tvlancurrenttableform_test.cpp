/*
 * Checks the dialog that shows a switch's current VLAN table. The DialogTest fixture opens it
 * fresh for each test against its simulated switch. Tests reach the form's widgets directly, click
 * rows and the Get button, then read back list columns, the ticked ports on each port page, the
 * memo and the journal of writes. The dialog must stay read-only: no add, edit or delete buttons,
 * disabled port panels, and no SET after a refresh.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "listview.h"
#include "ovsnmprequest2edits.h"
#include "tportpage.h"
#include "tportuitform.h"
#include "tvlancurrenttableform.h"

namespace {

class VlanCurrent : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open<TVLanCurrentTableForm>();
    }
    TPortPage* Page(int n) const { return form_->PortPages.at(static_cast<size_t>(n)); }
    // Clicks the row of a VLAN (its time mark first).
    void ClickVlan(const QString& vlan) const {
        // The row is found by the VLAN in column 1 and then clicked by its first two cells,
        // because ClickRow matches its keys against the leading columns in order.
        const int row = static_cast<int>(Column(form_->ListView1, 1).indexOf(vlan));
        ASSERT_GE(row, 0) << vlan.toStdString();
        ClickRow(form_->ListView1, {Column(form_->ListView1, 0).at(row), vlan});
    }

    TVLanCurrentTableForm* form_ = nullptr;
};

TEST_F(VlanCurrent, ShowsTheVlansAsTheyAreAndTheBridgesFiguresReadOnly) {
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"1", "10", "20", "30"}));
    EXPECT_EQ(Column(form_->ListView1, 5), (QStringList{"permanent", "permanent", "permanent", "dynamicGvrp"}));
    EXPECT_EQ(form_->CountLabel->text(), "4");
    QStringList figures;
    for (const QLabel* label : form_->FigureLabels) figures << label->text();
    EXPECT_EQ(figures, (QStringList{"2", "4097", "0", "independent"}));
    EXPECT_FALSE(form_->AddButton->isVisible());
    EXPECT_FALSE(form_->EditButton->isVisible());
    EXPECT_FALSE(form_->DeleteButton->isVisible());
    for (int page = 0; page < 2; ++page) EXPECT_FALSE(Page(page)->PortPanel->isEnabled());
}

TEST_F(VlanCurrent, AChosenVlanShowsItsEgressAndUntaggedPorts) {
    ClickVlan("10");
    // For VLAN 10, page 0 lists ports 1 to 8 and 25 while page 1 lists only 1 to 8, so the two
    // pages show different port lists of the same VLAN.
    EXPECT_EQ(Ticked(Page(0)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 25}));
    EXPECT_EQ(Ticked(Page(1)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ClickVlan("30");
    EXPECT_EQ(Ticked(Page(0)), (std::vector<int>{26}));
    EXPECT_TRUE(Ticked(Page(1)).empty());
}

TEST_F(VlanCurrent, RefreshReadsTheTableAndTheFiguresAndWritesNothing) {
    ClickVlan("10");
    Click(form_->GetButton);
    WaitIdle();
    EXPECT_EQ(form_->ListView1->RowCount(), 4);
    // The reread drops the chosen row, so no port stays ticked.
    EXPECT_TRUE(Ticked(Page(0)).empty());
    EXPECT_EQ(form_->Memo1->blockCount(), 4);
    EXPECT_TRUE(Written().empty());
}

TEST_F(VlanCurrent, ASilentSwitchIsToldInTheMemoAndClosingComesBack) {
    SilenceSwitch();
    Click(form_->GetButton);
    WaitIdle();
    EXPECT_TRUE(form_->Memo1->toPlainText().contains("SNMP request timed out"));
    // A second Get after the first timed out must not keep the dialog from closing.
    Click(form_->GetButton);
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

}  // namespace

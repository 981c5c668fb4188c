/*
 * Sorts table pages by clicking column titles, then checks through the switch's journal that Edit
 * and Delete write to the selected row's own index. It also checks that the read after the write
 * keeps the chosen order. The helpers find a column by its title, click the middle of a header
 * section or a point near a row's left edge, and collect a column's cells in display order.
 */
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "listview.h"
#include "messageboxrecorder.h"
#include "ovsnmprequest2edits.h"
#include "pagetest.h"
#include "tconfigform.h"
#include "tctrlbtnpanel.h"
#include "teditspanel.h"
#include "tlistviewpanel.h"
#include "tsnmplistviewpanel.h"

namespace {

// A missing title is recorded as a failure and gives column 0, so the test goes on.
int ColumnTitled(const ListView* list, const QString& title) {
    for (int column = 0; column < list->ColumnCount(); ++column)
        if (list->ColumnTitle(column) == title) return column;
    ADD_FAILURE() << "no column " << title.toStdString();
    return 0;
}

void ClickTitle(ListView* list, int column) {
    // sectionViewportPosition takes horizontal scrolling into account, so the click hits the
    // section even when it is scrolled.
    QHeaderView* header = list->header();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

void ClickRow(ListView* list, int row) {
    ASSERT_LT(row, list->RowCount());
    // Scrolls the row into view first so RowRect lies inside the viewport; the click lands 5 px in
    // from the row's left edge.
    list->scrollTo(list->model()->index(row, 0));
    const QRect area = list->RowRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
}

// Cells in display order, as Row maps positions after a sort.
QStringList Column(const ListView* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->RowCount(); ++row) cells.append(list->Cell(list->Row(row), column));
    return cells;
}

// Table pages sorted by a click on a column's title: what Edit and Delete
// write goes to the selected row, wherever the sort has put it.
using SortedTablePage = PageTest;

TEST_F(SortedTablePage, EditWritesTheSelectedRowNotTheRowThatWasAtItsPlace) {
    auto form = Open({"Layer 2 Management", "QoS Management", "Bandwidth Control Table"});
    auto* page = form->findChild<TSNMPListViewPanel*>();
    ASSERT_NE(page, nullptr);
    ListView* list = page->ListPanel->List;
    // 28 rows, one per port.
    ASSERT_EQ(list->RowCount(), 28);
    const int port = ColumnTitled(list, "QoS Bandwidth Port Index");
    const int rx = ColumnTitled(list, "QoS Bandwidth RX Rate");

    ClickTitle(list, rx);  // 64 (port 7) and 100 (port 12) before the 1000s, which keep their order
    EXPECT_EQ(Column(list, port).mid(0, 4), QStringList({"7", "12", "1", "2"}));
    ClickTitle(list, port);
    ClickTitle(list, port);  // the second click reverses: port 28 first
    ASSERT_EQ(list->Cell(list->Row(0), port), "28");

    // Selects the top row, port 28 after the reversed sort.
    ClickRow(list, 0);
    ASSERT_TRUE(page->ButtonPanel->EditButton->isEnabled());
    // Clearing the journal leaves only the edit's writes in Sets.
    switch_.ClearJournal();
    QString shownIndex;
    // Runs while the edit dialog is open. It records the index shown, sets the second row to 128,
    // ticks its check box and writes the checked rows.
    WhenModal([&] {
        TEditsPanel* editor = page->Editor;
        shownIndex = qobject_cast<QLineEdit*>(editor->Rows[0].ValueControl)->text();
        qobject_cast<QLineEdit*>(editor->Rows[1].ValueControl)->setText("128");
        QTest::mouseClick(editor->Rows[1].CheckBox, Qt::LeftButton);
        page->RunningDialog()->findChild<TCtrlBtnPanel*>()->SetCheckedButton->click();
    });
    QTest::mouseClick(page->ButtonPanel->EditButton, Qt::LeftButton);
    EXPECT_EQ(shownIndex, "28");
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    // The OID ends in index 28, the selected port, not the port that was at the top before
    // sorting.
    EXPECT_EQ(sets[0].varbinds[0].oid, Vendor(".11.63.11.2.3.1.1.2.28"));
    EXPECT_EQ(sets[0].varbinds[0].value, "128");

    // The table read again keeps the order the user chose.
    WaitIdle(*form->Bindings.first());
    ASSERT_EQ(list->RowCount(), 28);
    // The port column and the one after it, the RX rate, which now holds 128.
    EXPECT_EQ(list->RowCells(list->Row(0)).mid(port, 2), QStringList({"28", "128"}));
    // Port 1 is still last, so the descending order survived the read.
    EXPECT_EQ(list->Cell(list->Row(27), port), "1");
}

TEST_F(SortedTablePage, DeleteDestroysTheSelectedRowNotTheRowThatWasAtItsPlace) {
    auto form = Open({"Basic Configuration", "Agent Management", "Trust Host", "Trust Host Table"});
    auto* page = form->findChild<TSNMPListViewPanel*>();
    ASSERT_NE(page, nullptr);
    ListView* list = page->ListPanel->List;
    ASSERT_EQ(list->RowCount(), 2);
    const int address = ColumnTitled(list, "IP Address");
    ClickTitle(list, address);
    ClickTitle(list, address);  // descending: 192.168.20.0 (row 2) first
    ASSERT_EQ(list->Cell(list->Row(0), address), "192.168.20.0");

    ClickRow(list, 0);
    ASSERT_TRUE(page->ButtonPanel->DeleteButton->isEnabled());
    switch_.ClearJournal();
    {
        // The recorder answers Yes to the confirmation box and is scoped to this click only.
        MessageBoxRecorder boxes(MessageBox::Answer::Yes);
        QTest::mouseClick(page->ButtonPanel->DeleteButton, Qt::LeftButton);
    }
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(sets[0].varbinds[0].oid, Vendor(".12.1.2.10.1.1.3.2"));
    EXPECT_EQ(sets[0].varbinds[0].value, "6");
    WaitIdle(*form->Bindings.first());
    // Only the other host remains after the read.
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Cell(list->Row(0), address), "10.90.90.10");
}

}  // namespace

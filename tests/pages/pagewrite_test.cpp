/*
 * Checks writes made from catalogue pages on the simulated switch: the Edit dialog of a table
 * whose editor has one writable row, a value longer than its edit's limit that is read and written
 * back whole, and a failed Set Checked. Each test opens its page through the fixture, clears the
 * switch's journal just before the write, and then reads the SETs that Sets() reports. The Edit
 * dialog is modal, so the checks that need it open go in a WhenModal callback that is set before
 * the click that opens it. That callback must close the dialog, or the click would not return.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "configpagebuilder.h"
#include "listview.h"
#include "ovsnmprequest2edits.h"
#include "pagecatalog.h"
#include "pagetest.h"
#include "tconfigform.h"
#include "tctrlbtnpanel.h"
#include "teditspanel.h"
#include "tlistviewpanel.h"
#include "tmsgpanel.h"
#include "tsnmpeditorpanel.h"
#include "tsnmplistviewpanel.h"
#include "watchdog.h"

namespace {

using namespace std::chrono_literals;

// Casts the row's value control. qobject_cast gives nullptr when that control is no QLineEdit, and
// the row number is not checked against Rows.
QLineEdit* EditOf(const TEditsPanel* editor, int row) {
    return qobject_cast<QLineEdit*>(editor->Rows[row].ValueControl);
}

void SelectRow(ListView* list, int row) {
    // Scrolling first puts the row inside the viewport, so RowRect gives a place the click can
    // reach. The click lands 5 pixels in from the row's left edge, halfway down it.
    list->scrollTo(list->model()->index(row, 0));
    const QRect area = list->RowRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
}

// Replaces an edit's text the way a user does: select everything, type.
void TypeOver(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    // keyClicks sends real key events, so whatever limits typing applies here too, which the
    // length-limit test relies on.
    QTest::keyClicks(edit, text);
}

// Objects that these writes need and the switch's own data leaves out: a
// table with one writable column, and a RADIUS timeout longer than its
// edit's three characters.
const char* const kWriteData = R"(
table {vendor}.11.63.11.2.3.4.1 index 1
  column 2 integer rw 0      # 802.1p Default Priority
  column 3 integer ro 0      # 802.1p RADIUS Priority
  rows [1-28]
end
{vendor}.12.3.2.2.0 gauge rw 1000   # RADIUS Timeout
{vendor}.12.3.2.3.0 gauge rw 2      # RADIUS Retransmit Attempts
)";

class PageWrites : public PageTest {
protected:
    // Starts the simulated switch with kWriteData added to its data.
    PageWrites() : PageTest(kWriteData) {}
};

TEST_F(PageWrites, TheEditDialogOfATableWithOneWritableColumnWritesIt) {
    Watchdog watchdog(60s, "the Edit dialog of a table with one writable column", [this] { switch_.Stop(); });
    auto form = Open({"Layer 2 Management", "QoS Management", "802.1p Default Priority Table"});
    auto* page = form->findChild<TSNMPListViewPanel*>();
    ASSERT_NE(page, nullptr);
    ListView* list = page->ListPanel->List;
    ASSERT_EQ(list->RowCount(), 28);
    // Row 4 is the fifth row, index 5, so column 2 of that row is the OID ending in .2.5 that is
    // checked below.
    SelectRow(list, 4);
    // Cleared after the table's read, so only the dialog's writes are counted.
    switch_.ClearJournal();
    bool sawDialog = false;
    WhenModal([&] {
        QDialog* dialog = page->RunningDialog();
        ASSERT_NE(dialog, nullptr);
        sawDialog = true;
        TEditsPanel* editor = page->Editor;
        TCtrlBtnPanel* buttons = dialog->findChild<TCtrlBtnPanel*>();
        EXPECT_EQ(buttons->SetCheckedButton->text(), "Set");
        EXPECT_TRUE(buttons->CheckAllButton->isHidden());
        EXPECT_TRUE(editor->Rows[1].CheckBox->isHidden()) << "the lone writable row has no box";
        EXPECT_TRUE(buttons->SetCheckedButton->isEnabled());
        TypeOver(EditOf(editor, 1), "6");
        QTest::mouseClick(buttons->SetCheckedButton, Qt::LeftButton);
        if (dialog->isVisible()) dialog->reject();  // a Set that did nothing must not leave the test waiting
    });
    QTest::mouseClick(page->ButtonPanel->EditButton, Qt::LeftButton);
    ASSERT_TRUE(sawDialog);
    // One SET with a single varbind: only the writable column is sent, not the read-only one.
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(sets[0].varbinds[0].oid, Vendor(".11.63.11.2.3.4.1.2.5"));
    EXPECT_EQ(sets[0].varbinds[0].value, "6");
    // Waits for the page's first binding to read the table again, after which row 4 shows the
    // value written.
    WaitIdle(*form->Bindings.first());
    EXPECT_EQ(list->Cell(list->Row(4), 1), "6") << "the table was read again";
}

// Every table page of the catalogue whose editor has a single writable row
// offers an enabled "Set" in its Edit dialog.
TEST_F(PageWrites, EveryTableWithOneWritableColumnCanBeSetInItsEditDialog) {
    std::vector<std::string> pages;
    for (const PageEntry& entry : PageCatalog()) {
        if (entry.Form != PageForm::Table || !entry.Definition) continue;
        // Each page is built directly, because the check needs only its editor rows and Edit
        // dialog, not values from the switch.
        std::unique_ptr<TConfigForm> form = ConfigPageBuilder::Build(entry, QStringLiteral("127.0.0.1"));
        auto* page = form->findChild<TSNMPListViewPanel*>();
        ASSERT_NE(page, nullptr) << entry.Caption;
        int writable = 0;
        for (int row = 0; row < page->Editor->Rows.size(); ++row) writable += !page->Editor->IsRowReadOnly(row);
        // Pages with no writable row or with several, and pages whose Edit button is hidden, are
        // skipped.
        if (writable != 1 || page->ButtonPanel->EditButton->isHidden()) continue;
        pages.push_back(entry.Caption);
        bool enabled = false;
        QString caption;
        WhenModal([&] {
            QPushButton* set = page->RunningDialog()->findChild<TCtrlBtnPanel*>()->SetCheckedButton;
            enabled = set->isEnabled() && set->isVisible();
            caption = set->text();
            // Rejecting the dialog lets EditDialog return, so the loop can go on to the next page.
            page->RunningDialog()->reject();
        });
        page->EditDialog();
        EXPECT_TRUE(enabled) << entry.Caption;
        EXPECT_EQ(caption, "Set") << entry.Caption;
    }
    // These pages must be among those that qualified, so a change to the filter or to their
    // editors cannot drop them without a failure.
    for (const char* named :
         {"802.1p Default Priority Table", "Scheduling Table", "CoS Port PRI Table", "Port VLAN Table"})
        EXPECT_NE(std::find(pages.begin(), pages.end(), named), pages.end()) << named;
}

TEST_F(PageWrites, ALengthLimitNeitherCutsAValueReadNorTheValueWrittenBack) {
    auto form = Open({"Security Management", "RADIUS Management", "RADIUS Control"});
    auto* page = form->findChild<TSNMPEditorPanel*>();
    ASSERT_NE(page, nullptr);
    TEditsPanel* editor = page->Editor;
    QLineEdit* timeout = EditOf(editor, 0);
    // The four-character value from kWriteData is shown whole, although the edit takes only three
    // characters when typed into.
    EXPECT_EQ(timeout->text(), "1000");
    QTest::mouseClick(editor->Rows[0].CheckBox, Qt::LeftButton);
    switch_.ClearJournal();
    QTest::mouseClick(page->ButtonPanel->SetCheckedButton, Qt::LeftButton);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(sets[0].varbinds[0].oid, Vendor(".12.3.2.2.0"));
    // The value goes back unchanged, not cut to three characters.
    EXPECT_EQ(sets[0].varbinds[0].value, "1000");
    EXPECT_NE(page->Messages()->Memo->toPlainText().indexOf("Set: Ok"), -1);

    // The limit still stops typing: three characters and no fourth.
    TypeOver(timeout, "255");
    QTest::keyClicks(timeout, "5");
    EXPECT_EQ(timeout->text(), "255");
    // A value longer than the limit can still be shortened.
    timeout->setText("1000");
    // end(false) moves the cursor to the end without selecting, so the backspace removes one
    // character and 1000 becomes 100.
    timeout->end(false);
    QTest::keyClick(timeout, Qt::Key_Backspace);
    EXPECT_EQ(timeout->text(), "100");
}

TEST_F(PageWrites, AFailedSetCheckedLeavesEveryRowWritable) {
    auto form = Open({"Security Management", "RADIUS Management", "RADIUS Control"});
    auto* page = form->findChild<TSNMPEditorPanel*>();
    ASSERT_NE(page, nullptr);
    switch_.SetErrorFor(Vendor(".12.3.2.3"), 4);  // readOnly
    // Editor row 1 writes the retransmit attempts object, the one the fault is set on.
    TypeOver(EditOf(page->Editor, 1), "3");
    QTest::mouseClick(page->Editor->Rows[1].CheckBox, Qt::LeftButton);
    QTest::mouseClick(page->ButtonPanel->SetCheckedButton, Qt::LeftButton);
    // Faults are cleared once the Set has returned, so later requests go through.
    switch_.ClearFaults();
    EXPECT_EQ(page->Messages()->Memo->toPlainText().indexOf("Set: Ok"), -1);
    // The error names a read-only object, yet it must leave no variable of the binding's request
    // marked unsettable, so a later Set Checked can still write every row.
    const OvSNMPVarList& list = form->Bindings.first()->Request.List;
    for (int i = 0; i < list.Count(); ++i) EXPECT_TRUE(list.IsSettable(i)) << i;
}

}  // namespace

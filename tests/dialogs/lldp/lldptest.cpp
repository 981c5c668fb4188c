#include "lldptest.h"

#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "listview.h"
#include "tbindingdialog.h"

void LldpTest::SetUp() {
    SimSessionTest::SetUp();
    main_ = std::make_unique<QMainWindow>();
    main_->setWindowTitle(QStringLiteral("127.0.0.1"));
    unexpected_ = std::make_unique<MessageBoxRecorder>();
}

void LldpTest::TearDown() {
    // The dialog goes first, while the main window and the recorder still exist. Any box it raises
    // while closing is therefore still recorded and reported.
    form_.reset();
    main_.reset();
    // Each box that reached the fixture-wide recorder fails the test and shows the box's text.
    for (const MessageBox::Request& box : unexpected_->Boxes()) ADD_FAILURE() << "box: " << box.text.toStdString();
    unexpected_.reset();
    SimSessionTest::TearDown();
}

void LldpTest::OpenForm(QDialog* form) {
    form_.reset(form);
    form_->show();
    form_->activateWindow();
    // The bindings are read only after the window is active. If the window never becomes active,
    // the assertion returns before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    const auto* bindings = qobject_cast<TBindingDialog*>(form);
    // Waits until no owned binding is busy, so the first read of the dialog has ended.
    ASSERT_TRUE(WaitFor([bindings] {
        for (const auto& binding : bindings->OwnedBindings())
            if (binding->Busy) return false;
        return true;
    }));
    // Cleared last, so the reads made while opening are not counted as the test's reads.
    switch_.ClearJournal();
}

LldpTest::Writes LldpTest::Written() const {
    Writes writes;
    for (const SimJournalEntry& set : Sets()) {
        std::vector<std::string> varbinds;
        // Each SET becomes one list, with each varbind as "OID TYPE VALUE" in PDU order.
        for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
        writes.push_back(varbinds);
    }
    return writes;
}

int LldpTest::Reads() const {
    int reads = 0;
    // Each entry whose operation is not "SET" adds 1 (the comparison converts to 0 or 1).
    for (const SimJournalEntry& entry : switch_.Journal()) reads += entry.operation != "SET";
    return reads;
}

std::string LldpTest::Lldp(const std::string& suffix, const std::string& typeAndValue) {
    return "1.0.8802.1.1.2.1." + suffix + " " + typeAndValue;
}

void LldpTest::Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    // Clicks 4 pixels in from the left edge at half the widget's height. There a check box's
    // indicator or a line edit's text area is hit, rather than the widget's centre.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

void LldpTest::Choose(QComboBox* box, const QString& option) {
    ASSERT_NE(box, nullptr);
    // An option missing from the box gives findText -1. That clears the box, and the assertion
    // below then fails, naming nothing chosen.
    box->setCurrentIndex(box->findText(option));
    ASSERT_EQ(box->currentText(), option);
}

namespace {

// Returns the first row whose first keys.size() cells equal keys in order, or -1. An empty keys
// list matches row 0 whenever the list has rows.
int RowOf(const ListView* list, const QStringList& keys) {
    for (int row = 0; row < list->RowCount(); ++row) {
        bool match = true;
        for (int k = 0; k < keys.size(); ++k) match = match && list->Cell(list->Row(row), k) == keys[k];
        if (match) return row;
    }
    return -1;
}

}  // namespace

void LldpTest::ClickRow(ListView* list, const QStringList& keys) {
    const int row = RowOf(list, keys);
    ASSERT_GE(row, 0) << "no row " << keys.join(".").toStdString();
    // Scrolls first so the row's rectangle lies within the viewport and the click lands on it.
    list->scrollTo(list->model()->index(row, 0));
    const QRect area = list->RowRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
    // The click must have selected exactly that row, or the test step stops.
    ASSERT_EQ(list->SelectedIndex(), row);
}

QStringList LldpTest::RowCells(const ListView* list, const QStringList& keys) {
    const int row = RowOf(list, keys);
    // A row that is missing gives an empty list, so a comparison fails rather than crashing.
    return row < 0 ? QStringList() : list->RowCells(list->Row(row));
}

void LldpTest::ExpectRefusal(QPushButton* command, const QString& refusal) {
    // This recorder lives only for this click, and it is the one expected to see the refusal box.
    MessageBoxRecorder boxes;
    Click(command);
    ASSERT_EQ(boxes.Count(), 1) << refusal.toStdString();
    EXPECT_EQ(boxes.Boxes()[0].text, refusal);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
    // A refusal must not have sent any SET.
    EXPECT_TRUE(Written().empty()) << refusal.toStdString();
}

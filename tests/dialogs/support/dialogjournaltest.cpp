/*
 * Drives a dialog open on the simulated switch through its widgets with Qt Test, and turns the
 * switch's journal into strings that tests compare. OpenDialog must run first: it takes ownership,
 * shows the dialog and clears the journal, so Written and Operations see only what later steps
 * caused. Every varbind builder ends in "OID TYPE VALUE" through Vendor, and TearDown reports each
 * box that reached the unexpected_ recorder as a failure.
 */
#include "dialogjournaltest.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "listview.h"

void DialogJournalTest::TearDown() {
    // The dialog is destroyed before the recorder, so a box it raises while closing is still
    // answered and reported.
    dialog_.reset();
    for (const MessageBox::Request& box : unexpected_->Boxes()) ADD_FAILURE() << "box: " << box.text.toStdString();
    unexpected_.reset();
    SimSessionTest::TearDown();
}

void DialogJournalTest::OpenDialog(QDialog* dialog) {
    dialog_.reset(dialog);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Cleared only after the window is active, so the reads made while opening do not count as
    // steps of the test.
    switch_.ClearJournal();
}

DialogJournalTest::Writes DialogJournalTest::Written() const {
    Writes writes;
    for (const SimJournalEntry& set : Sets()) {
        std::vector<std::string> varbinds;
        for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
        writes.push_back(varbinds);
    }
    return writes;
}

std::vector<std::string> DialogJournalTest::Operations() const {
    std::vector<std::string> operations;
    for (const SimJournalEntry& entry : switch_.Journal()) operations.push_back(entry.operation);
    return operations;
}

std::string DialogJournalTest::Integer(const std::string& suffix, int value) {
    return Vendor(suffix) + " INTEGER " + std::to_string(value);
}

std::string DialogJournalTest::Gauge(const std::string& suffix, unsigned value) {
    return Vendor(suffix) + " GAUGE " + std::to_string(value);
}

std::string DialogJournalTest::Text(const std::string& suffix, const std::string& text) {
    return Octets(suffix, HexOf(text));
}

std::string DialogJournalTest::Octets(const std::string& suffix, const std::string& hex) {
    return Vendor(suffix) + " STRING " + hex;
}

std::string DialogJournalTest::Ip(const std::string& suffix, const std::string& address) {
    return Vendor(suffix) + " IPADDRESS " + address;
}

std::string DialogJournalTest::HexOf(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two lowercase hex digits, high nibble first: "Ab" gives "4162", and an
    // empty text gives an empty string.
    for (unsigned char c : text) hex += std::string{digits[c >> 4], digits[c & 15]};
    return hex;
}

void DialogJournalTest::Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
}

void DialogJournalTest::Choose(QComboBox* box, const QString& option) {
    ASSERT_NE(box, nullptr);
    // findText gives -1 for an option the box lacks, which leaves no current text, so the
    // assertion below then fails; an empty option clears the box and passes.
    box->setCurrentIndex(option.isEmpty() ? -1 : box->findText(option));
    ASSERT_EQ(box->currentText(), option);
}

void DialogJournalTest::Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

QStringList DialogJournalTest::Column(const ListView* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->RowCount(); ++row) cells << list->Cell(list->Row(row), column);
    return cells;
}

void DialogJournalTest::ClickRow(ListView* list, const QStringList& keys) {
    for (int row = 0; row < list->RowCount(); ++row) {
        bool match = true;
        // Only as many leading cells as keys has are compared, so an empty keys list matches the
        // first row.
        for (int k = 0; k < keys.size(); ++k) match = match && list->Cell(list->Row(row), k) == keys[k];
        if (!match) continue;
        // The row is scrolled into view first, so that its rectangle lies inside the viewport that
        // receives the click.
        list->scrollTo(list->model()->index(row, 0));
        const QRect area = list->RowRect(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
        ASSERT_EQ(list->SelectedIndex(), row);
        return;
    }
    FAIL() << "no row " << keys.join(".").toStdString();
}

void DialogJournalTest::ExpectRefusal(QWidget* command, const QString& refusal, QWidget* focus) {
    MessageBoxRecorder boxes;
    Click(command);
    // An assertion, so that Boxes()[0] is never read when no box came.
    ASSERT_EQ(boxes.Count(), 1) << refusal.toStdString();
    EXPECT_EQ(boxes.Boxes()[0].text, refusal);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
    if (focus) {
        EXPECT_EQ(QApplication::focusWidget(), focus) << refusal.toStdString();
    }
    EXPECT_TRUE(Written().empty()) << refusal.toStdString();
}

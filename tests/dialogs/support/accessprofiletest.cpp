/*
 * Implements the shared fixture for access-profile dialog tests. It opens a table dialog and
 * drives its widgets with simulated mouse and key events. It turns the simulated switch's journal
 * of SETs into lists of varbind strings for tests to compare. Open installs a recorder for message
 * boxes no test expects and clears the journal. TearDown closes the dialog first, then reports any
 * recorded box as a failure. The varbind helpers format each value as oid, type and value, octet
 * strings as lowercase hex, matching Written. ExpectRefusal wants one OK box with the given text,
 * focus where expected, and no SET.
 */
#include "accessprofiletest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "listview.h"
#include "statusbar.h"
#include "tportpage.h"
#include "tportuitform.h"

namespace {

// Joins entry, column and index under the vendor prefix; entry E, column 2 and index 5 give E.2.5.
std::string CellOid(const std::string& entry, int column, const std::string& index) {
    return SimSwitch::VendorOid(entry + "." + std::to_string(column) + "." + index);
}

}  // namespace

void AccessProfileTest::TearDown() {
    // Destroying the form first lets any box raised while it closes reach the recorder before the
    // check.
    form_.reset();
    for (const MessageBox::Request& box : unexpected_->Boxes()) ADD_FAILURE() << "box: " << box.text.toStdString();
    unexpected_.reset();
    SimSessionTest::TearDown();
}

void AccessProfileTest::Open(const std::function<TTableDialog*()>& create) {
    // The recorder exists before the dialog is created, so a box during construction or the first
    // read is caught too.
    unexpected_ = std::make_unique<MessageBoxRecorder>();
    form_.reset(create());
    form_->show();
    form_->activateWindow();
    // Waiting for activation makes later focus checks and typed keys reach this window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // Drops the reads made while opening, so Written and the operations hold only what the test
    // triggers.
    switch_.ClearJournal();
}

AccessProfileTest::Writes AccessProfileTest::Written() const {
    Writes writes;
    for (const SimJournalEntry& set : Sets()) {
        std::vector<std::string> varbinds;
        // Each SET becomes one inner list, with one string per varbind in the order sent.
        for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
        writes.push_back(varbinds);
    }
    return writes;
}

std::string AccessProfileTest::Integer(const std::string& entry, int column, const std::string& index, int value) {
    return CellOid(entry, column, index) + " INTEGER " + std::to_string(value);
}

std::string AccessProfileTest::Octets(const std::string& entry, int column, const std::string& index,
                                      const std::string& hex) {
    return CellOid(entry, column, index) + " STRING " + hex;
}

std::string AccessProfileTest::Text(const std::string& entry, int column, const std::string& index,
                                    const std::string& text) {
    // Text is sent as the hex of its bytes; lab becomes 6c6162.
    return Octets(entry, column, index, HexOf(text));
}

std::string AccessProfileTest::Ip(const std::string& entry, int column, const std::string& index,
                                  const std::string& address) {
    return CellOid(entry, column, index) + " IPADDRESS " + address;
}

std::vector<std::string> AccessProfileTest::Varbinds(const std::string& entry, const std::string& index,
                                                     const std::vector<Cell>& cells) {
    std::vector<std::string> varbinds;
    for (const Cell& cell : cells) varbinds.push_back(CellOid(entry, cell.column, index) + " " + cell.value);
    return varbinds;
}

std::string AccessProfileTest::HexOf(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    // High nibble, then low nibble, per byte; the unsigned char keeps both indexes within 0 to 15
    // for bytes above 127.
    for (unsigned char c : text) hex += std::string{digits[c >> 4], digits[c & 15]};
    return hex;
}

void AccessProfileTest::Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Clearing first makes the typed text replace what the edit held, and typing key by key lets
    // the edit react as it would to a user.
    edit->clear();
    QTest::keyClicks(edit, text);
}

void AccessProfileTest::Choose(QComboBox* box, const QString& option) {
    ASSERT_NE(box, nullptr);
    // An empty option asks for no selection, index -1. An unknown option also gives -1, and the
    // assert below then fails because the text differs.
    box->setCurrentIndex(option.isEmpty() ? -1 : box->findText(option));
    ASSERT_EQ(box->currentText(), option);
}

void AccessProfileTest::Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    // Clicks 4 pixels in from the left, halfway down the widget.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

void AccessProfileTest::TypeItem(int item, const QString& text) const { Type(form_->EntryEdit(item), text); }

void AccessProfileTest::ChooseItem(int item, const QString& option) const { Choose(form_->EntryCombo(item), option); }

void AccessProfileTest::Include(int item, bool included) const {
    QCheckBox* box = form_->Includes.Box(item);
    ASSERT_NE(box, nullptr);
    // Clicks only when the state differs, so the box ends as asked whatever it was before.
    if (box->isChecked() != included) Click(box);
    ASSERT_EQ(box->isChecked(), included);
}

QCheckBox* AccessProfileTest::PortBox(int n) const {
    // Ports count from 1, on the first port page.
    return form_->PortPages.at(0)->PortPanel->PortBoxes.at(static_cast<size_t>(n - 1));
}

void AccessProfileTest::ClickPort(int n) const { Click(PortBox(n)); }

int AccessProfileTest::Rows() const { return form_->ListView1->RowCount(); }

QStringList AccessProfileTest::Column(int column) const {
    QStringList cells;
    for (int row = 0; row < form_->ListView1->RowCount(); ++row)
        cells << form_->ListView1->Cell(form_->ListView1->Row(row), column);
    return cells;
}

void AccessProfileTest::ClickRow(const QStringList& keys) const {
    ListView* list = form_->ListView1;
    for (int row = 0; row < list->RowCount(); ++row) {
        bool match = true;
        // The keys are matched against the leading columns in order, so a row with more columns
        // than keys still matches.
        for (int k = 0; k < keys.size(); ++k) match = match && list->Cell(list->Row(row), k) == keys[k];
        if (!match) continue;
        // The row is scrolled into view first, so its rectangle is on screen for the click.
        list->scrollTo(list->model()->index(row, 0));
        const QRect area = list->RowRect(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
        ASSERT_EQ(list->SelectedIndex(), row);
        return;
    }
    // The keys are joined with dots in the failure message.
    FAIL() << "no row " << keys.join(".").toStdString();
}

QString AccessProfileTest::Status() const { return form_->StatusBar1->PanelText(0); }

void AccessProfileTest::ExpectRefusal(QPushButton* command, const QString& refusal, QWidget* focus) {
    MessageBoxRecorder boxes;
    Click(command);
    ASSERT_EQ(boxes.Count(), 1) << refusal.toStdString();
    EXPECT_EQ(boxes.Boxes()[0].text, refusal);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
    // The focus is compared exactly, so a refusal that leaves it on another widget fails.
    EXPECT_EQ(QApplication::focusWidget(), focus) << refusal.toStdString();
    EXPECT_TRUE(Written().empty()) << refusal.toStdString();
}

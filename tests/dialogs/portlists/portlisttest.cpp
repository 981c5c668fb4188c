/*
 * Holds the shared fixture for the port-list dialog tests, built on SimSessionTest and its
 * simulated switch. Show must run first: it takes ownership of the dialog, installs a recorder for
 * unexpected message boxes, waits for the opening reads and clears the switch journal, so Written
 * sees only what the test itself does. The widget helpers act through QTest as a user would,
 * asserting that their targets exist and can be used. TearDown destroys the form before checking
 * the recorder, so boxes raised while closing are reported too.
 */
#include "portlisttest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

#include "listview.h"
#include "tportpage.h"

void PortListTest::TearDown() {
    // The form goes first, so any box shown while it closes is still caught by the recorder
    // checked below.
    form_.reset();
    // Each box still held by the recorder fails the test, with the box's text.
    for (const MessageBox::Request& box : unexpected_->Boxes()) ADD_FAILURE() << "box: " << box.text.toStdString();
    unexpected_.reset();
    SimSessionTest::TearDown();
}

void PortListTest::Show(TBindingDialog* dialog) {
    unexpected_ = std::make_unique<MessageBoxRecorder>();
    form_.reset(dialog);
    form_->show();
    form_->activateWindow();
    // The assertion only leaves this helper, so a window that never becomes active fails the test
    // without stopping the caller.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    WaitIdle();
    // The opening reads are dropped from the journal, so Sets and Written start empty.
    switch_.ClearJournal();
}

void PortListTest::WaitIdle() const {
    const auto& bindings = form_->OwnedBindings();
    // The bindings are taken by reference, so every poll sees the form's current list. The wait
    // ends once none of them is Busy.
    ASSERT_TRUE(WaitFor(
        [&bindings] { return std::none_of(bindings.begin(), bindings.end(), [](const auto& b) { return b->Busy; }); }));
}

PortListTest::Writes PortListTest::Written() const {
    Writes writes;
    for (const SimJournalEntry& set : Sets()) {
        std::vector<std::string> varbinds;
        // One Set request becomes one inner vector, with its varbinds in order as "oid type
        // value".
        for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
        writes.push_back(varbinds);
    }
    return writes;
}

std::string PortListTest::Vb(const std::string& oid, const std::string& typeAndValue) {
    const std::string vendor = "{vendor}";
    // An OID starting with "{vendor}" has the rest passed to VendorOid, so "{vendor}.1.2" becomes
    // VendorOid(".1.2"). Any other OID is used as given.
    const std::string full = oid.starts_with(vendor) ? SimSwitch::VendorOid(oid.substr(vendor.size())) : oid;
    return full + " " + typeAndValue;
}

std::string PortListTest::Hex(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    // Two lowercase digits per byte, high nibble first, with no separator: the byte 0x2F gives
    // "2f".
    for (unsigned char c : text) hex += std::string{digits[c >> 4], digits[c & 15]};
    return hex;
}

void PortListTest::Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // The edit is cleared first, so the typed text replaces whatever was there.
    edit->clear();
    QTest::keyClicks(edit, text);
}

void PortListTest::Choose(QComboBox* box, const QString& option) {
    ASSERT_NE(box, nullptr);
    // findText gives -1 for an option the box lacks, which clears the box, and the assertion then
    // fails.
    box->setCurrentIndex(box->findText(option));
    ASSERT_EQ(box->currentText(), option);
}

void PortListTest::Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->metaObject()->className();
    // Clicks 4 pixels in from the left edge at half height, a point inside the widget whatever its
    // width.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

QStringList PortListTest::Column(const ListView* list, int column) {
    QStringList cells;
    // Reads through Row(row), so the cells come in the order the list shows its rows.
    for (int row = 0; row < list->RowCount(); ++row) cells << list->Cell(list->Row(row), column);
    return cells;
}

void PortListTest::ClickRow(ListView* list, const QStringList& keys) {
    for (int row = 0; row < list->RowCount(); ++row) {
        bool match = true;
        // Compares the row's leading cells with the keys in order; an empty key list matches the
        // first row.
        for (int k = 0; k < keys.size(); ++k) match = match && list->Cell(list->Row(row), k) == keys[k];
        if (!match) continue;
        // The row is scrolled into view first, so its rectangle lies inside the viewport that
        // receives the click.
        list->scrollTo(list->model()->index(row, 0));
        const QRect area = list->RowRect(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
        ASSERT_EQ(list->SelectedIndex(), row);
        return;
    }
    // Reached only when no row matched all the keys.
    FAIL() << "no row " << keys.join(".").toStdString();
}

void PortListTest::Tick(TPortPage* page, const std::vector<int>& ports) {
    // The tab of the page comes forward first, as the user would bring it.
    if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) tabs->setCurrentWidget(page);
    // Every port from 1 to 64 is set to match the list: only boxes in the wrong state are clicked,
    // and ports left out end up unticked.
    for (int n = 1; n <= 64; ++n) {
        QCheckBox* box = page->PortBox(n);
        const bool wanted = std::find(ports.begin(), ports.end(), n) != ports.end();
        if (box->isChecked() != wanted) Click(box);
        ASSERT_EQ(box->isChecked(), wanted) << "port " << n;
    }
}

std::vector<int> PortListTest::Ticked(const TPortPage* page) { return page->CheckedPorts(); }

void PortListTest::ExpectRefusal(QWidget* command, const QString& refusal, QWidget* focus) {
    // This recorder catches the box the command raises, so the expected refusal is not counted as
    // unexpected.
    MessageBoxRecorder boxes;
    Click(command);
    ASSERT_EQ(boxes.Count(), 1) << refusal.toStdString();
    EXPECT_EQ(boxes.Boxes()[0].text, refusal);
    // A refusal offers only an Ok button.
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
    if (focus) {
        EXPECT_EQ(QApplication::focusWidget(), focus) << refusal.toStdString();
    }
    // Waits for any read the click started, so a write it caused would show before the log is
    // checked.
    WaitIdle();
    EXPECT_TRUE(Written().empty()) << refusal.toStdString();
}

void PortListTest::SilenceSwitch() {
    switch_.SetSilent(true);
    // Every binding the form owns gets the short timeout, so reads against the silent switch end
    // quickly.
    for (const auto& binding : form_->OwnedBindings()) binding->Request.Timeout = 20;
}

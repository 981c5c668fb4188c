/*
 * Extends the journal-reading dialog harness with waiting for background work: for a
 * TBindingDialog, Idle runs the event loop until no owned binding is Busy, and OpenDialog, Run and
 * ExpectRefusal call it so the journal holds everything a step started before it is read. Varbind
 * strings come from suffixes under the vendor arc or from table cells built by CellSuffix, and the
 * port helpers drive a TPortPage's check boxes. OpenDialog must run before any helper that reads
 * dialog_.
 */
#include "dialogtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "listview.h"
#include "tbindingdialog.h"
#include "tportpage.h"

namespace {

std::string CellSuffix(const std::string& entry, int column, const std::string& index) {
    // Entry ".12.9.1", column 3 and index "1.2" give ".12.9.1.3.1.2".
    return entry + "." + std::to_string(column) + "." + index;
}

int RowOf(const ListView* list, const QStringList& keys) {
    for (int row = 0; row < list->RowCount(); ++row) {
        bool match = true;
        // Compares only as many leading cells as keys has, so an empty keys matches row 0; -1
        // means no row matched.
        for (int k = 0; k < keys.size(); ++k) match = match && list->Cell(list->Row(row), k) == keys[k];
        if (match) return row;
    }
    return -1;
}

}  // namespace

void DialogTest::TearDown() {
    dialog_.reset();
    for (const MessageBox::Request& box : unexpected_->Boxes()) ADD_FAILURE() << "box: " << box.text.toStdString();
    unexpected_.reset();
    SimSessionTest::TearDown();
}

void DialogTest::OpenDialog(QDialog* dialog) {
    dialog_.reset(dialog);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Waiting before the journal is cleared keeps reads still running from landing in it after the
    // clear.
    ASSERT_TRUE(Idle());
    switch_.ClearJournal();
}

bool DialogTest::Idle() const {
    const auto* dialog = qobject_cast<const TBindingDialog*>(dialog_.get());
    // A dialog without bindings has no background work to wait for.
    if (!dialog) return true;
    const auto& bindings = dialog->OwnedBindings();
    return WaitFor(
        [&bindings] { return std::none_of(bindings.begin(), bindings.end(), [](const auto& b) { return b->Busy; }); });
}

void DialogTest::WaitIdle() const { ASSERT_TRUE(Idle()); }

void DialogTest::Run(QWidget* command) const {
    Click(command);
    EXPECT_TRUE(Idle());
}

void DialogTest::CloseDialog() {
    dialog_->close();
    const auto* dialog = qobject_cast<const TBindingDialog*>(dialog_.get());
    // Fails for a dialog that is not a TBindingDialog as well as for one that stayed open.
    ASSERT_TRUE(dialog && dialog->IsClosed());
}

DialogTest::Writes DialogTest::Written() const {
    Writes writes;
    for (const SimJournalEntry& set : Sets()) {
        std::vector<std::string> varbinds;
        for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
        writes.push_back(varbinds);
    }
    return writes;
}

std::vector<std::string> DialogTest::Operations() const {
    std::vector<std::string> operations;
    for (const SimJournalEntry& entry : switch_.Journal()) operations.push_back(entry.operation);
    return operations;
}

int DialogTest::Reads(const std::string& oid, const std::string& operation) const {
    int count = 0;
    for (const SimJournalEntry& entry : switch_.Journal()) {
        // SETs and PDUs without varbinds are never counted as reads.
        if (entry.operation == "SET" || entry.varbinds.empty()) continue;
        if (!operation.empty() && entry.operation != operation) continue;
        const std::string& first = entry.varbinds.front().oid;
        // The prefix check includes the dot, so oid "1.3.6.1.2" counts "1.3.6.1.2" and
        // "1.3.6.1.2.1.1" but not "1.3.6.1.20"; the bool adds one or zero.
        count += oid.empty() || first == oid || first.rfind(oid + ".", 0) == 0;
    }
    return count;
}

std::string DialogTest::Integer(const std::string& suffix, int value) {
    return Vendor(suffix) + " INTEGER " + std::to_string(value);
}

std::string DialogTest::Gauge(const std::string& suffix, unsigned value) {
    return Vendor(suffix) + " GAUGE " + std::to_string(value);
}

std::string DialogTest::Text(const std::string& suffix, const std::string& text) { return Octets(suffix, HexOf(text)); }

std::string DialogTest::Octets(const std::string& suffix, const std::string& hex) {
    return Vendor(suffix) + " STRING " + hex;
}

std::string DialogTest::Ip(const std::string& suffix, const std::string& address) {
    return Vendor(suffix) + " IPADDRESS " + address;
}

std::string DialogTest::Integer(const std::string& entry, int column, const std::string& index, int value) {
    return Integer(CellSuffix(entry, column, index), value);
}

std::string DialogTest::Octets(const std::string& entry, int column, const std::string& index, const std::string& hex) {
    return Octets(CellSuffix(entry, column, index), hex);
}

std::string DialogTest::Text(const std::string& entry, int column, const std::string& index, const std::string& text) {
    return Text(CellSuffix(entry, column, index), text);
}

std::string DialogTest::Ip(const std::string& entry, int column, const std::string& index, const std::string& address) {
    return Ip(CellSuffix(entry, column, index), address);
}

std::vector<std::string> DialogTest::Varbinds(const std::string& entry, const std::string& index,
                                              const std::vector<ColumnValue>& cells) {
    std::vector<std::string> varbinds;
    for (const ColumnValue& cell : cells)
        varbinds.push_back(Vendor(CellSuffix(entry, cell.column, index)) + " " + cell.value);
    return varbinds;
}

std::string DialogTest::Vb(const std::string& oid, const std::string& typeAndValue) {
    const std::string vendor = "{vendor}";
    // Only a leading "{vendor}" is replaced: "{vendor}.12.29.1.7.0" becomes
    // Vendor(".12.29.1.7.0"), while any other oid is used as written.
    const std::string full = oid.starts_with(vendor) ? Vendor(oid.substr(vendor.size())) : oid;
    return full + " " + typeAndValue;
}

std::string DialogTest::HexOf(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) hex += std::string{digits[c >> 4], digits[c & 15]};
    return hex;
}

void DialogTest::Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, text);
}

void DialogTest::Choose(QComboBox* box, const QString& option) {
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(option.isEmpty() ? -1 : box->findText(option));
    ASSERT_EQ(box->currentText(), option);
}

void DialogTest::Pick(QComboBox* box, const QString& option) {
    ASSERT_NE(box, nullptr);
    const int index = box->findText(option);
    // Unlike Choose, a missing option fails here rather than clearing the box.
    ASSERT_GE(index, 0) << option.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal a user's choice would send is emitted
    // by hand for slots that listen only to it.
    emit box->activated(index);
}

void DialogTest::Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->metaObject()->className();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

QStringList DialogTest::Column(const ListView* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->RowCount(); ++row) cells << list->Cell(list->Row(row), column);
    return cells;
}

void DialogTest::ClickRow(ListView* list, const QStringList& keys) {
    const int row = RowOf(list, keys);
    ASSERT_GE(row, 0) << "no row " << keys.join(".").toStdString();
    list->scrollTo(list->model()->index(row, 0));
    const QRect area = list->RowRect(row);
    // The press lands 5 px inside the row's left edge at its vertical centre.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
    ASSERT_EQ(list->SelectedIndex(), row);
}

QStringList DialogTest::RowCells(const ListView* list, const QStringList& keys) {
    const int row = RowOf(list, keys);
    return row < 0 ? QStringList() : list->RowCells(list->Row(row));
}

void DialogTest::ClickPort(TPortPage* page, int n) {
    // The tab of the page comes forward first, as the user would bring it.
    if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) tabs->setCurrentWidget(page);
    Click(page->PortBox(n));
}

void DialogTest::Tick(TPortPage* page, const std::vector<int>& ports) {
    // Only ports 1 to 64 are visited, so numbers outside that range are ignored; for ports {2, 5},
    // boxes 2 and 5 end checked and every other one unchecked.
    for (int n = 1; n <= 64; ++n) {
        QCheckBox* box = page->PortBox(n);
        const bool wanted = std::find(ports.begin(), ports.end(), n) != ports.end();
        if (box->isChecked() != wanted) ClickPort(page, n);
        ASSERT_EQ(box->isChecked(), wanted) << "port " << n;
    }
}

std::vector<int> DialogTest::Ticked(const TPortPage* page) { return page->CheckedPorts(); }

// Text after the last newline; a memo ending in a newline gives an empty string.
QString DialogTest::LastLine(const QPlainTextEdit* memo) { return memo->toPlainText().section(u'\n', -1); }

void DialogTest::WhileOpen(QDialog* dialog, std::function<void()> action) {
    // Parented to the dialog, so the timer goes with it; it must be set up before the dialog's
    // exec, whose event loop is where the timeouts fire.
    auto* timer = new QTimer(dialog);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, dialog, [timer, dialog, action = std::move(action)] {
        // Polled every 10 ms until the dialog is visible, then run once: the timer stops and is
        // deleted before action runs.
        if (!dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action();
        // Rejecting ends exec when action did not close the dialog itself.
        if (dialog->isVisible()) dialog->reject();
    });
    timer->start();
}

void DialogTest::ExpectRefusal(QWidget* command, const QString& refusal, QWidget* focus) {
    // boxes records the boxes raised while it exists, here during the click.
    MessageBoxRecorder boxes;
    Click(command);
    ASSERT_EQ(boxes.Count(), 1) << refusal.toStdString();
    EXPECT_EQ(boxes.Boxes()[0].text, refusal);
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::Ok);
    if (focus) {
        EXPECT_EQ(QApplication::focusWidget(), focus) << refusal.toStdString();
    }
    // Waits so that a write the command started would already be in the journal when Written is
    // checked.
    WaitIdle();
    EXPECT_TRUE(Written().empty()) << refusal.toStdString();
}

void DialogTest::SilenceSwitch() {
    switch_.SetSilent(true);
    const auto* dialog = qobject_cast<const TBindingDialog*>(dialog_.get());
    ASSERT_NE(dialog, nullptr);
    // Needs a TBindingDialog already opened, since it changes that dialog's owned bindings.
    for (const auto& binding : dialog->OwnedBindings()) binding->Request.Timeout = 20;
}

/*
 * Fixture for the monitor dialog tests on the simulated switch. Show takes ownership of a binding
 * dialog, waits until it is active and idle, then clears the journal. Reads and Written then count
 * only what the test caused. The input steps act as a user does, and Click also requires the
 * widget to be enabled. WatchProgress polls for a modal progress window, records what it showed
 * and can drive it to its end. TearDown destroys the progress poll, the dialog and the owner in
 * that order, and then fails the test on any message box no step expected.
 */
#include "monitortest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "listview.h"
#include "ovsnmprequest2controls.h"
#include "tprogressform2.h"

void MonitorTest::SetUp() {
    SimSessionTest::SetUp();
    unexpected_ = std::make_unique<MessageBoxRecorder>();
}

void MonitorTest::TearDown() {
    // The poll is stopped first, so its handler cannot fire on a progress window that is being
    // destroyed.
    progressPoll_.reset();
    dialog_.reset();
    owner_.reset();
    for (const MessageBox::Request& box : unexpected_->Boxes()) ADD_FAILURE() << "box: " << box.text.toStdString();
    unexpected_.reset();
    SimSessionTest::TearDown();
}

void MonitorTest::Show(TBindingDialog* dialog) {
    dialog_.reset(dialog);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Waits for the dialog's first read to end before the journal is cleared.
    ASSERT_TRUE(Idle());
    switch_.ClearJournal();
}

bool MonitorTest::Idle() const {
    return WaitFor([this] {
        // Idle only when no binding the dialog owns is busy. WaitFor bounds the wait.
        for (const auto& binding : dialog_->OwnedBindings())
            if (binding->Busy) return false;
        return true;
    });
}

void MonitorTest::CloseDialog() {
    dialog_->close();
    ASSERT_TRUE(dialog_->IsClosed());
}

int MonitorTest::Reads(const std::string& oid, const std::string& operation) const {
    int count = 0;
    for (const SimJournalEntry& entry : switch_.Journal()) {
        // SETs are not reads. Entries without varbinds have no OID to match.
        if (entry.operation == "SET" || entry.varbinds.empty()) continue;
        // An empty operation counts GET, GETNEXT and GETBULK alike.
        if (!operation.empty() && entry.operation != operation) continue;
        const std::string& first = entry.varbinds.front().oid;
        // Matches the OID itself or anything below it. "1.3.6.1.2.1.2" counts
        // "1.3.6.1.2.1.2.2.1.10.3" but not "1.3.6.1.2.1.20", because the "." is required.
        count += first == oid || first.rfind(oid + ".", 0) == 0;
    }
    return count;
}

std::vector<std::vector<std::string>> MonitorTest::Written() const {
    std::vector<std::vector<std::string>> writes;
    for (const SimJournalEntry& set : Sets()) {
        std::vector<std::string> varbinds;
        for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
        writes.push_back(varbinds);
    }
    return writes;
}

void MonitorTest::Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    // A disabled widget stops the step here, rather than the click being ignored without notice.
    ASSERT_TRUE(widget->isEnabled());
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

void MonitorTest::Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // The edit is cleared and then typed into key by key, so the edit signals fire as they do for
    // a user.
    edit->clear();
    QTest::keyClicks(edit, text);
}

void MonitorTest::Pick(QComboBox* box, const QString& option) {
    ASSERT_NE(box, nullptr);
    const int index = box->findText(option);
    ASSERT_GE(index, 0) << option.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which QComboBox emits only on user choice. It is
    // emitted by hand so handlers bound to it run.
    emit box->activated(index);
}

void MonitorTest::ClickRow(ListView* list, const QString& caption) {
    for (int row = 0; row < list->RowCount(); ++row) {
        // Rows are matched by their first cell only. The first match is clicked.
        if (list->Cell(list->Row(row), 0) != caption) continue;
        list->scrollTo(list->model()->index(row, 0));
        const QRect area = list->RowRect(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
        ASSERT_EQ(list->SelectedIndex(), row);
        return;
    }
    // Reached only when no row has caption in its first cell.
    FAIL() << "no row " << caption.toStdString();
}

QStringList MonitorTest::Column(ListView* list, int column) {
    QStringList cells;
    for (int row = 0; row < list->RowCount(); ++row) cells << list->Cell(list->Row(row), column);
    return cells;
}

QString MonitorTest::LastLine(const QPlainTextEdit* memo) {
    const QStringList lines = memo->toPlainText().split(u'\n');
    // Text that ends with a newline gives an empty last line.
    return lines.isEmpty() ? QString() : lines.last();
}

void MonitorTest::WatchProgress(Progress& progress, bool advance) {
    progressPoll_ = std::make_unique<QTimer>();
    QTimer* poll = progressPoll_.get();
    poll->setInterval(10);
    // progress is captured by reference and must outlive the poll. TearDown destroys the timer
    // first.
    QObject::connect(poll, &QTimer::timeout, [poll, &progress, advance] {
        auto* window = qobject_cast<TProgressForm*>(QApplication::activeModalWidget());
        if (!window) return;
        // Polling stops at the first progress window found. A later window is not recorded.
        poll->stop();
        progress.shown = true;
        progress.caption = window->windowTitle();
        progress.prompt = window->LB_Prompt->text();
        // Only TProgressForm2 has a limit. Other windows leave progress.limit as it was.
        if (auto* second = dynamic_cast<TProgressForm2*>(window)) progress.limit = second->Limit();
        QObject::connect(window, &QDialog::finished,
                         [&progress, window] { progress.position = window->ProgressBar->value(); });
        if (!advance) return;
        // Advances at most Maximum + 1 times and stops once the window hides itself.
        for (int step = 0; step <= TProgressForm::Maximum && window->isVisible(); ++step) window->Advance();
        // True only if the window closed during the advancing. A window still open after Maximum +
        // 1 steps leaves it false.
        progress.closedByItself = !window->isVisible();
    });
    poll->start();
}

#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "messageboxrecorder.h"
#include "simsessiontest.h"
#include "tbindingdialog.h"

class ListView;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TProgressForm;

// A dialog of the monitors and bridge settings open on the simulated
// switch, shown and active, driven through its widgets; what reached the
// switch is read back from its journal.
class MonitorTest : public SimSessionTest {
protected:
    using SimSessionTest::SimSessionTest;

    void SetUp() override;
    void TearDown() override;

    // Opens the dialog (owned by owner when given), waits for its first
    // reads and empties the journal.
    template <typename Dialog>
    Dialog& Open(QWidget* owner = nullptr) {
        auto* dialog = new Dialog(owner);
        Show(dialog);
        return *dialog;
    }
    void Show(TBindingDialog* dialog);
    // Waits until no binding of the dialog is busy; false when one still is.
    bool Idle() const;
    void CloseDialog();

    // The read PDUs (GET, GETNEXT, GETBULK) whose first varbind is at or
    // under oid, since the journal was last cleared.
    int Reads(const std::string& oid, const std::string& operation = "") const;
    // The varbinds of every SET, "OID TYPE VALUE", one list per PDU.
    std::vector<std::vector<std::string>> Written() const;

    // As a user does.
    static void Click(QWidget* widget);
    static void Type(QLineEdit* edit, const QString& text);
    // Picks an option as the user does: the box shows it and says it was activated.
    static void Pick(QComboBox* box, const QString& option);
    static void ClickRow(ListView* list, const QString& caption);
    static QStringList Column(ListView* list, int column);
    static QString LastLine(const QPlainTextEdit* memo);

    // While the test runs on: the progress window that opens next is
    // recorded (caption, prompt, closing position) and, unless left open,
    // advanced until it closes itself.
    struct Progress {
        bool shown = false;
        QString caption;
        QString prompt;
        int limit = 0;
        int position = -1;  // the bar's, when the window closed
        bool closedByItself = false;
    };
    void WatchProgress(Progress& progress, bool advance = true);

    // Watches for the progress window for as long as the test runs.
    std::unique_ptr<QTimer> progressPoll_;
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<TBindingDialog> dialog_;
    // Answers any box no step expected, so that none can block; the test fails on it.
    std::unique_ptr<MessageBoxRecorder> unexpected_;
};

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "messageboxrecorder.h"
#include "simsessiontest.h"

class ListView;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TPortPage;

// A dedicated dialog open on the simulated switch, shown and active, driven
// through its widgets as a user does; what reached the switch is read back
// from its journal, as "OID TYPE VALUE" varbinds for the writes. Reads and
// writes that run in the background are waited for.
class DialogTest : public SimSessionTest {
protected:
    using Writes = std::vector<std::vector<std::string>>;
    using SimSessionTest::SimSessionTest;

    void TearDown() override;

    // Shows the dialog (the test owns it from now on), waits until it is
    // active and its first reads have ended, and empties the journal.
    template <typename Dialog>
    Dialog& Open(Dialog* dialog) {
        OpenDialog(dialog);
        return *dialog;
    }
    // The same for a dialog of that class, owned by owner when given.
    template <typename Dialog>
    Dialog& Open(QWidget* owner = nullptr) {
        return Open(new Dialog(owner));
    }
    void OpenDialog(QDialog* dialog);
    // Runs the event loop until none of the open dialog's bindings is Busy; false when one still is.
    bool Idle() const;
    void WaitIdle() const;
    // Clicks command and lets the read or write it started end.
    void Run(QWidget* command) const;
    // Closes the open dialog as the user does; it must be closed then.
    void CloseDialog();

    // The varbinds of every SET since the journal was last cleared, one list per PDU.
    Writes Written() const;
    // The operations ("GET", "GETNEXT", ...) the switch received since then.
    std::vector<std::string> Operations() const;
    // The read PDUs (GET, GETNEXT, GETBULK) whose first varbind is at or
    // under oid ("" for any), of operation ("" for any), since then.
    int Reads(const std::string& oid = "", const std::string& operation = "") const;

    // A varbind at {vendor} and suffix (".12.29.1.7.0", ".12.3.2.4.1.6.3").
    static std::string Integer(const std::string& suffix, int value);
    static std::string Gauge(const std::string& suffix, unsigned value);
    static std::string Text(const std::string& suffix, const std::string& text);
    static std::string Octets(const std::string& suffix, const std::string& hex);
    static std::string Ip(const std::string& suffix, const std::string& address);
    // A varbind of column under the table entry ".12.9..." at the row index "3" or "1.2".
    static std::string Integer(const std::string& entry, int column, const std::string& index, int value);
    static std::string Octets(const std::string& entry, int column, const std::string& index, const std::string& hex);
    static std::string Text(const std::string& entry, int column, const std::string& index, const std::string& text);
    static std::string Ip(const std::string& entry, int column, const std::string& index, const std::string& address);
    // Column and "TYPE VALUE" pairs of one row, as a SET would carry them.
    struct ColumnValue {
        int column;
        std::string value;
    };
    static std::vector<std::string> Varbinds(const std::string& entry, const std::string& index,
                                             const std::vector<ColumnValue>& cells);
    // "OID TYPE VALUE": oid in dotted numbers ("{vendor}" stands for the vendor's arc).
    static std::string Vb(const std::string& oid, const std::string& typeAndValue);
    static std::string HexOf(const std::string& text);

    // As a user does: types into an emptied edit, chooses a combo's option
    // ("" for none), picks one (the box says it was activated), clicks a
    // control that is in sight and enabled.
    static void Type(QLineEdit* edit, const QString& text);
    static void Choose(QComboBox* box, const QString& option);
    static void Pick(QComboBox* box, const QString& option);
    static void Click(QWidget* widget);
    // The cells of a list view's column; the row whose first cells read keys.
    static QStringList Column(const ListView* list, int column);
    static void ClickRow(ListView* list, const QStringList& keys);
    // The cells of the row whose first cells read keys; empty when there is none.
    static QStringList RowCells(const ListView* list, const QStringList& keys);
    // Clicks port n's box on a port page, its tab brought forward first.
    static void ClickPort(TPortPage* page, int n);
    // Clicks the boxes of a page until exactly ports are checked; the ports checked.
    static void Tick(TPortPage* page, const std::vector<int>& ports);
    static std::vector<int> Ticked(const TPortPage* page);
    // The last line of a memo.
    static QString LastLine(const QPlainTextEdit* memo);
    // Runs action in the modal dialog once it shows; the dialog is closed
    // afterwards when action left it open, so that no step can hang.
    static void WhileOpen(QDialog* dialog, std::function<void()> action);

    // Runs the command and expects exactly one OK box with the refusal,
    // nothing written, and the focus on focus afterwards when one is given.
    void ExpectRefusal(QWidget* command, const QString& refusal, QWidget* focus = nullptr);

    // The switch answers nothing from now on, and the open dialog's requests
    // give up after 0.2 s and one retry.
    void SilenceSwitch();

    std::unique_ptr<QDialog> dialog_;
    // Answers any box no step expected, so that none can block; the test fails on it.
    std::unique_ptr<MessageBoxRecorder> unexpected_ = std::make_unique<MessageBoxRecorder>();
};

#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "messageboxrecorder.h"
#include "simsessiontest.h"

class ListView;
class QComboBox;
class QDialog;
class QLineEdit;
class QWidget;

// A dedicated dialog open on the simulated switch, shown and active, driven
// through its widgets as a user does; what reached the switch is read back
// from its journal as "OID TYPE VALUE" varbinds.
class DialogJournalTest : public SimSessionTest {
protected:
    using Writes = std::vector<std::vector<std::string>>;
    using SimSessionTest::SimSessionTest;

    void TearDown() override;

    // Shows the dialog (the test owns it from now on), waits until it is
    // active and empties the journal of its first reads.
    template <typename Dialog>
    Dialog& Open(Dialog* dialog) {
        OpenDialog(dialog);
        return *dialog;
    }
    void OpenDialog(QDialog* dialog);

    // The varbinds of every SET since the journal was last cleared, one list per PDU.
    Writes Written() const;
    // The operations ("GET", "GETNEXT", ...) the switch received since then.
    std::vector<std::string> Operations() const;
    // A varbind at {vendor} and suffix (".12.29.1.7.0", ".12.3.2.4.1.6.3").
    static std::string Integer(const std::string& suffix, int value);
    static std::string Gauge(const std::string& suffix, unsigned value);
    static std::string Text(const std::string& suffix, const std::string& text);
    static std::string Octets(const std::string& suffix, const std::string& hex);
    static std::string Ip(const std::string& suffix, const std::string& address);
    static std::string HexOf(const std::string& text);

    // As a user does: types into an emptied edit, picks a combo's option
    // ("" for none), clicks.
    static void Type(QLineEdit* edit, const QString& text);
    static void Choose(QComboBox* box, const QString& option);
    static void Click(QWidget* widget);
    // The cells of a list view's column, and a click on the row whose first cells read keys.
    static QStringList Column(const ListView* list, int column);
    static void ClickRow(ListView* list, const QStringList& keys);

    // Runs the command and expects exactly one OK box with the refusal,
    // nothing written, and the focus on focus afterwards when one is given.
    void ExpectRefusal(QWidget* command, const QString& refusal, QWidget* focus = nullptr);

    std::unique_ptr<QDialog> dialog_;
    // Answers any box no step expected, so that none can block; the test fails on it.
    std::unique_ptr<MessageBoxRecorder> unexpected_ = std::make_unique<MessageBoxRecorder>();
};

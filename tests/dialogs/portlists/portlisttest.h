#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messageboxrecorder.h"
#include "simsessiontest.h"
#include "tbindingdialog.h"

class ListView;
class QComboBox;
class QLineEdit;
class QWidget;
class TPortPage;

// A port-list dialog open on the simulated switch, shown and active, driven
// through its widgets; what reached the switch is read back from its
// journal as "OID TYPE VALUE" varbinds. Reads and writes that run in the
// background are waited for.
class PortListTest : public SimSessionTest {
protected:
    using Writes = std::vector<std::vector<std::string>>;

    explicit PortListTest(const std::string& extraData = "") : SimSessionTest(extraData) {}
    void TearDown() override;

    // Opens the dialog, waits for its first reads and empties the journal.
    template <typename Dialog>
    Dialog& Open(const std::function<Dialog*()>& create = [] { return new Dialog(nullptr); }) {
        Dialog* dialog = create();
        Show(dialog);
        return *dialog;
    }
    TBindingDialog& Form() const { return *form_; }
    // Runs the event loop until none of the dialog's bindings is Busy.
    void WaitIdle() const;

    // The varbinds of every SET since the journal was last cleared, one list per PDU.
    Writes Written() const;
    // "OID TYPE VALUE": oid in dotted numbers ("{vendor}" stands for the vendor's arc).
    static std::string Vb(const std::string& oid, const std::string& typeAndValue);
    static std::string Hex(const std::string& text);

    // As a user does: types into an emptied edit, picks a combo's option, clicks.
    static void Type(QLineEdit* edit, const QString& text);
    static void Choose(QComboBox* box, const QString& option);
    static void Click(QWidget* widget);
    // The rows of a list view, and a click on the row whose first cells read keys.
    static QStringList Column(const ListView* list, int column);
    static void ClickRow(ListView* list, const QStringList& keys);
    // Clicks the boxes of a page until exactly ports are checked; the ports checked.
    static void Tick(TPortPage* page, const std::vector<int>& ports);
    static std::vector<int> Ticked(const TPortPage* page);

    // Runs the command and expects exactly one OK box with refusal, the focus
    // on focus afterwards (when given) and nothing written.
    void ExpectRefusal(QWidget* command, const QString& refusal, QWidget* focus = nullptr);

    // The switch answers nothing from now on, and the open dialog's requests
    // give up after 0.2 s and one retry.
    void SilenceSwitch();

private:
    void Show(TBindingDialog* dialog);

    std::unique_ptr<TBindingDialog> form_;
    // Answers any box no step expected, so that none can block; the test fails on it.
    std::unique_ptr<MessageBoxRecorder> unexpected_;
};

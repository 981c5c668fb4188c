#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messageboxrecorder.h"
#include "simsessiontest.h"
#include "ttabledialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// A dialog of the access profiles open on the simulated switch, shown and
// active, driven through its widgets; what reached the switch is read back
// from its journal as "OID TYPE VALUE" varbinds.
class AccessProfileTest : public SimSessionTest {
protected:
    using Writes = std::vector<std::vector<std::string>>;

    void TearDown() override;

    // Opens the dialog and empties the journal of its first read.
    void Open(const std::function<TTableDialog*()>& create);
    TTableDialog& Form() const { return *form_; }

    // The varbinds of every SET since the journal was last cleared, one list per PDU.
    Writes Written() const;
    // A varbind of column under the table entry ".12.9..." at the row index "3" or "1.2".
    static std::string Integer(const std::string& entry, int column, const std::string& index, int value);
    static std::string Octets(const std::string& entry, int column, const std::string& index, const std::string& hex);
    static std::string Text(const std::string& entry, int column, const std::string& index, const std::string& text);
    static std::string Ip(const std::string& entry, int column, const std::string& index, const std::string& address);

    // Column and "TYPE VALUE" pairs of one row, as a SET would carry them.
    struct Cell {
        int column;
        std::string value;
    };
    static std::vector<std::string> Varbinds(const std::string& entry, const std::string& index,
                                             const std::vector<Cell>& cells);
    static std::string HexOf(const std::string& text);

    // As a user does: types into an emptied edit, picks a combo's option
    // ("" for none), clicks.
    static void Type(QLineEdit* edit, const QString& text);
    static void Choose(QComboBox* box, const QString& option);
    static void Click(QWidget* widget);
    void TypeItem(int item, const QString& text) const;
    void ChooseItem(int item, const QString& option) const;
    // Clicks the item's include box until it is checked (or not).
    void Include(int item, bool included = true) const;
    // Clicks port n's box on the first port page.
    void ClickPort(int n) const;
    QCheckBox* PortBox(int n) const;

    int Rows() const;
    // The cells of the list view's rows, in order.
    QStringList Column(int column) const;
    // Clicks the row whose first cells read keys.
    void ClickRow(const QStringList& keys) const;
    QString Status() const;

    // Runs the command and expects exactly one OK box with refusal, the
    // focus on focus afterwards and nothing written.
    void ExpectRefusal(QPushButton* command, const QString& refusal, QWidget* focus);

    std::unique_ptr<TTableDialog> form_;
    // Answers any box no step expected, so that none can block; the test fails on it.
    std::unique_ptr<MessageBoxRecorder> unexpected_;
};

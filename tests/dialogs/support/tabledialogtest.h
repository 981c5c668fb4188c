#pragma once

#include <QString>
#include <QStringList>

#include "dialogtest.h"
#include "ttabledialog.h"

class QCheckBox;

// A table dialog open on the simulated switch: what DialogTest offers, and
// steps on the dialog's own parts (its entry controls by item, its list,
// its first port page, its status place).
class TableDialogTest : public DialogTest {
protected:
    using DialogTest::ClickPort;
    using DialogTest::ClickRow;
    using DialogTest::Column;

    TTableDialog& Form() const { return static_cast<TTableDialog&>(*dialog_); }

    void TypeItem(int item, const QString& text) const;
    void ChooseItem(int item, const QString& option) const;
    // Clicks the item's include box until it is checked (or not).
    void Include(int item, bool included = true) const;
    // Port n's box on the first port page, and a click on it.
    QCheckBox* PortBox(int n) const;
    void ClickPort(int n) const;

    int Rows() const;
    // The cells of the list view's column, in order.
    QStringList Column(int column) const;
    // Clicks the row whose first cells read keys.
    void ClickRow(const QStringList& keys) const;
    // The text of status panel 0, the memo, and the memo's last line or the panel's text.
    QString Status() const;
    QString Memo() const;
    QString LastStatus() const;
};

/*
 * Wraps the table-dialog form behind short helpers so tests act on entries by item number, the
 * include boxes, port boxes of the first port page, the list view and the status output. Each
 * helper fetches the control from Form() on every call and hands it to the generic DialogTest
 * step.
 */
#include "tabledialogtest.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include "listview.h"
#include "statusbar.h"
#include "tportpage.h"
#include "tportuitform.h"

void TableDialogTest::TypeItem(int item, const QString& text) const { Type(Form().EntryEdit(item), text); }

void TableDialogTest::ChooseItem(int item, const QString& option) const { Choose(Form().EntryCombo(item), option); }

void TableDialogTest::Include(int item, bool included) const {
    QCheckBox* box = Form().Includes.Box(item);
    ASSERT_NE(box, nullptr);
    // Clicks only when the box differs from the wanted state, so calling it twice with the same
    // value leaves the box as it is; the assertion then confirms the click took effect.
    if (box->isChecked() != included) Click(box);
    ASSERT_EQ(box->isChecked(), included);
}

QCheckBox* TableDialogTest::PortBox(int n) const {
    // Ports count from 1, so port 1 is element 0 of the panel's box list.
    return Form().PortPages.at(0)->PortPanel->PortBoxes.at(static_cast<size_t>(n - 1));
}

void TableDialogTest::ClickPort(int n) const { ClickPort(Form().PortPages.at(0), n); }

int TableDialogTest::Rows() const { return Form().ListView1->RowCount(); }

QStringList TableDialogTest::Column(int column) const { return Column(Form().ListView1, column); }

void TableDialogTest::ClickRow(const QStringList& keys) const { ClickRow(Form().ListView1, keys); }

QString TableDialogTest::Status() const { return Form().StatusBar1->PanelText(0); }

// A dialog without a memo gives an empty string rather than dereferencing a null pointer.
QString TableDialogTest::Memo() const { return Form().Memo1 ? Form().Memo1->toPlainText() : QString(); }

// Dialogs with a memo report their last result as its final line; the rest fall back to status
// panel 0.
QString TableDialogTest::LastStatus() const { return Form().Memo1 ? LastLine(Form().Memo1) : Status(); }

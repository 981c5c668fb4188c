#pragma once

#include <QString>

#include <functional>

#include "accessprofiletest.h"

class QDialog;

// A table dialog of the entry tables or the multicast family open on the
// simulated switch: what AccessProfileTest offers, for dialogs whose
// binding reads and writes asynchronously and that open entry dialogs.
class TableDialogTest : public AccessProfileTest {
protected:
    // Opens the dialog, lets its first read end and empties the journal.
    void OpenRead(const std::function<TTableDialog*()>& create);
    // Lets what the dialog's binding started end (true when it did).
    bool Settled() const;
    // Clicks command and lets the read or write it started end.
    void Run(QWidget* command) const;

    // Runs action in the modal dialog once it shows; the dialog is closed
    // afterwards when action left it open, so that no step can hang.
    static void WhileOpen(QDialog* dialog, std::function<void()> action);

    QString Memo() const;
    // The last line of the memo, or the text of status panel 0.
    QString LastStatus() const;
};

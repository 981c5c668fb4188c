/*
 * Tracks whether a background dialog may start a command. It joins its own flag with the Busy
 * state of every binding the dialog owns, and lets those requests send again or stops them.
 */
#include "tdialogreadyflag.h"

#include <algorithm>

#include "messagebox.h"
#include "tbindingdialog.h"

bool TDialogReadyFlag::IsReady() const {
    const auto& bindings = dialog_.OwnedBindings();
    // A set flag alone is not enough: a Busy binding still blocks.
    return ready_ && std::none_of(bindings.begin(), bindings.end(), [](const auto& b) { return b->Busy; });
}

bool TDialogReadyFlag::Check(const QString& notComplete) const {
    if (IsReady()) return true;
    MessageBox::Inform(&dialog_, notComplete);
    return false;
}

void TDialogReadyFlag::Start() {
    ready_ = false;
    for (const auto& binding : dialog_.OwnedBindings()) binding->Request.Alive = true;
}

void TDialogReadyFlag::Set() { ready_ = true; }

void TDialogReadyFlag::Stop() {
    ready_ = true;
    // The flag is set at once, while running requests stop sending.
    for (const auto& binding : dialog_.OwnedBindings()) binding->Request.Alive = false;
}

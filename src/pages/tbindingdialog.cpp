/*
 * Runs the close protocol; FormClose, done and the destructor share closed_, so OnFormClose and
 * the closing of the bindings happen at most once.
 */
#include "tbindingdialog.h"

#include "ovboundedwait.h"

TBindingDialog::TBindingDialog(QWidget* owner) : QDialog(owner) {}

TBindingDialog::~TBindingDialog() {
    // Too late for the derived dialog's hook: only the bindings are closed.
    closed_ = true;
    bindings_.Close();
}

void TBindingDialog::FormClose() {
    if (closed_ || OvBoundedWait::DeferredPastCompletion(this, [this] { FormClose(); })) return;
    CloseNow();
}

void TBindingDialog::CloseNow() {
    if (closed_) return;
    closed_ = true;
    OnFormClose();
    bindings_.Close();
}

void TBindingDialog::done(int result) {
    if (OvBoundedWait::DeferredPastCompletion(this, [this, result] { done(result); })) return;
    // CloseNow runs before QDialog::done, so OnFormClose still finds the bindings while the dialog
    // is open.
    CloseNow();
    QDialog::done(result);
}

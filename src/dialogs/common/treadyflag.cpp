/*
 * Tracks whether the dialog may start a read or write, using a bool shared with completion
 * handlers. Begin clears it. The handlers that Watch chains in front of each binding's own
 * handlers set it again, and so do Settle when nothing went out and Stop. IsReady also requires
 * the dialog to be open and every watched binding to be not Busy. Run brackets a command between
 * Begin and Settle.
 */
#include "treadyflag.h"

#include <algorithm>

#include "messagebox.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2controls.h"
#include "tbindingdialog.h"

namespace {

// After a write that went well, a table binding with RefreshAfterSet reads
// the table again; the read's end sets the flag.
bool ReadFollows(const OvSNMPRequest2Controls& binding, const OvSNMPError& record) {
    // True only for a write that succeeded (Code 0) on a table item type, with RefreshAfterSet and
    // a live request. The refresh read's own completion then sets the flag, so setting it here
    // would let a command start while that read runs.
    const uint8_t type = binding.Request.List.ItemType;
    return record.Code == 0 && (type == MVT_FMV || type == MVT_UMV) && binding.RefreshAfterSet && binding.Request.Alive;
}

}  // namespace

TReadyFlag::TReadyFlag(TBindingDialog* dialog, const QString& notComplete)
    : dialog_(dialog), notComplete_(notComplete) {}

bool TReadyFlag::Closed() const { return dialog_ && dialog_->IsClosed(); }

void TReadyFlag::Watch(OvSNMPRequest2Controls& binding) {
    bindings_.push_back(&binding);
    // Both handlers capture the shared flag by value and keep it alive inside the binding, even
    // past this object. The handler that was installed before is captured as next and runs after
    // the flag is set.
    binding.OnGetDone = [ready = ready_, next = binding.OnGetDone](OvSNMPRequest2Controls& b, const OvSNMPError& r) {
        *ready = true;
        if (next) next(b, r);
    };
    binding.OnSetDone = [ready = ready_, next = binding.OnSetDone](OvSNMPRequest2Controls& b, const OvSNMPError& r) {
        if (!ReadFollows(b, r)) *ready = true;
        if (next) next(b, r);
    };
}

bool TReadyFlag::AnyBusy() const {
    return std::any_of(bindings_.begin(), bindings_.end(), [](const OvSNMPRequest2Controls* b) { return b->Busy; });
}

bool TReadyFlag::IsReady() const { return !Closed() && *ready_ && !AnyBusy(); }

bool TReadyFlag::CheckReady() const { return CheckReady(notComplete_); }

bool TReadyFlag::CheckReady(const QString& notComplete) const {
    if (IsReady()) return true;
    // A closed dialog refuses quietly: no box is raised over it.
    if (!Closed()) MessageBox::Inform(dialog_, notComplete);
    return false;
}

void TReadyFlag::Begin() {
    *ready_ = false;
    // After the close the bindings may be gone, so only the flag is touched; it stays cleared.
    if (Closed()) return;
    for (OvSNMPRequest2Controls* binding : bindings_) binding->Request.Alive = true;
}

void TReadyFlag::Settle() {
    // If a request did go out, its binding is Busy, and the completion handler sets the flag later
    // instead.
    if (Closed() || !AnyBusy()) *ready_ = true;
}

void TReadyFlag::Run(const std::function<void()>& command) {
    Begin();
    try {
        command();
    } catch (...) {
        Settle();
        throw;
    }
    Settle();
}

void TReadyFlag::Stop() {
    // Requests are marked not alive, so they send no more, and the flag is set at once without
    // waiting for answers still in flight.
    if (!Closed())
        for (OvSNMPRequest2Controls* binding : bindings_) binding->Request.Alive = false;
    *ready_ = true;
}

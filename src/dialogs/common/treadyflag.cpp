#include "treadyflag.h"

#include "messagebox.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2controls.h"

namespace {

// After a write that went well, a table binding with RefreshAfterSet reads
// the table again; the read's end sets the flag.
bool ReadFollows(const OvSNMPRequest2Controls& binding, const OvSNMPError& record) {
    const uint8_t type = binding.Request.List.ItemType;
    return record.Code == 0 && (type == MVT_FMV || type == MVT_UMV) && binding.RefreshAfterSet && binding.Request.Alive;
}

}  // namespace

TReadyFlag::TReadyFlag(QWidget* owner, OvSNMPRequest2Controls& binding, const QString& notComplete)
    : owner_(owner), binding_(binding), notComplete_(notComplete) {
    binding.OnGetDone = [ready = ready_, next = binding.OnGetDone](OvSNMPRequest2Controls& b, const OvSNMPError& r) {
        *ready = true;
        if (next) next(b, r);
    };
    binding.OnSetDone = [ready = ready_, next = binding.OnSetDone](OvSNMPRequest2Controls& b, const OvSNMPError& r) {
        if (!ReadFollows(b, r)) *ready = true;
        if (next) next(b, r);
    };
}

bool TReadyFlag::CanStart() const { return *ready_ && !binding_.Busy; }

bool TReadyFlag::CheckReady() {
    if (CanStart()) return true;
    MessageBox::Inform(owner_, notComplete_);
    return false;
}

void TReadyFlag::Begin() {
    *ready_ = false;
    binding_.Request.Alive = true;
}

void TReadyFlag::Settle() {
    if (!binding_.Busy) *ready_ = true;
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
    binding_.Request.Alive = false;
    *ready_ = true;
}

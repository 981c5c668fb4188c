#include "treadyflag.h"

#include <algorithm>

#include "messagebox.h"
#include "tbindingdialog.h"

bool TReadyFlag::IsReady() const {
    const auto& bindings = dialog_.OwnedBindings();
    return ready_ && std::none_of(bindings.begin(), bindings.end(), [](const auto& b) { return b->Busy; });
}

bool TReadyFlag::Check(const QString& notComplete) const {
    if (IsReady()) return true;
    MessageBox::Inform(&dialog_, notComplete);
    return false;
}

void TReadyFlag::Start() {
    ready_ = false;
    for (const auto& binding : dialog_.OwnedBindings()) binding->Request.Alive = true;
}

void TReadyFlag::Set() { ready_ = true; }

void TReadyFlag::Stop() {
    ready_ = true;
    for (const auto& binding : dialog_.OwnedBindings()) binding->Request.Alive = false;
}

#include "ovbindingowner.h"

#include <algorithm>

#include "ovboundedwait.h"
#include "ovsnmprequest2controls.h"

OvBindingOwner::~OvBindingOwner() { Close(); }

void OvBindingOwner::AdoptBinding(OvSNMPRequest2Controls* binding) {
    if (binding && !Owns(binding)) bindings_.emplace_back(binding);
}

bool OvBindingOwner::Owns(const OvSNMPRequest2Controls* binding) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [binding](const auto& b) { return b.get() == binding; });
}

int OvBindingOwner::CloseWaitMs(const OvSNMPRequest2Controls& binding) {
    const OvSNMPRequest& request = binding.Request;
    const long long tries = std::max(request.Retries, 0) + 1LL;
    const long long worst = std::max(request.Timeout, 0) * 10LL * tries + CloseMarginMs;
    return static_cast<int>(std::min<long long>(worst, OvSNMPRequest::DestroyWaitMs));
}

bool OvBindingOwner::Waitable(const OvSNMPRequest2Controls& binding) {
    // A binding that is Busy with nothing in flight is inside a synchronous
    // operation further up, or lost its answer with the session: waiting
    // cannot change it.
    return binding.Busy && binding.Request.Pending > 0;
}

void OvBindingOwner::Close() {
    // Taken out first: the wait runs the event loop, and a close arriving
    // there must find nothing left.
    std::vector<std::unique_ptr<OvSNMPRequest2Controls>> closing = std::move(bindings_);
    bindings_.clear();
    if (closing.empty()) return;
    int limit = 0;
    for (const auto& binding : closing) {
        binding->Request.Alive = false;
        limit = std::max(limit, CloseWaitMs(*binding));
    }
    OvBoundedWait::Until(
        [&closing] { return std::none_of(closing.begin(), closing.end(), [](const auto& b) { return Waitable(*b); }); },
        limit);
    closing.clear();
}

#pragma once

#include <memory>
#include <vector>

#include "ovsnmprequest2controls.h"

// Owns the bindings of one window and closes them all in one way: every
// request stops sending (Alive false), a bounded wait lets the requests in
// flight end while a binding is Busy, then the bindings are destroyed.
// Dialogs get it through TBindingDialog; the front panel holds one itself.
class OvBindingOwner {
public:
    // Added to a request's own worst case (timeout times tries) for the
    // answer that arrives at its very end to be handled.
    static constexpr int CloseMarginMs = 500;

    OvBindingOwner() = default;
    // Closes what is still owned.
    ~OvBindingOwner();
    OvBindingOwner(const OvBindingOwner&) = delete;
    OvBindingOwner& operator=(const OvBindingOwner&) = delete;

    // Takes binding over; returns it for convenience.
    template <typename Binding>
    Binding* Adopt(Binding* binding) {
        AdoptBinding(binding);
        return binding;
    }

    const std::vector<std::unique_ptr<OvSNMPRequest2Controls>>& Bindings() const { return bindings_; }
    bool Owns(const OvSNMPRequest2Controls* binding) const;
    // The nth owned binding of type Binding (0 for the first), nullptr when there is none.
    template <typename Binding>
    Binding* Find(int nth = 0) const {
        for (const auto& owned : bindings_)
            if (auto* found = dynamic_cast<Binding*>(owned.get()); found && nth-- == 0) return found;
        return nullptr;
    }

    // The close: see above. A close that arrives while one waits finds
    // nothing left to close. Adopted again afterwards, bindings are closed
    // at the next Close.
    void Close();

    // How long a close waits for binding at most: its request's timeout
    // times its tries plus the margin, never more than a request's own
    // destroy wait.
    static int CloseWaitMs(const OvSNMPRequest2Controls& binding);
    // Busy with an answer still to come: the only state a wait can end.
    static bool Waitable(const OvSNMPRequest2Controls& binding);

private:
    void AdoptBinding(OvSNMPRequest2Controls* binding);

    std::vector<std::unique_ptr<OvSNMPRequest2Controls>> bindings_;
};

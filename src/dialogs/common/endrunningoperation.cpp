/*
 * Stops the binding's running request and waits, within a bound, until it is no longer Busy. It
 * then lets the request send again.
 */
#include "endrunningoperation.h"

#include "ovbindingowner.h"
#include "ovboundedwait.h"
#include "ovsnmprequest2controls.h"

void EndRunningOperation(OvSNMPRequest2Controls& binding) {
    if (!binding.Busy) return;
    binding.Request.Alive = false;
    OvBoundedWait::Until([&binding] { return !binding.Busy; }, OvBindingOwner::CloseWaitMs(binding));
    binding.Request.Alive = true;
}

#pragma once

class OvSNMPRequest2Controls;

// Before an asynchronous binding starts another read or write, the one
// still under way ends: its request sends no more (a walk stops at its next
// row), a bounded wait lets the answer in flight in, and the request may
// send again. Nothing happens while the binding is not Busy.
void EndRunningOperation(OvSNMPRequest2Controls& binding);

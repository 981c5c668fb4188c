/*
 * Waits by running the Qt event loop in short slices until a condition holds or a deadline passes.
 * It refuses to wait inside a completion, which CompletionScope marks with a nesting counter.
 * Actions deferred during a completion are collected and posted as queued calls on their context
 * when the outermost scope ends.
 */
#include "ovboundedwait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

struct DeferredCall {
    QPointer<QObject> context;
    std::function<void()> action;
};

// Everything runs on the user-interface thread.
int g_completionDepth = 0;
std::vector<DeferredCall> g_deferred;

void PostDeferredCalls() {
    std::vector<DeferredCall> calls = std::exchange(g_deferred, {});
    for (DeferredCall& call : calls)
        if (call.context) QMetaObject::invokeMethod(call.context, std::move(call.action), Qt::QueuedConnection);
}

}  // namespace

bool OvBoundedWait::InCompletion() { return g_completionDepth > 0; }

bool OvBoundedWait::Until(const std::function<bool()>& condition, int limitMs) {
    if (condition()) return true;
    if (InCompletion() || limitMs <= 0 || !QCoreApplication::instance()) return false;
    const QDeadlineTimer deadline(limitMs);
    // Wakes the wait below even when nothing else happens.
    QTimer wake;
    // The timer's ticks wake WaitForMoreEvents at least every PollMs, so the deadline is seen even
    // when no other event arrives.
    wake.start(PollMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (condition()) return true;
    }
    // One last check after the deadline, so a condition that came true during the final slice
    // still counts.
    return condition();
}

bool OvBoundedWait::DeferredPastCompletion(QObject* context, std::function<void()> action) {
    if (!InCompletion()) return false;
    g_deferred.push_back({context, std::move(action)});
    return true;
}

OvBoundedWait::CompletionScope::CompletionScope() { ++g_completionDepth; }

OvBoundedWait::CompletionScope::~CompletionScope() {
    // Only the end of the outermost scope posts the deferred calls.
    if (--g_completionDepth == 0) PostDeferredCalls();
}

#include "snmpeventprocessor.h"

#include <QPointer>
#include <QSocketNotifier>

#include <set>

#include "ovboundedwait.h"
#include "ovsnmpsession.h"

namespace {

// Rounded up: a wake-up before the library's time would find nothing due.
int WholeMilliseconds(std::chrono::microseconds delay) {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(delay).count());
}

}  // namespace

SnmpEventProcessor::SnmpEventProcessor() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SnmpEventProcessor::WakeUp);
}

SnmpEventProcessor::~SnmpEventProcessor() = default;

void SnmpEventProcessor::Start() {
    started_ = true;
    Reschedule();
}

void SnmpEventProcessor::Stop() {
    started_ = false;
    timer_.stop();
    notifiers_.clear();
}

void SnmpEventProcessor::Reschedule() {
    OvSNMPSession* session = OvSNMPSession::Global();
    // Inside a wake-up the reschedule at its end covers what completions sent.
    if (!session || !started_ || inWakeUp_) return;
    std::set<int> current;
    for (int fd : session->SocketDescriptors()) {
        current.insert(fd);
        if (notifiers_.count(fd)) continue;
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, &SnmpEventProcessor::WakeUp);
        notifiers_.emplace(fd, std::move(notifier));
    }
    for (auto it = notifiers_.begin(); it != notifiers_.end();)
        it = current.count(it->first) ? std::next(it) : notifiers_.erase(it);
    if (const auto due = session->NextTimeout())
        timer_.start(WholeMilliseconds(*due));
    else
        timer_.stop();
}

void SnmpEventProcessor::WakeUp() {
    if (inWakeUp_) return;
    OvSNMPSession* session = OvSNMPSession::Global();
    if (!session) return;
    ++wakeUps_;
    // A completion may end the session, and this pump with it.
    QPointer<SnmpEventProcessor> alive(this);
    inWakeUp_ = true;
    {
        // Completions run here: nothing in them may wait, and a close they
        // ask for waits until they have returned.
        OvBoundedWait::CompletionScope completing;
        session->ProcessPendingEvents();
    }
    if (!alive) return;
    inWakeUp_ = false;
    if (OvSNMPSession::Global() == session) Reschedule();
}

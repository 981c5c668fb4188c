#pragma once

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class QSocketNotifier;

// Lets the SNMP library handle what is pending when one of its sockets
// becomes readable and when its next retransmission or timeout falls due;
// while no request is outstanding it sleeps. Everything runs on the
// user-interface thread; a wake-up never nests.
class SnmpEventProcessor : public QObject {
    Q_OBJECT
public:
    SnmpEventProcessor();
    ~SnmpEventProcessor() override;

    void Start();
    void Stop();
    bool IsActive() const { return started_; }
    // Watches the session's sockets and sets the timer to the library's next
    // timeout; called after every send and after every wake-up.
    void Reschedule();

    // For tests: how often the pump woke, and whether a timer will wake it.
    int WakeUps() const { return wakeUps_; }
    bool TimerPending() const { return timer_.isActive(); }

private:
    void WakeUp();

    QTimer timer_;
    std::map<int, std::unique_ptr<QSocketNotifier>> notifiers_;
    bool started_ = false;
    bool inWakeUp_ = false;
    int wakeUps_ = 0;
};

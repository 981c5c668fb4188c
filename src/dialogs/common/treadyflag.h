#pragma once

#include <QString>

#include <functional>
#include <memory>

class OvSNMPRequest2Controls;
class QWidget;

// The ready flag of a dialog whose binding reads and writes asynchronously:
// set while no read or write that the dialog started is under way. A command
// clears it as it starts (Begin); the end of the read sets it again, and so
// does the end of a write that no read follows (a failed write, or one
// without a refresh); "Stop" sets it at once. A command that finds it clear,
// or the binding Busy, is refused with the dialog's "not complete" message.
//
// The flag takes over the binding's OnGetDone and OnSetDone: handlers the
// dialog installed there before still run, after the flag has been set.
class TReadyFlag {
public:
    TReadyFlag(QWidget* owner, OvSNMPRequest2Controls& binding, const QString& notComplete);

    bool IsReady() const { return *ready_; }
    // The flag is set and the binding not Busy.
    bool CanStart() const;
    // CanStart, or else an OK box with the "not complete" message.
    bool CheckReady();
    // A command starts: the flag is cleared and the request may send again.
    void Begin();
    // After a command: with nothing under way (it raised, or its request
    // sent nothing) the flag is set again.
    void Settle();
    // Begin, the command, Settle (also when the command raises).
    void Run(const std::function<void()>& command);
    // "Stop": the request sends no more, which ends a running walk at its
    // next row; ready at once.
    void Stop();
    const QString& NotComplete() const { return notComplete_; }

private:
    QWidget* owner_;
    OvSNMPRequest2Controls& binding_;
    QString notComplete_;
    // Shared with the handlers, which may outlive the flag inside the binding.
    std::shared_ptr<bool> ready_ = std::make_shared<bool>(true);
};

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class OvSNMPRequest2Controls;
class TBindingDialog;

// The ready flag of a dialog whose bindings read and write asynchronously:
// set while no read or write that the dialog started is under way. A command
// clears it as it starts (Begin); the end of a read sets it again, and so
// does the end of a write that no read follows (a failed write, or one
// without a refresh); "Stop" sets it at once. Nothing starts either while a
// watched binding is Busy: an answer still on its way would run into the
// new operation. A command that finds the dialog not ready is refused with
// the dialog's "not complete" message, or quietly.
//
// The flag takes over the OnGetDone and OnSetDone of each binding it
// watches: handlers installed there before still run, after the flag has
// been set. Install none after Watch. Once the dialog that owns the
// bindings closes, nothing starts any more and the bindings, which the close
// destroys, are left alone.
class TReadyFlag {
public:
    // dialog: the owner of the bindings and the parent of the refusals' boxes.
    explicit TReadyFlag(TBindingDialog* dialog, const QString& notComplete = {});

    // The flag follows the completions of binding too.
    void Watch(OvSNMPRequest2Controls& binding);

    // The flag is set and no watched binding is Busy.
    bool IsReady() const;
    // IsReady, or else an OK box with the "not complete" message (or notComplete).
    bool CheckReady() const;
    bool CheckReady(const QString& notComplete) const;
    // A command starts: the flag is cleared and the requests may send again.
    void Begin();
    // After a command: with nothing under way (it raised, or its requests
    // sent nothing) the flag is set again.
    void Settle();
    // Begin, the command, Settle (also when the command raises).
    void Run(const std::function<void()>& command);
    // "Stop": the requests send no more, which ends a running walk at its
    // next row; the flag is set at once.
    void Stop();
    const QString& NotComplete() const { return notComplete_; }

private:
    bool Closed() const;
    bool AnyBusy() const;

    TBindingDialog* dialog_;
    QString notComplete_;
    std::vector<OvSNMPRequest2Controls*> bindings_;
    // Shared with the handlers, which may outlive the flag inside the bindings.
    std::shared_ptr<bool> ready_ = std::make_shared<bool>(true);
};

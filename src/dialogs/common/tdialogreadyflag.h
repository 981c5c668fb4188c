#pragma once

class QString;
class TBindingDialog;

// Whether a dialog whose bindings run in the background may start a read or
// a write: a command clears the flag as it starts one, the dialog sets it
// again when a binding tells that its get or set has ended (well or not),
// and "Stop" sets it at once. Nothing starts either while one of the
// dialog's bindings is Busy: an answer still on its way would run into the
// new operation.
class TDialogReadyFlag {
public:
    explicit TDialogReadyFlag(TBindingDialog& dialog) : dialog_(dialog) {}

    // Set, and none of the dialog's bindings Busy.
    bool IsReady() const;
    // Ready, or an OK box over the dialog with notComplete, and false.
    bool Check(const QString& notComplete) const;

    // A command starts: the flag is cleared and the requests may send
    // again (after a Stop).
    void Start();
    void Set();
    // The flag is set and the requests send nothing more, which ends a
    // running walk once the answer in flight has come.
    void Stop();

private:
    TBindingDialog& dialog_;
    bool ready_ = true;
};

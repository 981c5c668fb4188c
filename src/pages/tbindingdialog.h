#pragma once

#include <QDialog>

#include <memory>

#include "ovbindingowner.h"

// The base of every dialog that owns bindings (OvSNMPRequest2Controls and
// the classes derived from it).
//
// Using it:
// - Create each binding with the dialog as its owner and hand it over with
//   Adopt (the dialog deletes it); keep the returned pointer, or look it up
//   again with FindBinding<OvSNMPRequest2Edits>(n).
// - Close as any dialog closes: accept(), reject(), done(), close(), the
//   close box or Esc. Each of them runs FormClose once: OnFormClose (your
//   close-time work, with the bindings still there), then every request
//   stops sending, a bounded wait lets the answers in flight arrive while a
//   binding is Busy (at most a request's timeout times its tries and a
//   margin, see OvBindingOwner), and the bindings are destroyed. Override
//   done() only to call TBindingDialog::done() from it.
// - A close asked for inside a request's completion (an OnGetDone or
//   OnSetDone handler, ShowValues, AfterGet, ...) takes effect once that
//   completion has returned, never inside it; the dialog is still open
//   until then.
// - Once closed no completion reaches the dialog or its bindings. Delete
//   the dialog after it has closed (after exec() returned), not from within
//   a completion. A dialog destroyed unclosed still destroys its bindings,
//   but its OnFormClose runs only when its own destructor calls FormClose().
class TBindingDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBindingDialog(QWidget* owner);
    ~TBindingDialog() override;

    // The dialog owns binding from now on.
    template <typename Binding>
    Binding* Adopt(Binding* binding) {
        return bindings_.Adopt(binding);
    }
    // The nth owned binding of type Binding (0 for the first), nullptr when there is none.
    template <typename Binding>
    Binding* FindBinding(int nth = 0) const {
        return bindings_.template Find<Binding>(nth);
    }
    const std::vector<std::unique_ptr<OvSNMPRequest2Controls>>& OwnedBindings() const { return bindings_.Bindings(); }

    // The close protocol, once; later calls do nothing. Inside a completion
    // it is put off until the completion has returned.
    void FormClose();
    bool IsClosed() const { return closed_; }

protected:
    // The dialog's own close-time work, run once at the start of the close
    // while its bindings still exist (stop timers, forget pointers into
    // the bindings).
    virtual void OnFormClose() {}
    void done(int result) override;

private:
    void CloseNow();

    OvBindingOwner bindings_;
    bool closed_ = false;
};

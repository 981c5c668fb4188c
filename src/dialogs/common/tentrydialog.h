#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

#include "ovbindingowner.h"

// The entry dialog of a table dialog: created once, when the table dialog
// is, kept until it goes, and opened modally each time the user adds an
// entry or edits the selected one. Its controls may be bound to the table
// dialog's binding, or to a binding of its own (Adopt), which lives as long
// as the entry dialog does: closing it only hides it.
class TEntryDialog : public QDialog {
    Q_OBJECT
public:
    enum EntryMode : uint8_t { EditMode = 1, AddMode = 2 };

    // The mode of the last opening.
    EntryMode Mode = EditMode;

    ~TEntryDialog() override;

    // Opens modally in mode, captioned caption ("" keeps the caption);
    // returns how it was closed (Accepted or Rejected).
    int Open(EntryMode mode, const QString& caption = {});

    // The caption of a dialog that adds: caption followed by " (Add)".
    static QString AddCaption(const QString& caption);

    template <typename Binding>
    Binding* Adopt(Binding* binding) {
        return bindings_.Adopt(binding);
    }

protected:
    explicit TEntryDialog(QWidget* owner);
    // Each opening, in the new Mode, before the dialog shows.
    virtual void FormActivate() {}

private:
    OvBindingOwner bindings_;
};

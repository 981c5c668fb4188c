#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

#include "ovbindingowner.h"

class QFormLayout;
class QHBoxLayout;
class QPushButton;

// The entry dialog of a table dialog: created with the table dialog (or for
// one entry), and opened each time the user adds an entry or edits the
// selected one: modally (Open), or window-modal over its owner while the
// owner goes on (OpenOver). Its controls stand a line each in Fields, its
// commands at the right of a row under them. They may be bound to the table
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
    // Opens window-modal over its owner in mode, captioned so, and returns
    // at once; finished() tells when it has closed.
    void OpenOver(EntryMode mode, const QString& caption = {});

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
    // A command at the end of the row of commands.
    QPushButton* AddCommand(const QString& caption);

    // The entry controls, a line each (a caption and its control, or a control alone).
    QFormLayout* Fields;

private:
    void Prepare(EntryMode mode, const QString& caption);

    QHBoxLayout* commands_;
    OvBindingOwner bindings_;
};

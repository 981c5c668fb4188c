#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <vector>

#include "itemset.h"
#include "ovsnmpcodes.h"
#include "tincludechecks.h"
#include "tstatusdialog.h"

class OvSNMPRequest2Edits;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct OvSNMPVarDef;

// The dialog of one scalar group (or of one table entry addressed by the
// values of its keys) that the generic editor cannot lay out: a column of
// entry controls bound to the variables, each beside its caption or beside
// an include check box of that caption, a row of commands, and the place of
// the status lines: a memo, or the first panel of a status bar.
//
// A dialog of this kind adds its entries with AddEntries (or its own lines
// with AddLine), its commands with AddCommand, and reads the group with
// Refresh once they are bound.
class TScalarDialog : public TStatusDialog {
    Q_OBJECT
public:
    struct Layout {
        const OvSNMPVarDef* Table;  // the variables, ended by a null record
        StatusPlace Status;
        uint8_t ItemType = SVT_SV;
        int KeyCount = 0;
    };

    // One entry control of a variable, in a table of them (AddEntries).
    struct Entry {
        enum Kind : uint8_t {
            Edit,
            Combo,
            ReadOnly,  // an edit that shows a read-only variable
            Hidden,    // an edit that holds the value for controls of the dialog's own
        };
        int Item;
        Kind Control;
        const char* Format = "";        // Edit and Hidden: the input rule ("%s{l16}"), "" for none
        bool Included = false;          // an include check box in place of the caption
        const char* Caption = nullptr;  // in place of the variable's caption
    };

    // Owned by the dialog, synchronous unless the dialog says otherwise.
    OvSNMPRequest2Edits* Binding;
    QWidget* EntryPanel;
    TIncludeChecks Includes;

    // The control of an item (nullptr when it has none of that kind).
    QWidget* EntryControl(int item) const;
    QLineEdit* EntryEdit(int item) const;
    QComboBox* EntryCombo(int item) const;
    // The edit's text or the combo box's current text; "" without a control.
    QString EntryText(int item) const;

    // Reads the variables; false, with the failure in the status place, when that failed.
    bool Refresh();
    // The user's Refresh: nothing while a read or write in the background
    // still waits for its answer, which a second request would cross.
    bool RefreshWhenIdle();

protected:
    TScalarDialog(QWidget* owner, const Layout& layout);

    void AddEntries(std::span<const Entry> entries);
    QWidget* AddEntry(const Entry& entry);
    // A line of the entry column: a caption (a label or a check box) and a control.
    QLabel* AddLine(const QString& caption, QWidget* control);
    void AddLine(QWidget* caption, QWidget* control);
    // A command at the end of the row of commands.
    QPushButton* AddCommand(const QString& caption, const std::function<void()>& handler);

    // A failed read or write in the status place: the memo takes it as a
    // status line of the binding, the panel as the text.
    void ShowFailure(const std::exception& e);

    // Writes the items whose include box is checked, the others left out,
    // and puts every item's access back; false, with the failure in the
    // status place, when the write failed.
    bool WriteIncluded();
    // Set Checked of the dialogs that write the checked fields and read them
    // again: every checked address must be a valid one (a refusal at its
    // edit writes nothing), the checked fields are written, the group is read
    // again after a write that went well, and the boxes are cleared. With no
    // box checked nothing happens.
    void SetCheckedAddresses(ItemSet addresses);
    // Every entry edit emptied, every entry combo box without a choice.
    void EmptyEntries();

private:
    void Remember(int item, QWidget* control);

    QGridLayout* entryGrid_;
    std::vector<QWidget*> controls_;  // by item
};

#pragma once

#include <cstdint>

#include "tbindingdialog.h"

class OvSNMPRequest2Edits;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
struct OvSNMPVarDef;

// A dialog of the monitors and bridge settings whose outcomes go to a memo
// under its controls: the status lines of its bindings, and its own
// messages as lines of their own. The dialog lays its controls out in
// Content and puts its commands, left to right, with AddCommand.
class TMemoDialog : public TBindingDialog {
    Q_OBJECT
public:
    // Enough lines to look back on, few enough that a monitor polling for a
    // day does not fill the memory.
    static constexpr int MemoLines = 500;

    QPlainTextEdit* Memo1;

    // A line of the dialog's own in the memo.
    void ShowMessage(const QString& text);

protected:
    explicit TMemoDialog(QWidget* owner);

    // A binding owned by the dialog over table, reporting to the memo.
    OvSNMPRequest2Edits* NewBinding(const OvSNMPVarDef* table, uint8_t itemType, int32_t keyCount, uint8_t mode);
    QPushButton* AddCommand(const QString& caption);
    // "Close", at the right end of the commands.
    QPushButton* AddCloseCommand();

    QVBoxLayout* Content;

private:
    QPushButton* NewCommand(const QString& caption);

    QHBoxLayout* commands_;
    QSpacerItem* stretch_;
};

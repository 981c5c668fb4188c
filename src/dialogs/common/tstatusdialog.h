#pragma once

#include <cstdint>
#include <exception>

#include "tbindingdialog.h"

class OvSNMPRequest2Controls;
class OvSNMPRequest2Edits;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class StatusBar;
struct OvSNMPVarDef;

// The frame of the dedicated dialogs: a column of the dialog's own controls
// (Content), a row of commands, and under them the place where the dialog
// tells how its reads and writes went and its own messages: a read-only
// memo that keeps a line for each, or a status bar whose one panel spans it
// and shows the last. The bindings of the dialog report there.
class TStatusDialog : public TBindingDialog {
    Q_OBJECT
public:
    enum class StatusPlace : uint8_t { Memo, Panel };
    // Where the commands gather: at the left (what is added at the end of
    // the row stays at the right end), or at the right.
    enum class CommandsAt : uint8_t { Left, Right };
    // Enough lines to look back on, few enough that a dialog polling for a
    // day does not fill the memory.
    static constexpr int MemoLines = 500;

    // The status place: one of them, the other nullptr.
    QPlainTextEdit* Memo1 = nullptr;
    StatusBar* StatusBar1 = nullptr;

    // A message of the dialog's own: a line of the memo, or the panel's text.
    void ShowMessage(const QString& text);
    // The failure of a read or write, as a message.
    void ShowFailure(const std::exception& e);

protected:
    TStatusDialog(QWidget* owner, StatusPlace status, CommandsAt commands);

    // The status lines of binding go to the status place.
    void ReportTo(OvSNMPRequest2Controls& binding) const;
    // A binding owned by the dialog over table, reporting to the status place.
    OvSNMPRequest2Edits* NewBinding(const OvSNMPVarDef* table, uint8_t itemType, int32_t keyCount, uint8_t mode);
    // A command after the others.
    QPushButton* AddCommand(const QString& caption);
    // A control at the right end of a row of commands at the left ("Close", a count).
    void AddAtCommandsEnd(QWidget* control);
    // "Close", at the right end of a row of commands at the left.
    QPushButton* AddCloseCommand();

    QVBoxLayout* Content;

private:
    QHBoxLayout* commands_;
    QSpacerItem* stretch_;
    CommandsAt commandsAt_;
};

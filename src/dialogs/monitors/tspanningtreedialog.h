#pragma once

#include <cstdint>
#include <exception>

#include "ovsnmpvardef.h"
#include "tbindingdialog.h"

class OvSNMPRequest2Edits;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class StatusBar;
class TProgressForm;

// What the two spanning-tree dialogs share: the bridge's spanning-tree
// state shown in a label, every outcome in the first panel of a status bar,
// and a modal progress window while the switch carries out a change.
class TSpanningTreeDialog : public TBindingDialog {
    Q_OBJECT
public:
    static constexpr const char* Enabled = "enabled";

    QGridLayout* Entries;
    QLabel* lblState;
    StatusBar* StatusBar1;
    // The spanning tree's state as the switch has it, into lblState.
    OvSNMPRequest2Edits* StateBinding;

    // The state label reads "enabled".
    bool StateEnabled() const;

protected:
    // The spanning tree on or off for the whole bridge.
    static const OvSNMPVarDef StateTable[];

    explicit TSpanningTreeDialog(QWidget* owner);

    // A binding of scalars owned by the dialog, reporting to status panel 0;
    // synchronous (mode 0) unless mode says otherwise.
    OvSNMPRequest2Edits* NewBinding(const OvSNMPVarDef* table, uint8_t mode = 0);
    QPushButton* AddCommand(const QString& caption);
    void ShowMessage(const QString& text);
    void ShowFailure(const std::exception& e);
    // Shows progress modally, captioned and prompted so, until it closes by itself.
    static void RunProgress(TProgressForm& progress, const QString& caption, const QString& prompt);

private:
    QHBoxLayout* commands_;
};

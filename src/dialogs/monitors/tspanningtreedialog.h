#pragma once

#include "ovsnmpvardef.h"
#include "tstatusdialog.h"

class QGridLayout;
class QLabel;
class TProgressForm;

// What the two spanning-tree dialogs share: the bridge's spanning-tree
// state shown in a label, every outcome in the first panel of a status bar,
// and a modal progress window while the switch carries out a change.
class TSpanningTreeDialog : public TStatusDialog {
    Q_OBJECT
public:
    static constexpr const char* Enabled = "enabled";

    QGridLayout* Entries;
    QLabel* lblState;
    // The spanning tree's state as the switch has it, into lblState.
    OvSNMPRequest2Edits* StateBinding;

    // The state label reads "enabled".
    bool StateEnabled() const;

protected:
    // The spanning tree on or off for the whole bridge.
    static const OvSNMPVarDef StateTable[];

    explicit TSpanningTreeDialog(QWidget* owner);

    // A binding of scalars owned by the dialog, reporting to status panel 0;
    // synchronous unless mode says otherwise.
    OvSNMPRequest2Edits* NewScalarBinding(const OvSNMPVarDef* table, uint8_t mode = 0);
    // Shows progress modally, captioned and prompted so, until it closes by itself.
    static void RunProgress(TProgressForm& progress, const QString& caption, const QString& prompt);
};

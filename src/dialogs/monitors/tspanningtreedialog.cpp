/*
 * Builds what both spanning-tree dialogs share: a grid for their controls above a stretch, and a
 * label bound to the spanning-tree state variable. Derived dialogs place lblState in a grid row of
 * their own and call StateBinding->Get() to fill it. StateEnabled then compares the label's text.
 */
#include "tspanningtreedialog.h"

#include <QGridLayout>
#include <QLabel>

#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tprogressform.h"

const OvSNMPVarDef TSpanningTreeDialog::StateTable[] = {
    {VENDOR_ARC ".12.15.1.1", "STP State Control", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};

namespace {

// The longest refusal of the settings in sight in the status bar.
constexpr int kMinimumWidth = 440;

}  // namespace

TSpanningTreeDialog::TSpanningTreeDialog(QWidget* owner) : TStatusDialog(owner, StatusPlace::Panel, CommandsAt::Left) {
    Entries = new QGridLayout;
    // Controls keep their own width; the room left stays on the right.
    Entries->setColumnStretch(2, 1);
    Content->addLayout(Entries);
    Content->addStretch(1);
    lblState = new QLabel(this);
    StateBinding = NewScalarBinding(StateTable);
    StateBinding->Associate(0, lblState);
    setMinimumWidth(kMinimumWidth);
}

OvSNMPRequest2Edits* TSpanningTreeDialog::NewScalarBinding(const OvSNMPVarDef* table, uint8_t mode) {
    // Scalars have no key columns, hence the zero.
    return NewBinding(table, SVT_SV, 0, mode);
}

// Before any read the label is empty, so this is false until a read says "enabled".
bool TSpanningTreeDialog::StateEnabled() const { return lblState->text() == QLatin1String(Enabled); }

void TSpanningTreeDialog::RunProgress(TProgressForm& progress, const QString& caption, const QString& prompt) {
    progress.setWindowTitle(caption);
    progress.LB_Prompt->setText(prompt);
    progress.exec();
}

/*
 * Switches the bridge's spanning tree on or off. Two bindings read the same state variable:
 * WantedBinding fills the combo box the user edits, and the inherited StateBinding fills the label
 * with the switch's state. A read always refreshes both. Set writes the combo's choice. Enabling
 * first asks for confirmation, then blocks in a modal progress window, and each write ends with a
 * fresh read.
 */
#include "tspanningtreealgorithmform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "messagebox.h"
#include "ovexception.h"
#include "ovsnmprequest2edits.h"
#include "tprogressform.h"

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget* owner) : TSpanningTreeDialog(owner) {
    cbxState = new QComboBox(this);
    Entries->addWidget(new QLabel(QStringLiteral("STP State Control"), this), 0, 0);
    Entries->addWidget(cbxState, 0, 1);
    Entries->addWidget(new QLabel(QStringLiteral("Current State"), this), 1, 0);
    Entries->addWidget(lblState, 1, 1);
    // A second binding on the same table as StateBinding, so the combo can be edited while the
    // label keeps what was last read.
    WantedBinding = NewScalarBinding(StateTable);
    WantedBinding->Associate(0, cbxState);
    GetButton = AddCommand(QStringLiteral("Refresh"));
    SetButton = AddCommand(QStringLiteral("Set"));
    connect(GetButton, &QPushButton::clicked, this, &TSpanningTreeAlgorithmForm::GetButtonClick);
    connect(SetButton, &QPushButton::clicked, this, &TSpanningTreeAlgorithmForm::SetButtonClick);
    // Reads at once, so the combo opens on the state the switch reports.
    GetButtonClick();
}

void TSpanningTreeAlgorithmForm::GetButtonClick() {
    try {
        WantedBinding->Get();
        StateBinding->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

void TSpanningTreeAlgorithmForm::SetButtonClick() {
    // Compared by text, so the confirmation and the progress window apply only when the chosen
    // option reads exactly "enabled".
    const bool enabling = cbxState->currentText() == QLatin1String(Enabled);
    if (cbxState->currentIndex() < 0 || (enabling && !EnablingConfirmed())) return;
    try {
        WantedBinding->Set(true, true);
    } catch (const OvException& e) {
        // Nothing to wait for, and the refusal stays in sight.
        return ShowFailure(e);
    }
    if (enabling) {
        TProgressForm progress(this);
        RunProgress(progress, QStringLiteral("Enable STP Progress"), QStringLiteral("Enable STP is doing..."));
    }
    // Reads both bindings again, so the label and the combo show what the switch took.
    GetButtonClick();
}

// Enabling what is enabled already asks nothing and writes nothing.
bool TSpanningTreeAlgorithmForm::EnablingConfirmed() {
    if (StateEnabled()) return false;
    return MessageBox::Show(this, MessageBox::ExecutableName(), QString::fromLatin1(EnableQuestion),
                            MessageBox::Buttons::OkCancel, MessageBox::Icon::Question) == MessageBox::Answer::Ok;
}

#include "tspanningtreedialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindowcentre.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "statusbar.h"
#include "statuspanel.h"
#include "tprogressform.h"

const OvSNMPVarDef TSpanningTreeDialog::StateTable[] = {
    {VENDOR_ARC ".12.15.1.1", "STP State Control", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};

namespace {

constexpr int kStatusBarHeight = 20;
constexpr int kStatusPanelWidth = 50;
// The longest refusal of the settings in sight in the status bar.
constexpr int kMinimumWidth = 440;

StatusBar* NewStatusBar(QWidget* parent) {
    auto* bar = new StatusBar(parent);
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    // Messages are long: the one panel takes the whole bar (added again
    // with a stretch, which a panel of the bar does not have).
    StatusPanel* panel = bar->AddPanel(kStatusPanelWidth);
    panel->setMinimumWidth(kStatusPanelWidth);
    panel->setMaximumWidth(QWIDGETSIZE_MAX);
    bar->removeWidget(panel);
    bar->addWidget(panel, 1);
    panel->show();
    return bar;
}

}  // namespace

TSpanningTreeDialog::TSpanningTreeDialog(QWidget* owner) : TBindingDialog(owner) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 0);
    Entries = new QGridLayout;
    // Controls keep their own width; the room left stays on the right.
    Entries->setColumnStretch(2, 1);
    column->addLayout(Entries);
    column->addStretch(1);
    commands_ = new QHBoxLayout;
    commands_->addStretch(1);
    column->addLayout(commands_);
    StatusBar1 = NewStatusBar(this);
    column->addWidget(StatusBar1);
    lblState = new QLabel(this);
    StateBinding = NewBinding(StateTable);
    StateBinding->Associate(0, lblState);
    setMinimumWidth(kMinimumWidth);
    CentreOnMainWindow(this);
}

OvSNMPRequest2Edits* TSpanningTreeDialog::NewBinding(const OvSNMPVarDef* table, uint8_t mode) {
    auto* binding = Adopt(new OvSNMPRequest2Edits(this));
    binding->Request.List.Assign(OvSNMPVarList(table, SVT_SV, 0));
    binding->Mode = mode;
    binding->SetStatusTarget(StatusBar1->Panel(0));
    return binding;
}

QPushButton* TSpanningTreeDialog::AddCommand(const QString& caption) {
    auto* button = new QPushButton(caption, this);
    // Enter in an edit must not press a command.
    button->setAutoDefault(false);
    commands_->insertWidget(commands_->count() - 1, button);
    return button;
}

bool TSpanningTreeDialog::StateEnabled() const { return lblState->text() == QLatin1String(Enabled); }

void TSpanningTreeDialog::ShowMessage(const QString& text) { StatusBar1->SetPanelText(0, text); }

void TSpanningTreeDialog::ShowFailure(const std::exception& e) { ShowMessage(ToQt(e.what())); }

void TSpanningTreeDialog::RunProgress(TProgressForm& progress, const QString& caption, const QString& prompt) {
    progress.setWindowTitle(caption);
    progress.LB_Prompt->setText(prompt);
    progress.exec();
}

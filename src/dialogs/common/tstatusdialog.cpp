/*
 * Builds the frame of a dedicated dialog as one vertical column. The content layout at the top
 * takes the stretch. Below it comes a row of commands around an expanding spacer, then either a
 * memo or a status bar with one panel. Finally the dialog is centred on the main window. Messages,
 * failures and the status lines of every binding made through NewBinding go to whichever of memo
 * or bar exists. Commands go before the spacer for Left and after it for Right.
 */
#include "tstatusdialog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "commandbutton.h"
#include "mainwindowcentre.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "statuspanel.h"

namespace {

constexpr int kMargin = 6;
constexpr int kStatusBarHeight = 20;
constexpr int kStatusPanelWidth = 50;
// About four status lines.
constexpr int kMemoHeight = 64;

QPlainTextEdit* NewMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    // Beyond MemoLines blocks, the oldest lines drop from the top of the memo.
    memo->setMaximumBlockCount(TStatusDialog::MemoLines);
    memo->setFixedHeight(kMemoHeight);
    return memo;
}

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

TStatusDialog::TStatusDialog(QWidget* owner, StatusPlace status, CommandsAt commands)
    : TBindingDialog(owner), commandsAt_(commands) {
    auto* column = new QVBoxLayout(this);
    // With a status bar the bottom margin is 0, so the bar sits on the dialog's lower edge; a memo
    // keeps the full margin.
    column->setContentsMargins(kMargin, kMargin, kMargin, status == StatusPlace::Memo ? kMargin : 0);
    Content = new QVBoxLayout;
    column->addLayout(Content, 1);
    commands_ = new QHBoxLayout;
    // The spacer takes the free width: commands inserted before it stay at the left, and widgets
    // added after it are pushed to the right end.
    stretch_ = new QSpacerItem(0, 0, QSizePolicy::Expanding);
    commands_->addSpacerItem(stretch_);
    column->addLayout(commands_);
    if (status == StatusPlace::Memo) {
        Memo1 = NewMemo(this);
        column->addWidget(Memo1);
    } else {
        StatusBar1 = NewStatusBar(this);
        column->addWidget(StatusBar1);
    }
    CentreOnMainWindow(this);
}

void TStatusDialog::ShowMessage(const QString& text) {
    if (Memo1)
        Memo1->appendPlainText(text);
    else
        StatusBar1->SetPanelText(0, text);
}

void TStatusDialog::ShowFailure(const std::exception& e) { ShowMessage(ToQt(e.what())); }

void TStatusDialog::ReportTo(OvSNMPRequest2Controls& binding) const {
    if (Memo1)
        binding.SetStatusTarget(Memo1);
    else
        binding.SetStatusTarget(StatusBar1->Panel(0));
}

OvSNMPRequest2Edits* TStatusDialog::NewBinding(const OvSNMPVarDef* table, uint8_t itemType, int32_t keyCount,
                                               uint8_t mode) {
    // The binding is owned by the dialog; its list is filled and its mode set before it is given
    // the status place.
    auto* binding = Adopt(new OvSNMPRequest2Edits(this));
    binding->Request.List.Assign(OvSNMPVarList(table, itemType, keyCount));
    binding->Mode = mode;
    ReportTo(*binding);
    return binding;
}

QPushButton* TStatusDialog::AddCommand(const QString& caption) {
    QPushButton* button = NewCommandButton(caption, this);
    // For Left, each command is inserted just before the spacer, so call order gives left-to-right
    // order: Refresh then Add gives [Refresh][Add][spacer][whatever is at the end].
    if (commandsAt_ == CommandsAt::Left)
        commands_->insertWidget(commands_->indexOf(stretch_), button);
    else
        commands_->addWidget(button);
    return button;
}

void TStatusDialog::AddAtCommandsEnd(QWidget* control) { commands_->addWidget(control); }

QPushButton* TStatusDialog::AddCloseCommand() {
    QPushButton* button = NewCommandButton(QStringLiteral("Close"), this);
    AddAtCommandsEnd(button);
    // Clicking closes the dialog through QDialog::close.
    connect(button, &QPushButton::clicked, this, &QDialog::close);
    return button;
}

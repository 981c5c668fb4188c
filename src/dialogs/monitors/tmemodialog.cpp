/*
 * Builds a column with the dialog's content on top, then the row of commands, then a read-only
 * memo of fixed height that receives every binding's status and the dialog's own messages.
 */
#include "tmemodialog.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "mainwindowcentre.h"
#include "ovsnmprequest2edits.h"

namespace {

constexpr int kMemoHeight = 64;

}  // namespace

TMemoDialog::TMemoDialog(QWidget* owner) : TBindingDialog(owner) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    Content = new QVBoxLayout;
    column->addLayout(Content, 1);
    commands_ = new QHBoxLayout;
    // AddCommand inserts each button before this spacer, so commands line up from the left in the
    // order they are added. Close is added after the spacer and sits at the right.
    stretch_ = new QSpacerItem(0, 0, QSizePolicy::Expanding);
    commands_->addSpacerItem(stretch_);
    column->addLayout(commands_);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    // Past MemoLines, the oldest lines are dropped.
    Memo1->setMaximumBlockCount(MemoLines);
    Memo1->setFixedHeight(kMemoHeight);
    column->addWidget(Memo1);
    CentreOnMainWindow(this);
}

void TMemoDialog::ShowMessage(const QString& text) { Memo1->appendPlainText(text); }

OvSNMPRequest2Edits* TMemoDialog::NewBinding(const OvSNMPVarDef* table, uint8_t itemType, int32_t keyCount,
                                             uint8_t mode) {
    auto* binding = Adopt(new OvSNMPRequest2Edits(this));
    // The binding's list is built from table, itemType and keyCount before the mode is set.
    binding->Request.List.Assign(OvSNMPVarList(table, itemType, keyCount));
    binding->Mode = mode;
    // The binding's status lines go to the memo.
    binding->SetStatusTarget(Memo1);
    return binding;
}

QPushButton* TMemoDialog::AddCommand(const QString& caption) {
    auto* button = NewCommand(caption);
    commands_->insertWidget(commands_->indexOf(stretch_), button);
    return button;
}

QPushButton* TMemoDialog::AddCloseCommand() {
    auto* button = NewCommand(QStringLiteral("Close"));
    commands_->addWidget(button);
    // Close only closes the dialog; it starts no read or write.
    connect(button, &QPushButton::clicked, this, &QDialog::close);
    return button;
}

QPushButton* TMemoDialog::NewCommand(const QString& caption) {
    auto* button = new QPushButton(caption, this);
    // Enter in an edit must not press a command.
    button->setAutoDefault(false);
    return button;
}

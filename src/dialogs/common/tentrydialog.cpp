/*
 * Builds a dialog with a form layout of fields over a right-aligned row of commands. Each opening
 * sets the mode and caption, runs FormActivate and centres the dialog over the main window, either
 * modally or window-modal.
 */
#include "tentrydialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "commandbutton.h"
#include "mainwindowcentre.h"

TEntryDialog::TEntryDialog(QWidget* owner) : QDialog(owner) {
    setModal(true);
    auto* column = new QVBoxLayout(this);
    Fields = new QFormLayout;
    column->addLayout(Fields);
    commands_ = new QHBoxLayout;
    // The stretch comes first, so buttons added later sit at the right.
    commands_->addStretch(1);
    column->addLayout(commands_);
}

TEntryDialog::~TEntryDialog() = default;

QPushButton* TEntryDialog::AddCommand(const QString& caption) {
    QPushButton* button = NewCommandButton(caption, this);
    commands_->addWidget(button);
    return button;
}

void TEntryDialog::Prepare(EntryMode mode, const QString& caption) {
    Mode = mode;
    // An empty caption keeps the title the dialog already has.
    if (!caption.isEmpty()) setWindowTitle(caption);
    // This runs after Mode is set, so FormActivate sees the mode of this opening.
    FormActivate();
    CentreOnMainWindow(this);
}

int TEntryDialog::Open(EntryMode mode, const QString& caption) {
    Prepare(mode, caption);
    return exec();
}

void TEntryDialog::OpenOver(EntryMode mode, const QString& caption) {
    Prepare(mode, caption);
    open();
}

QString TEntryDialog::AddCaption(const QString& caption) { return caption + QStringLiteral(" (Add)"); }

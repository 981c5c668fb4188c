#include "tentrydialog.h"

#include "mainwindowcentre.h"

TEntryDialog::TEntryDialog(QWidget* owner) : QDialog(owner) { setModal(true); }

TEntryDialog::~TEntryDialog() = default;

int TEntryDialog::Open(EntryMode mode, const QString& caption) {
    Mode = mode;
    if (!caption.isEmpty()) setWindowTitle(caption);
    FormActivate();
    CentreOnMainWindow(this);
    return exec();
}

QString TEntryDialog::AddCaption(const QString& caption) { return caption + QStringLiteral(" (Add)"); }

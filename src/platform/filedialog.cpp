/*
 * Keeps one process-wide responder. SaveFileName hands its arguments to that responder when one is
 * set, and otherwise runs a modal QFileDialog in save mode.
 */
#include "filedialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {
FileDialog::Responder& CurrentResponder() {
    static FileDialog::Responder responder;
    return responder;
}
}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& defaultSuffix) {
    if (CurrentResponder()) return CurrentResponder()({parent, caption, filter, defaultSuffix});
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // A rejected dialog yields an empty string, as a responder does for a cancelled dialog.
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

FileDialog::Responder FileDialog::SetResponder(Responder responder) {
    // Swapping puts the previous responder in the parameter, so it is returned and a caller can
    // restore it later.
    std::swap(CurrentResponder(), responder);
    return responder;
}

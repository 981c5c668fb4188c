#include "columnfit.h"

#include <QLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

#include "listview.h"

namespace {

// The size the dialog has, or, before it is shown and unless sized already,
// the size it will open with.
QSize SizeOf(const QWidget* dialog) {
    if (dialog->isVisible() || dialog->testAttribute(Qt::WA_Resized)) return dialog->size();
    return dialog->sizeHint().expandedTo(dialog->minimumSize());
}

}  // namespace

void WidenToColumns(QWidget* dialog, const ListView* list, int maximumWidth) {
    int columns = 0;
    for (int column = 0; column < list->ColumnCount(); ++column) columns += list->ColumnWidth(column);
    // Around the columns: the dialog's margins, the list's frame and its vertical scroll bar.
    const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    const int around =
        margins.left() + margins.right() + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    const QRect screenArea = dialog->screen()->availableGeometry();
    const int wanted = std::min({columns + around, screenArea.width(), maximumWidth});
    const QSize size = SizeOf(dialog);
    if (wanted <= size.width()) return;
    dialog->resize(wanted, size.height());
    // Wider to the right as far as the screen goes, then to the left.
    if (dialog->frameGeometry().right() > screenArea.right())
        dialog->move(std::max(screenArea.left(), screenArea.right() - dialog->frameGeometry().width() + 1),
                     dialog->y());
}

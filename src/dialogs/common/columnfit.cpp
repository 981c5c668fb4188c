#include "columnfit.h"

#include <QFontMetrics>
#include <QLayout>
#include <QWidget>

#include <algorithm>

#include "listcolumnfitter.h"
#include "listview.h"

void FitDialogToColumns(QWidget* dialog, ListView* list, int maximumWidth) {
    const QFontMetrics metrics = list->fontMetrics();
    int total = 0;
    for (int column = 0; column < list->ColumnCount(); ++column) {
        if (list->ColumnWidth(column) == ListView::HiddenWidth) continue;
        int width = metrics.horizontalAdvance(list->ColumnTitle(column));
        for (int row = 0; row < list->RowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(list->Cell(list->Row(row), column)));
        width += ListColumnFitter::CellPadding;
        list->SetColumnWidth(column, width);
        total += width;
    }
    const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    const int wanted = total + 2 * list->frameWidth() + margins.left() + margins.right();
    dialog->resize(std::min(std::max(wanted, dialog->width()), maximumWidth), dialog->sizeHint().height());
}

#pragma once

#include <QWidget>

class ListView;

// Widens a dialog, within the screen and up to maximumWidth, until its list
// view shows every column of the rows it has (the list widens its columns
// to their titles and cells itself); never narrows it. A dialog not shown
// yet keeps the height it would open with. Called once the first rows are
// in: the user may narrow the dialog again.
void WidenToColumns(QWidget* dialog, const ListView* list, int maximumWidth = QWIDGETSIZE_MAX);

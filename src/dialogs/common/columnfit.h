#pragma once

class ListView;
class QWidget;

// A dialog whose list has long titles over short values: each column of
// the list becomes as wide as its title or its widest value, and the dialog
// widens so that every column shows, up to maximumWidth. Called once the
// list has been read.
void FitDialogToColumns(QWidget* dialog, ListView* list, int maximumWidth);

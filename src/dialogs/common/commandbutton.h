#pragma once

class QPushButton;
class QString;
class QWidget;

// A command of a dialog: a push button that Enter in an edit does not press.
QPushButton* NewCommandButton(const QString& caption, QWidget* parent);

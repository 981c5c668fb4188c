/*
 * Buttons made here do not become the default that Enter presses.
 */
#include "commandbutton.h"

#include <QPushButton>

QPushButton* NewCommandButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}

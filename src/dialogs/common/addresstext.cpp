#include "addresstext.h"

#include <QApplication>
#include <QMainWindow>

QString AddressText() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top)) return top->windowTitle();
    return {};
}

/*
 * Keeps an integer tag as a dynamic property on a widget; a widget never tagged reads 0.
 */
#include "tag.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kTagProperty = "ovTag";
}

int GetTag(const QWidget* widget) { return widget->property(kTagProperty).toInt(); }

void SetTag(QWidget* widget, int tag) { widget->setProperty(kTagProperty, tag); }

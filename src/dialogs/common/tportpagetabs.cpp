/*
 * Creates each port page as a child of the tab widget, shows it under its title and keeps it in
 * Pages in tab order; the fixed size policy holds the widget to one panel's size.
 */
#include "tportpagetabs.h"

#include "tportpage.h"

TPortPageTabs::TPortPageTabs(QWidget* parent) : QTabWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

TPortPage* TPortPageTabs::AddPage(OvSNMPRequest2Edits& binding, int item, const QString& title) {
    auto* page = new TPortPage(this, binding, item);
    addTab(page, title);
    Pages.push_back(page);
    return page;
}

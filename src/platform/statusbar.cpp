/*
 * A status bar that shows either one stretching label or a row of panels; UpdateMode shows the
 * label when simple mode is on or no panel exists, and hides it otherwise.
 */
#include "statusbar.h"

#include "statuspanel.h"

#include <QLabel>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), simple_(new QLabel(this)) {
    setSizeGripEnabled(false);
    // A stretch of 1 lets the label fill the bar.
    addWidget(simple_, 1);
    UpdateMode();
}

StatusPanel* StatusBar::AddPanel(int width) {
    auto* panel = new StatusPanel(width, this);
    addWidget(panel);
    panels_.append(panel);
    // The first panel replaces the label unless simple mode is on.
    UpdateMode();
    return panel;
}

int StatusBar::PanelCount() const { return static_cast<int>(panels_.size()); }

StatusPanel* StatusBar::Panel(int index) const {
    // Out of range gives nullptr, so PanelText returns empty text and SetPanelText does nothing.
    return index >= 0 && index < panels_.size() ? panels_[index] : nullptr;
}

QString StatusBar::PanelText(int index) const { return Panel(index) ? Panel(index)->text() : QString(); }

void StatusBar::SetPanelText(int index, const QString& text) {
    if (StatusPanel* panel = Panel(index)) panel->setText(text);
}

void StatusBar::SetSimplePanel(bool on) {
    simplePanel_ = on;
    UpdateMode();
}

QString StatusBar::SimpleText() const { return simple_->text(); }

void StatusBar::SetSimpleText(const QString& text) { simple_->setText(text); }

void StatusBar::UpdateMode() {
    const bool simple = simplePanel_ || panels_.isEmpty();
    simple_->setVisible(simple);
    for (StatusPanel* panel : panels_) panel->setVisible(!simple);
}

/*
 * Shows a caption over a drop-down of fixed intervals and emits the chosen length in milliseconds
 * whenever the selection changes. Select and Milliseconds translate between lengths and drop-down
 * indices through the Intervals table.
 */
#include "trefreshintervalbox.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <iterator>

// Drop-down index i is Intervals[i], since the items are added in this order.
const TRefreshIntervalBox::Interval TRefreshIntervalBox::Intervals[] = {
    {"none", 0}, {"2s", 2000}, {"5s", 5000}, {"10s", 10000}, {"30s", 30000}, {"1m", 60000},
};
const int TRefreshIntervalBox::IntervalCount = std::size(Intervals);

TRefreshIntervalBox::TRefreshIntervalBox(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    Caption = new QLabel(QStringLiteral("Refresh every"), this);
    IntervalCombo = new QComboBox(this);
    for (const Interval& interval : Intervals) IntervalCombo->addItem(QString::fromLatin1(interval.Text));
    layout->addWidget(Caption);
    layout->addWidget(IntervalCombo);
    setFixedWidth(Width);
    adjustSize();
    // Connected after the items are added, so filling the drop-down emits nothing.
    connect(IntervalCombo, &QComboBox::currentIndexChanged, this, [this] { emit IntervalChanged(Milliseconds()); });
}

int TRefreshIntervalBox::Milliseconds() const {
    const int index = IntervalCombo->currentIndex();
    // An index of -1 (no selection) reads as 0, the same as "none".
    return index >= 0 && index < IntervalCount ? Intervals[index].Milliseconds : 0;
}

void TRefreshIntervalBox::Select(int milliseconds) {
    int index = 0;
    for (int i = 0; i < IntervalCount; ++i)
        if (Intervals[i].Milliseconds == milliseconds) index = i;
    IntervalCombo->setCurrentIndex(index);
}

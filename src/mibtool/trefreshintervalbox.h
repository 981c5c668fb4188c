#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// How often a counter page reads its values again: a caption over a
// drop-down list of intervals from "none" to "1m".
class TRefreshIntervalBox : public QWidget {
    Q_OBJECT
public:
    struct Interval {
        const char* Text;
        int Milliseconds;  // 0: not read again
    };
    static const Interval Intervals[];
    static const int IntervalCount;
    static constexpr int Width = 96;

    explicit TRefreshIntervalBox(QWidget* parent);

    // 0 for "none".
    int Milliseconds() const;
    // Selects the interval of that length ("none" for one not offered).
    void Select(int milliseconds);

    QLabel* Caption;
    QComboBox* IntervalCombo;

signals:
    void IntervalChanged(int milliseconds);
};

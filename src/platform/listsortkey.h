#pragma once

#include <QString>
#include <QStringList>

// The place of a cell's text in a sorted column. Numbers (counters too),
// dotted numbers (IP addresses, OIDs) and time ticks compare by value, any
// other text by text, without regard to case first; values come before texts.
class ListSortKey {
public:
    explicit ListSortKey(const QString& text);

    friend bool operator<(const ListSortKey& a, const ListSortKey& b);

private:
    bool ReadInteger(const QString& text);
    bool ReadDotted(const QString& text);
    bool ReadTimeTicks(const QString& text);

    bool isValue_ = false;
    bool negative_ = false;  // a negative integer: one part
    // The decimal parts of a value, without leading zeros, so that a longer
    // part is a greater number.
    QStringList parts_;
    QString text_;
};

#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QList>
#include <QString>

#include <array>

// Tells whether a cell's text fits its column while measuring as little as
// it can: laying out the text of every cell of a table that streams in
// thousands of rows would cost more than reading them. A sum of the
// characters' advances settles most cells; only a text that may be wider
// than the column, and wider than every text measured so far, is laid out.
class ListColumnFitter {
public:
    // Room beside the text: the item's margins, and some air.
    static constexpr int CellPadding = 12;

    explicit ListColumnFitter(const QFont& font);

    void SetFont(const QFont& font);
    // Forgets what a column was found to hold, as when its width is set.
    void Forget(int column);
    void Clear();
    // The width the column needs for the text, or 0 when its width suffices.
    int WidthFor(int column, const QString& text, int width);

private:
    // The sum of the characters' advances, without kerning; -1 for a text
    // with characters beyond Latin-1, which is always laid out.
    qreal AdvanceSum(const QString& text);
    qreal& Fitting(int column);

    QFontMetrics metrics_;
    QFontMetricsF metricsF_;
    std::array<qreal, 256> advances_;  // negative until asked for
    // By column: the largest advance sum of a measured text that fits. A
    // text of no larger sum fits too, unless kerning made the measured one
    // narrow, which is why only texts that kerning leaves as wide count.
    QList<qreal> fitting_;
};

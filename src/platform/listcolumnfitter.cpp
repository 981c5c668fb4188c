/*
 * Caches the font's advance of each Latin-1 character on first use, so WidthFor can sum a text's
 * width without laying it out. Per column it remembers the largest sum known to fit, letting later
 * texts of no larger sum pass unmeasured. SetFont drops both caches, since they belong to the old
 * font.
 */
#include "listcolumnfitter.h"

#include <QtMath>

#include <algorithm>

namespace {
constexpr char16_t kLastLatin1 = 0xff;
// How much narrower than its advance sum a laid-out text may be and still
// vouch for texts of that sum.
constexpr qreal kKerningSlack = 1.0;
}  // namespace

ListColumnFitter::ListColumnFitter(const QFont& font) : metrics_(font), metricsF_(font) { advances_.fill(-1); }

void ListColumnFitter::SetFont(const QFont& font) {
    metrics_ = QFontMetrics(font);
    metricsF_ = QFontMetricsF(font);
    advances_.fill(-1);
    Clear();
}

void ListColumnFitter::Forget(int column) {
    // A column never asked about has no entry, and nothing needs forgetting.
    if (column < fitting_.size()) fitting_[column] = 0;
}

void ListColumnFitter::Clear() { fitting_.clear(); }

qreal& ListColumnFitter::Fitting(int column) {
    // Columns grow on demand, with a zero sum meaning no text is vouched for yet.
    if (column >= fitting_.size()) fitting_.resize(column + 1, 0);
    return fitting_[column];
}

qreal ListColumnFitter::AdvanceSum(const QString& text) {
    qreal sum = 0;
    for (const QChar c : text) {
        if (c.unicode() > kLastLatin1) return -1;
        qreal& advance = advances_[c.unicode()];
        if (advance < 0) advance = metricsF_.horizontalAdvance(c);
        sum += advance;
    }
    return sum;
}

int ListColumnFitter::WidthFor(int column, const QString& text, int width) {
    const qreal sum = AdvanceSum(text);
    // Example: sum 50.3, width 70 gives 51 + 12 = 63 <= 70, so the column suffices unmeasured. A
    // text beyond Latin-1 (sum -1) always falls through to layout.
    if (sum >= 0 && (qCeil(sum) + CellPadding <= width || sum <= Fitting(column))) return 0;
    const int laidOut = metrics_.horizontalAdvance(text);
    // The sum is only recorded when layout left the text at most kKerningSlack narrower than the
    // sum.
    if (sum >= 0 && laidOut >= sum - kKerningSlack) Fitting(column) = std::max(Fitting(column), sum);
    const int needed = laidOut + CellPadding;
    return needed > width ? needed : 0;
}

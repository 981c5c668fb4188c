/*
 * Turns a cell's text into a sort key. The constructor tries an integer, then a dotted number,
 * then time ticks, and the first reader that succeeds fills parts_ with decimal strings stripped
 * of leading zeros. If none succeeds, the key is text. operator< puts values before texts and
 * compares values part by part, by length and then by digits, so no number is ever converted and
 * any length compares correctly.
 */
#include "listsortkey.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qulonglong kTicksPerSecond = 100;
constexpr qulonglong kSecondsPerMinute = 60;
constexpr qulonglong kSecondsPerHour = 3600;
constexpr qulonglong kSecondsPerDay = 86400;

bool AllDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString WithoutLeadingZeros(QStringView digits) {
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0') ++first;
    // A run of zeros becomes the empty string, so "0" and "000" give equal parts, shorter than any
    // non-zero part.
    return digits.mid(first).toString();
}

// Compares two parts as the numbers they spell.
int CompareParts(const QString& a, const QString& b) {
    // With leading zeros gone, length decides first: "10" against "9" is 2 digits against 1, so it
    // is greater without reading a digit.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int CompareValues(const QStringList& a, const QStringList& b) {
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (const int c = CompareParts(a[i], b[i]); c != 0) return c;
    // When one list is a prefix of the other, the shorter is smaller: "1.2" sorts before "1.2.3".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

ListSortKey::ListSortKey(const QString& text) : text_(text) {
    isValue_ = ReadInteger(text) || ReadDotted(text) || ReadTimeTicks(text);
}

bool ListSortKey::ReadInteger(const QString& text) {
    const bool minus = text.startsWith(u'-');
    const QStringView digits = QStringView(text).mid(minus ? 1 : 0);
    if (!AllDigits(digits)) return false;
    parts_ = {WithoutLeadingZeros(digits)};
    // "-0" strips to an empty part and is not negative, so it sorts equal to "0".
    negative_ = minus && !parts_[0].isEmpty();
    return true;
}

bool ListSortKey::ReadDotted(const QString& text) {
    const QList<QStringView> parts = QStringView(text).split(u'.');
    // Every part must be a non-empty digit run, so "1..2", ".5" and "5." are not dotted numbers.
    if (parts.size() < 2 || !std::all_of(parts.begin(), parts.end(), AllDigits)) return false;
    parts_.clear();
    for (QStringView part : parts) parts_.append(WithoutLeadingZeros(part));
    return true;
}

// "2 days, 3:04:05.06", "1 day 3:04:05.06" and "3:04:05.06", as the value
// texts write time ticks.
bool ListSortKey::ReadTimeTicks(const QString& text) {
    static const QRegularExpression ticks(QStringLiteral(R"(^(?:(\d+) days?,? )?(\d+):(\d\d):(\d\d)\.(\d\d)$)"));
    const QRegularExpressionMatch match = ticks.match(text);
    if (!match.hasMatch()) return false;
    const auto number = [&match](int group) { return match.captured(group).toULongLong(); };
    const qulonglong seconds =
        number(1) * kSecondsPerDay + number(2) * kSecondsPerHour + number(3) * kSecondsPerMinute + number(4);
    // Example: "1 day 3:04:05.06" gives 86400 + 10800 + 240 + 5 = 97445 seconds, and 97445 * 100 +
    // 6 = 9744506 ticks.
    parts_ = {WithoutLeadingZeros(QString::number(seconds * kTicksPerSecond + number(5)))};
    return true;
}

bool operator<(const ListSortKey& a, const ListSortKey& b) {
    // A value sorts before any text.
    if (a.isValue_ != b.isValue_) return a.isValue_;
    if (a.isValue_) {
        if (a.negative_ != b.negative_) return a.negative_;
        const int c = CompareValues(a.parts_, b.parts_);
        // Two negatives compare by magnitude, reversed: -10 against -9 gives c > 0, so -10 comes
        // first.
        return a.negative_ ? c > 0 : c < 0;
    }
    if (const int c = a.text_.compare(b.text_, Qt::CaseInsensitive); c != 0) return c < 0;
    // Texts equal but for case are ordered case-sensitively, so distinct texts never tie.
    return a.text_ < b.text_;
}

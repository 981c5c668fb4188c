/*
 * Checks typed spanning-tree settings in a fixed order and returns the first refusal: empty
 * fields, then max age against forward delay, then the recover time range, then the hello time.
 */
#include "stpsettingschecks.h"

#include <optional>

namespace {

// One second, in the hundredths the times are typed in.
constexpr qint64 kOneSecond = 100;
constexpr qint64 kRecoverTimeMinimum = 60;
constexpr qint64 kRecoverTimeMaximum = 1000000;

std::optional<qint64> Number(const QString& text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool RecoverTimeAccepted(const QString& text) {
    const std::optional<qint64> seconds = Number(text);
    // 0 is accepted, as is any value from 60 to 1000000; 59, or text that is not a number, is
    // refused.
    return seconds && (*seconds == 0 || (*seconds >= kRecoverTimeMinimum && *seconds <= kRecoverTimeMaximum));
}

}  // namespace

QString StpSettingsRefusal(const StpSettingsTexts& texts, bool withHelloTime) {
    for (const QString* text : {&texts.MaxHops, &texts.MaxAge, &texts.ForwardDelay, &texts.RecoverTime})
        if (text->isEmpty()) return QString::fromLatin1(kStpEmptyField);
    const std::optional<qint64> maxAge = Number(texts.MaxAge);
    const std::optional<qint64> forwardDelay = Number(texts.ForwardDelay);
    // A forward delay of 1500 allows a max age of up to 2800; 2900 is refused.
    if (!maxAge || !forwardDelay || *maxAge > 2 * (*forwardDelay - kOneSecond))
        return QString::fromLatin1(kStpDataError);
    if (!RecoverTimeAccepted(texts.RecoverTime)) return QString::fromLatin1(kStpRecoverTimeRange);
    if (!withHelloTime) return {};
    if (texts.HelloTime.isEmpty()) return QString::fromLatin1(kStpEmptyField);
    const std::optional<qint64> helloTime = Number(texts.HelloTime);
    // A hello time of 200 needs a max age of at least 600.
    if (!helloTime || *maxAge < 2 * (*helloTime + kOneSecond)) return QString::fromLatin1(kStpDataError);
    return {};
}

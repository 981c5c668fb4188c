#pragma once

#include <QString>

// What the user typed into the spanning-tree settings; times in hundredths
// of a second, the loop-back recover time in seconds.
struct StpSettingsTexts {
    QString MaxAge;
    QString HelloTime;
    QString ForwardDelay;
    QString MaxHops;
    QString RecoverTime;
};

inline constexpr const char* kStpEmptyField = "Don't Leave Empty Fileds !";
inline constexpr const char* kStpDataError = "Data Error !";
inline constexpr const char* kStpRecoverTimeRange = "LBD recover time should be equal to 0 or between 60-1000000!";

// Why the bridge could not run with these settings, or "" when they may be
// written. A bridge's BPDUs must outlive the forward delays of a path
// (max age at most 2 x (forward delay - 1 s)) and two hellos (max age at
// least 2 x (hello time + 1 s)); the hello time counts only for the
// versions that have one of the bridge's own (withHelloTime), not "mstp".
QString StpSettingsRefusal(const StpSettingsTexts& texts, bool withHelloTime);

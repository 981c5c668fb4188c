/*
 * Refuses addresses an authentication server must not have by looking only at the text's leading
 * digits. It returns the reason, or an empty string when nothing speaks against the address.
 */
#include "serveraddress.h"

namespace {

constexpr int kFirstClassD = 224;
constexpr int kFirstClassE = 240;
constexpr int kLastClassE = 255;

bool StartsWithOneOf(const QString& text, int first, int last) {
    for (int octet = first; octet <= last; ++octet)
        if (text.startsWith(QString::number(octet))) return true;
    return false;
}

}  // namespace

QString ServerAddressRefusal(const QString& text) {
    // Tested before the class e range, so the broadcast address gets its own message.
    if (text == QLatin1String("255.255.255.255")) return QStringLiteral("you can't input this ip address");
    if (text.startsWith(QLatin1String("127"))) return QStringLiteral("you can't input ip address like 127.*.*.*");
    if (StartsWithOneOf(text, kFirstClassD, kFirstClassE - 1)) return QStringLiteral("Ip address can not in class d");
    if (StartsWithOneOf(text, kFirstClassE, kLastClassE)) return QStringLiteral("Ip address can not in class e");
    return {};
}

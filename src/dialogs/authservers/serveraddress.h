#pragma once

#include <QString>

// The UDP ports of an authentication server that nobody typed.
inline constexpr int DefaultAuthPort = 1812;
inline constexpr int DefaultAccountingPort = 1813;

// Why an address cannot be an authentication server's (the broadcast
// address, a loopback, multicast or reserved one), told by the text's
// leading characters; "" when nothing speaks against it. Whether the text
// is an address at all is CheckIpText's business.
QString ServerAddressRefusal(const QString& text);

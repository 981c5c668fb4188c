#pragma once

#include <cstdint>
#include <string>

// The process-wide default request settings. Start-up fills them from the
// command line and the device's configuration file; every request copies
// them when it is built.

struct OvSNMPDevice {
    // As given: an IPv4 or IPv6 address ("fe80::1%eth0", "[::1]") or a host name.
    std::string Address = "127.0.0.1";
    uint16_t Port = 161;
};

struct OvSNMPScope {
    std::string ContextEngineID;
    std::string ContextName;
};

// Version: 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3. SecurityLevel: 1 noAuthNoPriv,
// 2 authNoPriv, 3 authPriv. AuthProtocol: 1 none, 2 HMAC-MD5, 3 HMAC-SHA,
// 4 to 7 HMAC-SHA-224 to -512. PrivProtocol: 1 none, 2 DES, 4 AES-128, 20
// AES-192, 21 AES-256 (all codes in ovusmprotocols.h).
struct OvSNMPSecurity {
    uint8_t Version = 0;
    std::string ReadCommunity = "lantor";
    std::string WriteCommunity = "wrendel";
    int32_t SecurityModel = 1;
    int32_t SecurityLevel = 1;
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    int32_t AuthProtocol = 1;
    int32_t PrivProtocol = 1;
};

inline constexpr int32_t OvDefaultTimeout = 100;  // hundredths of a second

// How tables are walked. BulkWalks: SNMPv2c and SNMPv3 fetch many rows per
// round trip with GetBulk. MaxTableRows: a walk that reads more rows than
// this ends with an error, so an agent whose table never ends cannot fill
// the memory.
struct OvSNMPWalk {
    static constexpr int32_t DefaultMaxTableRows = 100000;
    bool BulkWalks = true;
    int32_t MaxTableRows = DefaultMaxTableRows;
};

struct OvSNMPDefaults {
    OvSNMPDevice Device;
    OvSNMPScope Scope;
    OvSNMPSecurity Security;
    int32_t Timeout = OvDefaultTimeout;
    OvSNMPWalk Walk;
};

// What one request sends with: a copy of the defaults plus its retries.
struct OvSNMPRequestSettings {
    OvSNMPDevice Device;
    OvSNMPScope Scope;
    OvSNMPSecurity Security;
    int32_t Timeout = OvDefaultTimeout;
    int32_t Retries = 1;
    OvSNMPWalk Walk;

    static OvSNMPRequestSettings FromDefaults();
};

OvSNMPDefaults& DefaultSettings();
void ResetDefaultSettings();

// The walk settings of the settings store, section
// "SOFTWARE\Orvane\Modules\TQ-2400G": BulkWalks=0 turns bulk walks off,
// MaxTableRows=N (a positive number) bounds a walk. Missing or unreadable
// values keep the defaults.
OvSNMPWalk WalkSettingsFromStore();

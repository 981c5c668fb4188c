/*
 * Keeps the process-wide defaults in a function-local static, copies them into the settings of
 * each request, and reads the walk limits from the settings store.
 */
#include "ovsnmpsettings.h"

#include <charconv>

#include "registry.h"

namespace {

constexpr const char* kModuleKey = "\\SOFTWARE\\Orvane\\Modules\\TQ-2400G";

}  // namespace

OvSNMPDefaults& DefaultSettings() {
    static OvSNMPDefaults defaults;
    return defaults;
}

void ResetDefaultSettings() { DefaultSettings() = OvSNMPDefaults{}; }

// Every default is copied; Retries is not among the defaults and keeps its default of 1.
OvSNMPRequestSettings OvSNMPRequestSettings::FromDefaults() {
    const OvSNMPDefaults& d = DefaultSettings();
    OvSNMPRequestSettings s;
    s.Device = d.Device;
    s.Scope = d.Scope;
    s.Security = d.Security;
    s.Timeout = d.Timeout;
    s.Walk = d.Walk;
    return s;
}

// Examples: MaxTableRows "500" gives 500, while "", "0", "-3" or "500x" keep the default. Bulk
// walks turn off only for exactly "0". When the key cannot be opened, both defaults stay.
OvSNMPWalk WalkSettingsFromStore() {
    OvSNMPWalk walk;
    const auto key = Registry::OpenKey(kModuleKey, false);
    if (!key) return walk;
    walk.BulkWalks = key->ReadString("BulkWalks") != "0";
    const std::string rows = key->ReadString("MaxTableRows");
    int32_t value = 0;
    const auto [end, error] = std::from_chars(rows.data(), rows.data() + rows.size(), value);
    if (error == std::errc() && end == rows.data() + rows.size() && value > 0) walk.MaxTableRows = value;
    return walk;
}

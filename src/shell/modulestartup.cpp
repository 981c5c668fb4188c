/*
 * Prepares the module to start. It creates the global SNMP session, finds the module and
 * configuration directories from registry keys and loads the message tables. It then applies each
 * command-line parameter to the default SNMP settings, recording in texts_ the text of what was
 * set. An address parameter sets the address; any other first reapplies the device's configuration
 * file if it exists, then its own switch. The last step checks that the chosen security protocols
 * are supported.
 */
#include "modulestartup.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>

#include "ovexception.h"
#include "ovini.h"
#include "ovmessagetables.h"
#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"
#include "ovusmprotocols.h"
#include "registry.h"

namespace {

constexpr const char* kHelpPathKey = "\\SOFTWARE\\Orvane\\Modules\\HelpPath";
constexpr const char* kExePathKey = "\\SOFTWARE\\Orvane\\Corvue5.1\\ExePath";
constexpr const char* kMibFileKey = "\\SOFTWARE\\Orvane\\Corvue5.1\\MibFile";
constexpr const char* kConfigSection = "Program Information";
// The help-path value names the help file; the directory is what precedes
// its 12-character file name.
constexpr std::size_t kHelpFileNameLength = 12;

// where: what the text is, for the message ("" for a command-line switch,
// whose text the user has in front of him).
[[noreturn]] void RaiseNotANumber(const std::string& text, const std::string& where) {
    throw OvException("'" + text + "' is not a valid integer value" + where, OvConversionError);
}

// A strict base-10 parse: "12" gives 12, while "", " 12" and "12x" are rejected. strtol skips
// leading blanks, so the find check refuses them, and nothing may follow the digits.
int32_t Decimal(const std::string& text, const std::string& where = "") {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    const bool whole = end != begin && *end == '\0' && text.find_first_not_of(" \t") == 0;
    // long can be wider than 32 bits, so the range is checked against int32 as well as ERANGE.
    if (!whole || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) RaiseNotANumber(text, where);
    return static_cast<int32_t>(value);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

OvSNMPDefaults& Settings() { return DefaultSettings(); }

}  // namespace

std::string ModuleStartup::HelpPathValueName() {
    return "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE) + ".10.63.11";
}

ModuleStartup::Outcome ModuleStartup::Run(const std::vector<std::string>& parameters) {
    // texts_ is cleared so that a second Run starts blank.
    texts_ = LaunchTexts{};
    CreateGlobalSession("");
    // The version stays 0 unless a configuration file or "/v" sets it.
    Settings().Security.Version = 0;
    FindModuleDirectory();
    OvMessageTables::LoadAll(moduleDirectory_);
    FindConfigDirectory();
    // With no parameters the start-up ends before the protocol check.
    if (parameters.empty()) return Outcome::NoParameters;
    for (const std::string& parameter : parameters) ApplyParameter(parameter);
    // A protocol the SNMP library lacks ends the start-up here, before any
    // request could go out with weaker security.
    OvUsmProtocols::Check(Settings().Security);
    return Outcome::Ready;
}

bool ModuleStartup::SnmpV3Selected() const { return Settings().Security.Version == 3; }

// The file's text counts as well: the station may state version 3 there
// and leave "/v" out.
bool ModuleStartup::Version3SwitchesApply() const { return texts_.VersionText == "3" || SnmpV3Selected(); }

std::string ModuleStartup::ConfigFilePath() const { return configDirectory_ + texts_.AddressText + ".cfg"; }

void ModuleStartup::FindModuleDirectory() {
    moduleDirectory_.clear();
    // The key is created if missing; its value then reads empty and the directory stays empty.
    if (const auto key = Registry::OpenKey(kHelpPathKey, true)) {
        const std::string helpFile = key->ReadString(HelpPathValueName());
        // A 20-character value keeps its first 8 characters; 12 or fewer leave the directory
        // empty.
        if (helpFile.size() > kHelpFileNameLength)
            moduleDirectory_ = helpFile.substr(0, helpFile.size() - kHelpFileNameLength);
    }
}

void ModuleStartup::FindConfigDirectory() {
    configDirectory_.clear();
    if (const auto key = Registry::OpenKey(kExePathKey, false))
        configDirectory_ = key->ReadString("Path") + "../Conf/MBF/";
    if (const auto key = Registry::OpenKey(kMibFileKey, false)) configDirectory_ = key->ReadString("Path");
}

void ModuleStartup::ApplyParameter(const std::string& parameter) {
    // "/I" may appear anywhere; the rest of the parameter is the address. An address parameter
    // never reapplies the file.
    if (const auto at = parameter.find("/I"); at != std::string::npos) {
        Settings().Device.Address = texts_.AddressText = parameter.substr(at + 2);
        return;
    }
    // The file is applied anew before every other parameter, so its values
    // win over what earlier parameters set.
    if (const std::string path = ConfigFilePath(); FileExists(path)) ApplyConfigFile(path);
    ApplySwitches(parameter);
}

void ModuleStartup::ApplyConfigFile(const std::string& path) {
    const OvIni ini(path);
    // A missing key reads as empty text.
    auto read = [&](const char* key) { return ini.ReadString(kConfigSection, key, ""); };
    // The station writes the file; a bad number is reported with its key and
    // file, so that the user knows what to mend.
    auto number = [&](const char* key, const std::string& text, int64_t offset = 0) {
        const std::string where = " for \"" + std::string(key) + "\" in file(" + path + ")";
        // Widened to 64 bits so that adding the offset to INT32_MAX cannot overflow; a result
        // above it is reported as not a number.
        const int64_t value = int64_t{Decimal(text, where)} + offset;
        if (value > INT32_MAX) RaiseNotANumber(text, where);
        return static_cast<int32_t>(value);
    };
    OvSNMPDefaults& s = Settings();

    // AgentPort must be present, since empty text fails Decimal; the same holds for Version and
    // SecurityModel.
    s.Device.Port = static_cast<uint16_t>(number("AgentPort", read("AgentPort")));
    texts_.PortText = std::to_string(s.Device.Port);

    texts_.VersionText = read("Version");
    s.Security.Version = static_cast<uint8_t>(number("Version", texts_.VersionText));

    // An empty ContextName leaves the setting alone, while ContextEngineID and SecurityName are
    // always overwritten, even with empty text.
    if (const std::string v = read("ContextName"); !v.empty()) s.Scope.ContextName = texts_.ContextNameText = v;
    s.Scope.ContextEngineID = texts_.ContextEngineIDText = read("ContextEngineID");

    s.Security.SecurityModel = number("SecurityModel", read("SecurityModel"));
    texts_.SecurityModelText = std::to_string(s.Security.SecurityModel);

    // These three count from 0 in the file; "0" leaves the setting alone.
    auto applyCountedFromZero = [&](const char* key, int32_t& setting, std::string& text) {
        const std::string v = read(key);
        // For example, "2" in the file sets 3. A missing key gives empty text, which raises.
        if (v == "0") return;
        setting = number(key, v, 1);
        text = std::to_string(setting);
    };
    applyCountedFromZero("SecurityLevel", s.Security.SecurityLevel, texts_.SecurityLevelText);
    s.Security.SecurityName = texts_.SecurityNameText = read("SecurityName");
    applyCountedFromZero("AuthProtocol", s.Security.AuthProtocol, texts_.AuthProtocolText);
    applyCountedFromZero("PrivProtocol", s.Security.PrivProtocol, texts_.PrivProtocolText);

    if (const std::string v = read("AuthPassword"); !v.empty()) s.Security.AuthPassword = texts_.AuthPasswordText = v;
    if (const std::string v = read("PrivPassword"); !v.empty()) s.Security.PrivPassword = texts_.PrivPasswordText = v;
}

void ModuleStartup::ApplySwitches(const std::string& parameter) {
    OvSNMPDefaults& s = Settings();
    // The value is whatever follows the first occurrence of the two-character switch: "/Rpublic"
    // gives "public".
    auto value = [&](const char* sw) -> std::optional<std::string> {
        const auto at = parameter.find(sw);
        if (at == std::string::npos) return std::nullopt;
        return parameter.substr(at + 2);
    };
    // Only the first match in the order /R, /W, /v applies, and version 3 switches are tried only
    // when none of them matched.
    if (const auto v = value("/R")) {
        s.Security.ReadCommunity = texts_.ReadCommunityText = *v;
    } else if (const auto v = value("/W")) {
        s.Security.WriteCommunity = texts_.WriteCommunityText = *v;
    } else if (const auto v = value("/v")) {
        // /v sets the version but records no text.
        s.Security.Version = static_cast<uint8_t>(Decimal(*v));
    } else if (Version3SwitchesApply()) {
        ApplyVersion3Switch(parameter);
    }
}

void ModuleStartup::ApplyVersion3Switch(const std::string& parameter) {
    OvSNMPDefaults& s = Settings();
    LaunchTexts& t = texts_;
    using Apply = std::function<void(const std::string&)>;
    // The switches are tried in this order, and only the first one found in the parameter is
    // applied.
    const std::pair<const char*, Apply> switches[] = {
        {"/t",
         [&](const std::string& v) {
             s.Device.Port = static_cast<uint16_t>(Decimal(v));
             t.PortText = std::to_string(s.Device.Port);
         }},
        {"/c",
         [&](const std::string& v) {
             s.Scope.ContextName = v;
             // An empty value clears the setting but keeps the text from the file; /A and /P do
             // the same.
             if (!v.empty()) t.ContextNameText = v;
         }},
        {"/d", [&](const std::string& v) { s.Scope.ContextEngineID = t.ContextEngineIDText = v; }},
        {"/m",
         [&](const std::string& v) {
             s.Security.SecurityModel = Decimal(v);
             t.SecurityModelText = std::to_string(s.Security.SecurityModel);
         }},
        {"/l",
         [&](const std::string& v) {
             s.Security.SecurityLevel = Decimal(v);
             // A level of 0 is stored, but the text from the file is kept.
             if (s.Security.SecurityLevel != 0) t.SecurityLevelText = std::to_string(s.Security.SecurityLevel);
         }},
        {"/n", [&](const std::string& v) { s.Security.SecurityName = t.SecurityNameText = v; }},
        {"/A",
         [&](const std::string& v) {
             s.Security.AuthPassword = v;
             if (!v.empty()) t.AuthPasswordText = v;
         }},
        {"/P",
         [&](const std::string& v) {
             s.Security.PrivPassword = v;
             if (!v.empty()) t.PrivPasswordText = v;
         }},
        {"/a",
         [&](const std::string& v) {
             s.Security.AuthProtocol = Decimal(v);
             t.AuthProtocolText = std::to_string(s.Security.AuthProtocol);
         }},
        {"/p",
         [&](const std::string& v) {
             s.Security.PrivProtocol = Decimal(v);
             t.PrivProtocolText = std::to_string(s.Security.PrivProtocol);
         }},
    };
    for (const auto& [sw, apply] : switches) {
        if (const auto at = parameter.find(sw); at != std::string::npos) {
            apply(parameter.substr(at + 2));
            return;
        }
    }
}

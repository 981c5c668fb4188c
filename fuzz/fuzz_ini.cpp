#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "ovexception.h"
#include "ovini.h"
#include "registry.h"

namespace {

constexpr const char* kHelpPathKey = "\\SOFTWARE\\Orvane\\Modules\\HelpPath";

bool Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    return text.empty() || (text.find_first_of(blanks) != 0 && text.find_last_of(blanks) != text.size() - 1);
}

void CheckIniReader(const std::string& path) {
    const OvIni ini(path);
    ini.ForEach([](const std::string& section, const std::string& key, const std::string& value) {
        OV_FUZZ_CHECK(Trimmed(value));
        OV_FUZZ_CHECK(!key.empty() || value.empty());
        (void)section;
    });
    const std::string value = ini.ReadString("Program Information", "AgentPort", "default");
    OV_FUZZ_CHECK(value.size() <= 4095);
    OV_FUZZ_CHECK(Trimmed(value) && !value.empty());
}

// The store as start-up uses it: the help-path key is created when missing,
// and is there from then on.
void CheckSettingsStore(const std::string& path) {
    static const int named = setenv("ORVANE_REGISTRY", path.c_str(), 1);
    (void)named;
    if (const auto key = Registry::OpenKey("\\SOFTWARE\\Orvane\\Corvue5.1\\MibFile", false)) key->ReadString("Path");
    const auto created = Registry::OpenKey(kHelpPathKey, true);
    OV_FUZZ_CHECK(created.has_value());
    OV_FUZZ_CHECK(Registry::OpenKey(kHelpPathKey, false).has_value());
}

}  // namespace

// The input is the whole file: a device file or the settings store.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzWriteFile("store.ini", data, size);
    try {
        CheckIniReader(path);
        CheckSettingsStore(path);
    } catch (const OvException& e) {
        // Only a file beyond its limit may be refused.
        OV_FUZZ_CHECK(e.Code() == OvFileNotRead);
    }
    return 0;
}

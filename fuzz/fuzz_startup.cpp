#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "modulestartup.h"
#include "ovexception.h"
#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"

namespace {

// The station's set-up, once: a store naming the scratch folder as the
// folder of the device files.
void PrepareStation() {
    static const bool prepared = [] {
        static int argc = 1;
        static char name[] = "ovfuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        const std::string store = "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + FuzzScratchDir() + "/\n";
        const std::string path =
            FuzzWriteFile("registry.ini", reinterpret_cast<const uint8_t*>(store.data()), store.size());
        setenv("ORVANE_REGISTRY", path.c_str(), 1);
        return true;
    }();
    (void)prepared;
}

bool IsDecimalOf(const std::string& text, long long value) { return text.empty() || text == std::to_string(value); }

}  // namespace

// Up to the first NUL: the device file, which applies to the addresses
// "fuzz" and "" alike; after it, one parameter per line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareStation();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    const std::string_view file = input.substr(0, split);
    const auto* fileBytes = reinterpret_cast<const uint8_t*>(file.data());
    FuzzWriteFile("fuzz.cfg", fileBytes, file.size());
    FuzzWriteFile(".cfg", fileBytes, file.size());
    std::vector<std::string> parameters;
    for (std::string_view rest = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
         !rest.empty() && parameters.size() < 16;) {
        const auto end = rest.find('\n');
        parameters.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    ModuleStartup startup;
    try {
        const FuzzInScratchDir bootsFileThere;
        startup.Run(parameters);
    } catch (const OvException& e) {
        // What a start-up refuses: a number that is none, a file it cannot
        // read, an SNMPv3 protocol the library lacks, an address it cannot use.
        OV_FUZZ_CHECK(e.Code() == OvConversionError || e.Code() == OvFileNotRead || e.Code() == OvUnsupportedProtocol ||
                      e.Code() == OvBadAddress);
        // Each start-up leaves its session; ended here, what an input takes
        // and gives back balances, and a leak stands out.
        OvSNMPSession::DestroyGlobal();
        return 0;
    }
    // The launch texts are what the settings hold, as decimal text.
    const OvSNMPDefaults& s = DefaultSettings();
    const LaunchTexts& t = startup.Texts();
    OV_FUZZ_CHECK(IsDecimalOf(t.PortText, s.Device.Port));
    OV_FUZZ_CHECK(IsDecimalOf(t.AuthProtocolText, s.Security.AuthProtocol));
    OV_FUZZ_CHECK(IsDecimalOf(t.PrivProtocolText, s.Security.PrivProtocol));
    OV_FUZZ_CHECK(IsDecimalOf(t.SecurityModelText, s.Security.SecurityModel));
    OV_FUZZ_CHECK(startup.SnmpV3Selected() == (s.Security.Version == 3));
    OvSNMPSession::DestroyGlobal();
    return 0;
}

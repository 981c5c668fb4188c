#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "ovbootcounter.h"
#include "ovexception.h"

namespace {

using Status = OvBootCounter::Status;

constexpr const char* kEngine = "OvSNMP_PP_Application";

}  // namespace

// The input is the boots file as found at start-up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzWriteFile("boots", data, size);
    try {
        uint32_t before = 0;
        const Status read = OvBootCounter::Read(path, kEngine, before);
        uint32_t boots = 0;
        const Status advanced = OvBootCounter::Advance(path, kEngine, boots);
        if (read == Status::Malformed) {
            OV_FUZZ_CHECK(advanced == Status::Malformed);
            return 0;
        }
        OV_FUZZ_CHECK(advanced == Status::Ok);
        // One more boot, never past the largest value, and read back as written.
        OV_FUZZ_CHECK(boots == (before >= OvBootCounter::MaxBoots ? OvBootCounter::MaxBoots : before + 1));
        uint32_t after = 0;
        OV_FUZZ_CHECK(OvBootCounter::Read(path, kEngine, after) == Status::Ok);
        OV_FUZZ_CHECK(after == boots);
    } catch (const OvException& e) {
        OV_FUZZ_CHECK(e.Code() == OvFileNotRead);
    }
    return 0;
}

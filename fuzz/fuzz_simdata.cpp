#include <cstdint>
#include <stdexcept>
#include <string>

#include "datafileparser.h"
#include "faultswitches.h"
#include "fuzzcheck.h"
#include "mibstore.h"

// The input is a data file of the simulated switch, and its fault control
// file as well.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    MibStore store;
    try {
        DataFileParser(store).ParseText(text, "fuzz");
    } catch (const std::runtime_error& e) {
        // A mistake is reported with the file and line it is in.
        OV_FUZZ_CHECK(std::string(e.what()).rfind("fuzz:", 0) == 0);
    }
    // What was loaded can be walked from the start to the end, in order.
    Oid previous;
    int objects = 0;
    for (auto* object = store.AtOrAfter(Oid{}); object; object = store.Next(object->first)) {
        OV_FUZZ_CHECK(objects == 0 || previous < object->first);
        previous = object->first;
        ++objects;
    }
    FaultSwitches faults;
    faults.Parse(text);
    return 0;
}

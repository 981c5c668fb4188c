/*
 * Checks hex conversion of arbitrary input: lengths follow from the digit count, and encoding then
 * decoding restores the input.
 */
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "ovhextext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string bytes = OvHexText::ToBytes(input);
    size_t digits = 0;
    for (char c : input) digits += c != ' ';
    // Spaces are skipped, and an odd last digit still makes a byte: five digits give three bytes.
    OV_FUZZ_CHECK(bytes.size() == (digits + 1) / 2);
    const std::string hex = OvHexText::FromBytes(input);
    OV_FUZZ_CHECK(hex.size() == 2 * size);
    OV_FUZZ_CHECK(OvHexText::ToBytes(hex) == input);
    return 0;
}

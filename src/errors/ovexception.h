#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "overrorcode.h"

// The one exception type of the library: a text and a signed 32-bit code
// (0 success, negative failures; the module's own codes are OvErrorCode).
// Pages catch it and show Text().
class OvException : public std::runtime_error {
public:
    OvException(const std::string& text, int32_t code);

    int32_t Code() const noexcept { return code_; }
    std::string Text() const { return what(); }

    // The library's own codes -501 to -531, with the library table's text.
    static OvException Own(int32_t code);
    // General codes -1, -2, ...: entry -code of the common table.
    static OvException General(int32_t code);
    // A result of the SNMP library, mapped to code and text.
    static OvException FromSnmpResult(int32_t result);

private:
    int32_t code_;
};

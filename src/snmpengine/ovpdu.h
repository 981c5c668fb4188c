#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ovvb.h"

// One request or response PDU as the engine sees it; the session turns it
// into the SNMP library's own PDU and back.
struct OvPdu {
    enum class Kind { Get, GetNext, GetBulk, Set, Response };

    Kind Type = Kind::Get;
    // GetBulk only: bindings answered once, and how many rows of the others.
    int32_t NonRepeaters = 0;
    int32_t MaxRepetitions = 0;
    std::vector<OvVb> Vbs;
    int32_t ErrorStatus = 0;
    int32_t ErrorIndex = 0;
    int32_t SecurityLevel = 1;
    std::string ContextName;
    std::string ContextEngineID;
};

#pragma once

#include <cstdint>

#include "ovsnmpvarlist.h"

struct PageDefinition;

// The rates of a counter page are items of its list: right after each
// counter one that the page fills in itself and never asks the agent for,
// so that the generic pages show a rate beside its counter as one more
// column or value.
class RateItems {
public:
    static constexpr const char* CaptionSuffix = "/s";

    // The definition's list, with a rate item after each counter when withRates.
    static OvSNMPVarList Build(const PageDefinition& definition, bool withRates);
    // The counter whose rate item is the item, or -1 for any other item.
    static int CounterOf(const OvSNMPVarList& list, int item);
    // The list's item of the definition's item at index.
    static int ItemOf(const OvSNMPVarList& list, int definitionIndex);
    static bool IsCounter(uint32_t syntax);
};

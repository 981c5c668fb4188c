#pragma once

#include <span>
#include <string_view>

#include "mibtoolpage.h"

// The pages of the station's MIB tools, family by family: each program
// name ("MIB", "Rmon", ...) is one family.
class MibToolPages {
public:
    // Every page, in the order of the families and of their menus.
    static std::span<const MibToolPage* const> All();
    // The page of a tool, nullptr when there is none.
    static const MibToolPage* Find(std::string_view tool, std::string_view name);
    // Whether a program of this name serves a family of pages.
    static bool IsTool(std::string_view tool);
};

// The families' tables, one data file each.
std::span<const MibToolPage> MibIIToolPages();
std::span<const MibToolPage> RmonToolPages();
std::span<const MibToolPage> BridgeToolPages();
std::span<const MibToolPage> EntityToolPages();
std::span<const MibToolPage> EtherLikeToolPages();

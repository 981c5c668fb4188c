/*
 * Gathers the page tables of five families into one list of pointers, built once, and searches it
 * by tool and page name.
 */
#include "mibtoolpages.h"

#include <vector>

namespace {

std::vector<const MibToolPage*> Collect() {
    std::vector<const MibToolPage*> pages;
    // The family order here is the order of All(), and so the order in which Find and IsTool meet
    // pages. The pointers stay valid only while each family's span refers to lasting storage.
    for (const auto family : {MibIIToolPages, RmonToolPages, BridgeToolPages, EntityToolPages, EtherLikeToolPages})
        for (const MibToolPage& page : family()) pages.push_back(&page);
    return pages;
}

}  // namespace

std::span<const MibToolPage* const> MibToolPages::All() {
    // Built on the first call and reused after, so each family function runs once.
    static const std::vector<const MibToolPage*> pages = Collect();
    return pages;
}

const MibToolPage* MibToolPages::Find(std::string_view tool, std::string_view name) {
    for (const MibToolPage* page : All())
        if (page->Tool == tool && page->Name == name) return page;
    return nullptr;
}

bool MibToolPages::IsTool(std::string_view tool) {
    for (const MibToolPage* page : All())
        if (page->Tool == tool) return true;
    return false;
}

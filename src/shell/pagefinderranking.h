#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The pages that match what the user typed into the page finder, best first.
// A page is given by the captions on its way down from the menu bar, its own
// caption last. The query's words (separated by blanks, letter case ignored)
// must each occur somewhere in the path. A word found as a whole word of the
// path ranks before one that starts a word, which ranks before one found
// inside a word; among equals, a page whose own caption holds more of the
// words comes first, then the shorter path, then the menu order. An empty
// query keeps every page, in menu order.
// Returns indexes into paths.
std::vector<std::size_t> RankPageMatches(std::string_view query, const std::vector<std::vector<std::string>>& paths);

/*
 * Ranks the page finder's candidate paths against a typed query. Words splits the query into
 * lowercased words, and JoinedPath flattens each path into one lowercased string. BestMatch finds
 * the best kind of occurrence of each word in that string. RankPageMatches drops every path that
 * lacks any word, builds one sort key per path that remains, and sorts the keys lexicographically,
 * so an earlier key field always outranks a later one.
 */
#include "pagefinderranking.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <tuple>

namespace {

// How well one query word sits in a path; lower is better.
enum MatchKind : int { WholeWord = 0, WordStart = 1, InsideWord = 2 };

// The separator is not alphanumeric, so the first and last characters of each caption stay at word
// boundaries in the joined text.
const char* const kLevelSeparator = " / ";

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// Splits on spaces and tabs only, and a run of blanks yields no empty word: "  vlan\tport " gives
// {"vlan", "port"}, and an all-blank query gives no words.
std::vector<std::string> Words(std::string_view query) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < query.size()) {
        const std::size_t begin = query.find_first_not_of(" \t", at);
        if (begin == std::string_view::npos) break;
        // For the last word find_first_of returns npos, and min clamps the end to the query's
        // size.
        const std::size_t end = std::min(query.find_first_of(" \t", begin), query.size());
        words.push_back(Lowered(query.substr(begin, end - begin)));
        at = end;
    }
    return words;
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A boundary is any non-alphanumeric neighbour, so "-", "_" and blanks all separate words.
bool BoundaryBefore(const std::string& text, std::size_t at) { return at == 0 || !IsWordCharacter(text[at - 1]); }

bool BoundaryAfter(const std::string& text, std::size_t end) {
    return end >= text.size() || !IsWordCharacter(text[end]);
}

// The best place of word in text; empty when it does not occur.
std::optional<MatchKind> BestMatch(const std::string& text, const std::string& word) {
    std::optional<MatchKind> best;
    // Every occurrence is tried, because a later one can rank better: "port" in "report / port
    // mirror" is first found inside a word at 2, then as a whole word at 9. Advancing by one lets
    // overlapping occurrences count.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        MatchKind kind = InsideWord;
        if (BoundaryBefore(text, at)) kind = BoundaryAfter(text, at + word.size()) ? WholeWord : WordStart;
        if (!best || kind < *best) best = kind;
        // WholeWord is the lowest kind, so no later occurrence can improve on it.
        if (kind == WholeWord) break;
    }
    return best;
}

std::string JoinedPath(const std::vector<std::string>& path) {
    std::string joined;
    for (const std::string& caption : path) {
        if (!joined.empty()) joined += kLevelSeparator;
        joined += caption;
    }
    // Lowering the joined text pairs with the lowered query words to make matching ignore letter
    // case.
    return Lowered(joined);
}

}  // namespace

std::vector<std::size_t> RankPageMatches(std::string_view query, const std::vector<std::vector<std::string>>& paths) {
    const std::vector<std::string> words = Words(query);
    // (sum of the words' match kinds, words not in the page's own caption,
    // path length, menu order)
    std::vector<std::tuple<int, int, std::size_t, std::size_t>> ranked;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const std::string text = JoinedPath(paths[index]);
        // An empty path gives an empty caption, so every word counts as outside it.
        const std::string caption = paths[index].empty() ? std::string() : Lowered(paths[index].back());
        int kinds = 0;
        int outsideCaption = 0;
        bool all = true;
        for (const std::string& word : words) {
            const std::optional<MatchKind> kind = BestMatch(text, word);
            if (!kind) {
                all = false;
                break;
            }
            kinds += *kind;
            // This is a plain substring test, so a word found inside a longer word of the caption
            // still counts as being in the caption.
            outsideCaption += caption.find(word) == std::string::npos;
        }
        // Without a word to rank by, the menu order stands.
        if (all) ranked.emplace_back(kinds, outsideCaption, words.empty() ? 0 : text.size(), index);
    }
    // Tuples compare field by field. The index field differs for every entry, so the resulting
    // order is fully determined.
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::size_t> order;
    order.reserve(ranked.size());
    for (const auto& entry : ranked) order.push_back(std::get<3>(entry));
    return order;
}

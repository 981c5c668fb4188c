/*
 * Checks RankPageMatches against a table of cases. Each case gives a query and menu paths, whose
 * levels run from the menu bar down to the entry's own caption, and expects the indices of the
 * matching paths, best first. The case names spell out the rules. A blank query keeps every path
 * in menu order. Every query word must occur somewhere in the path, ignoring letter case. A whole
 * word ranks above a word start, which ranks above a match inside a word. Matches in the entry's
 * own caption rank above matches in menu levels. A shorter path, then menu order, breaks remaining
 * ties.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "pagefinderranking.h"

namespace {

using Path = std::vector<std::string>;

// A case's name also names its test; expected holds indices into paths, best match first.
struct RankingCase {
    const char* name;
    std::string query;
    std::vector<Path> paths;
    std::vector<std::size_t> expected;
};

// Cases print as their names, so that their tests are named alike in every build.
void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.name; }

class PageFinderRanking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(PageFinderRanking, ListsTheMatchesBestFirst) {
    const RankingCase& c = GetParam();
    // The vectors are compared exactly, so order counts and no non-matching index may appear.
    EXPECT_EQ(RankPageMatches(c.query, c.paths), c.expected);
}

// Shared menus; the trailing numbers are the indices that the expected lists refer to.
const std::vector<Path> kMenus = {
    {"VLAN", "VLAN Multiply Management"},                              // 0
    {"Basic Configuration", "Agent Management", "Basic Information"},  // 1
    {"Security Management", "802.1X", "Configuration"},                // 2
    {"Basic Configuration", "Ping", "Ping Control Table"},             // 3
    {"Layer 2 Management", "Port Mapping"},                            // 4
    {"Bridge", "Transparent Bridge", "Static Table"},                  // 5
    {"VLAN", "802.1Q", "802.1Q VLAN", "Static Table"},                 // 6
};

// The generator names each test after its case, so names must be unique and made only of letters,
// digits and underscores, as gtest requires. In WholeWordThenWordStartThenInside, "port" is a
// whole word in "Aggregator Port Table" (2), begins "Ports Information" (1) and lies inside
// "Support" (0), giving {2, 1, 0}. In WholeWordBeforeSubstring, "Ping Control Table" (3) holds
// "ping" as a word, so it comes before "Port Mapping" (4), where "ping" lies inside a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageFinderRanking,
    ::testing::Values(
        RankingCase{"EmptyQueryKeepsMenuOrder", "", kMenus, {0, 1, 2, 3, 4, 5, 6}},
        RankingCase{"BlanksAloneAreAnEmptyQuery", "  \t ", {{"B", "Long caption"}, {"A", "X"}}, {0, 1}},
        RankingCase{"PartOfACaption", "multiply", kMenus, {0}},
        RankingCase{"LetterCaseIgnored", "mULTIPLY manaGEMENT", kMenus, {0}},
        RankingCase{"PartOfTheMenuPath", "agent", kMenus, {1}},
        RankingCase{"EveryWordMustOccur", "basic ping", kMenus, {3}},
        RankingCase{"WordsInAnyOrderAndAcrossLevels", "table bridge", kMenus, {5}},
        RankingCase{"NoMatch", "multiply ping", kMenus, {}},
        RankingCase{"PunctuationInsideAWord", "802.1x", kMenus, {2}},
        // "ping" is a whole word of 3 and inside "Mapping" of the shorter 4.
        RankingCase{"WholeWordBeforeSubstring", "ping", kMenus, {3, 4}},
        RankingCase{"WholeWordThenWordStartThenInside",
                    "port",
                    {{"SNMP", "Support"}, {"L2", "Ports Information"}, {"802.3 ad", "Aggregator Port Table"}},
                    {2, 1, 0}},
        RankingCase{"OwnCaptionBeforeMenuPath",
                    "vlan",
                    {{"VLAN", "QinQ", "QinQ Port Table"}, {"Security Management", "802.1X", "Guest VLAN"}},
                    {1, 0}},
        RankingCase{"MoreWordsInTheOwnCaptionFirst",
                    "basic management",
                    {{"Basic Configuration", "Time Management", "System Time"},
                     {"Basic Configuration", "Agent Management", "Basic Information"},
                     {"Basic Configuration", "Agent Management", "Basic Management"}},
                    {2, 1, 0}},
        RankingCase{"ShorterPathFirstAmongEquals",
                    "static table",
                    {{"VLAN", "802.1Q", "802.1Q VLAN", "Static Table"}, {"Bridge", "Static Table"}},
                    {1, 0}},
        RankingCase{"MenuOrderBreaksTies", "table", {{"B", "Table"}, {"A", "Table"}}, {0, 1}},
        // One word's best place counts, wherever else it occurs.
        RankingCase{"BestPlaceOfARepeatedWord", "vlan", {{"VLANs", "VLAN"}, {"Virtual LAN", "VLAN Table"}}, {0, 1}}),
    [](const ::testing::TestParamInfo<RankingCase>& info) { return std::string(info.param.name); });

}  // namespace

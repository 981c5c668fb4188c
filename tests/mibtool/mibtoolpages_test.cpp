/*
 * Checks the MIB tool's static page tables and the rate items that RateItems inserts. The first
 * test parses each tool entry of the page catalog as the module's command line and looks up its
 * page. The second walks every section of every page, and its fallback definition, for OID form,
 * key placement, counter access, format indexes, row-status options and the Needs OID. The third
 * builds a variable list from a small counter table, with and without rates, and checks where each
 * item lands. DefinitionsOf and CountOf let the checks treat a section's main and fallback
 * definitions alike.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "mibtoolcommandline.h"
#include "mibtoolpages.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagecatalog.h"
#include "rateitems.h"

namespace {

// The section's own definition comes first and its fallback, if any, second, so every check runs
// on both.
std::vector<const PageDefinition*> DefinitionsOf(const MibToolSection& section) {
    std::vector<const PageDefinition*> definitions = {&section.Definition};
    if (section.Fallback) definitions.push_back(section.Fallback);
    return definitions;
}

// Vars ends at the first entry whose Oid is null, like the empty entry that closes kCounterTable,
// so the array needs such a terminator; an empty table gives 0.
int CountOf(const PageDefinition& definition) {
    int count = 0;
    while (definition.Vars[count].Oid) ++count;
    return count;
}

// Every tool entry of the module's menus, started the way the module starts it, finds its page.
TEST(MibToolPages, EveryToolEntryOfTheMenusHasItsPage) {
    int entries = 0;
    std::set<const MibToolPage*> reached;
    for (const PageEntry& entry : PageCatalog()) {
        if (entry.Form != PageForm::Tool) continue;
        ++entries;
        const std::string target = entry.Target;
        // Takes the text between the two-character prefix and the first '_': "/TRmon_AlarmEvent"
        // gives "Rmon".
        const std::string program = target.substr(2, target.find('_') - 2);
        // The /I address is included only so that the line parses.
        const MibToolCommandLine line = MibToolCommandLine::Parse(program, {"/I10.90.90.90", target});
        const MibToolPage* page = MibToolPages::Find(line.PageTool, line.PageName);
        // ASSERT stops at the first entry without a page and names its caption and target.
        ASSERT_NE(page, nullptr) << entry.Caption << " " << target;
        reached.insert(page);
    }
    // The set counts a page once however many entries reach it, so the equal sizes mean every page
    // of All is reached if Find returns pages of All.
    EXPECT_EQ(entries, 22);
    EXPECT_EQ(reached.size(), MibToolPages::All().size());
    EXPECT_TRUE(MibToolPages::IsTool("VLan"));
    EXPECT_FALSE(MibToolPages::IsTool("tq2400g-mibtool"));
}

// The definitions hold standard OIDs only, their keys first, and what the
// row status and the fallbacks name is there.
TEST(MibToolPages, DefinitionsAreWellFormed) {
    // regex_match must cover the whole OID, with at least one arc after the prefix:
    // "1.3.6.1.2.1.2.2.1.10" passes, but "1.3.6.1.2.1" alone does not.
    const std::regex standardOid(R"(1\.3\.6\.1\.2\.1(\.\d+)+)");
    std::set<std::string> names;
    for (const MibToolPage* page : MibToolPages::All()) {
        // "Tool_Name" must be unique; insert returns false on a duplicate.
        const std::string name = std::string(page->Tool) + "_" + page->Name;
        EXPECT_TRUE(names.insert(name).second) << name;
        ASSERT_FALSE(page->Sections.empty()) << name;
        bool counters = false;
        for (const MibToolSection& section : page->Sections) {
            for (const PageDefinition* definition : DefinitionsOf(section)) {
                const int count = CountOf(*definition);
                // Only the MVT_FMV and MVT_UMV item types are tables, and exactly these must have
                // at least one key.
                const bool table = definition->ItemType == MVT_FMV || definition->ItemType == MVT_UMV;
                EXPECT_EQ(definition->KeyCount > 0, table) << name;
                EXPECT_LE(definition->KeyCount, count) << name;
                for (int i = 0; i < count; ++i) {
                    const OvSNMPVarDef& def = definition->Vars[i];
                    // A single space in place of an OID is allowed only among the first KeyCount
                    // entries, the keys.
                    const bool blankKey = std::strcmp(def.Oid, " ") == 0 && i < definition->KeyCount;
                    EXPECT_TRUE(blankKey || std::regex_match(def.Oid, standardOid)) << name << " " << def.Caption;
                    // A not-accessible entry must be a key.
                    if (def.Access == ACC_NOTACCESS) {
                        EXPECT_LT(i, definition->KeyCount) << name << " " << def.Caption;
                    }
                    // On a page flagged Counters, every counter must be read-only.
                    if (RateItems::IsCounter(def.Syntax)) {
                        counters = true;
                        if (page->Counters) {
                            EXPECT_EQ(def.Access, ACC_READONLY) << name << " " << def.Caption;
                        }
                    }
                }
                // Each format points at an item by its index, so that index must be below the item
                // count.
                for (const PageFormat& format : definition->Formats) EXPECT_LT(format.Item, count) << name;
            }
            // A negative RowStatus means the section has none. Otherwise it indexes the main
            // definition's Vars, and that entry's option list must hold each non-null add and
            // delete text.
            if (section.RowStatus >= 0) {
                const OvOptionList* options = section.Definition.Vars[section.RowStatus].Options;
                ASSERT_NE(options, nullptr) << name;
                for (const char* value : {section.AddValue, section.DeleteValue}) {
                    if (!value) continue;
                    EXPECT_GE(options->IndexOfText(value), 0) << name << " " << value;
                }
            }
            // A fallback needs a Needs OID, which must equal, as a string, one of the main
            // definition's OIDs.
            if (section.Fallback) {
                ASSERT_NE(section.Needs, nullptr) << name;
                bool found = false;
                for (const OvSNMPVarDef* def = section.Definition.Vars; def->Oid; ++def)
                    found = found || std::strcmp(def->Oid, section.Needs) == 0;
                EXPECT_TRUE(found) << name;
            }
        }
        // A page flagged Counters needs at least one counter across all its sections and
        // fallbacks.
        if (page->Counters) {
            EXPECT_TRUE(counters) << name;
        }
    }
}

// Holds one key, a counter, a plain string and a 64-bit counter, closed by an empty entry.
// kCounterPage makes it a table with 1 key.
constexpr OvSNMPVarDef kCounterTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.10", "In Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.2.2.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.6", "HC In Octets", SYN_COUNTER64, ACC_READONLY},
    {},
};
const PageDefinition kCounterPage = {MVT_FMV, 1, kCounterTable};

TEST(RateItems, ARateFollowsEachCounterAndNothingElseMoves) {
    // Without rates, the four items keep their places, so no item is a rate and ItemOf is the
    // identity.
    const OvSNMPVarList plain = RateItems::Build(kCounterPage, false);
    ASSERT_EQ(plain.Count(), 4);
    for (int i = 0; i < plain.Count(); ++i) {
        EXPECT_EQ(RateItems::CounterOf(plain, i), -1);
        EXPECT_EQ(RateItems::ItemOf(plain, i), i);
    }

    // Each counter gains a following "/s" item, so 4 items become 6. CounterOf gives the list
    // position of the counter each rate follows: 2 gives 1 and 5 gives 4.
    const OvSNMPVarList rated = RateItems::Build(kCounterPage, true);
    std::vector<std::string> captions;
    for (int i = 0; i < rated.Count(); ++i) captions.push_back(rated.Item(i).Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Index", "In Octets", "In Octets/s", "Description", "HC In Octets",
                                                  "HC In Octets/s"}));
    EXPECT_EQ(rated.KeyCount, 1);
    EXPECT_EQ(rated.ItemType, MVT_FMV);
    const std::vector<int> counterOf = {-1, -1, 1, -1, -1, 4};
    for (int i = 0; i < rated.Count(); ++i) EXPECT_EQ(RateItems::CounterOf(rated, i), counterOf[i]) << i;
    // Never asked for, never written, always shown.
    EXPECT_FALSE(rated.IsReadable(2));
    EXPECT_FALSE(rated.IsSettable(2));
    EXPECT_TRUE(rated.IsShown(2));
    // ItemOf gives the list position of a definition item. Description, item 2, moves to 3 behind
    // the first rate, HC In Octets moves from 3 to 4, and 4 lies past the four items, so it gives
    // -1.
    EXPECT_EQ(RateItems::ItemOf(rated, 2), 3);
    EXPECT_EQ(RateItems::ItemOf(rated, 3), 4);
    EXPECT_EQ(RateItems::ItemOf(rated, 4), -1);
}

}  // namespace

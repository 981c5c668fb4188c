/*
 * Tests ItemSet and the skip rules that leave items out of an SNMP write. A rule checks the text
 * of one control, or of two controls together, and then skips or restores a set of items.
 * ApplySkipRules runs the rules in order through an OvAccessGuard, reading each control's text
 * through a callback. An item counts as skipped while its access carries ACC_INVALID, and when the
 * guard is destroyed every item gets its old access back.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "itemset.h"
#include "ovaccessguard.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovsnmpvarlist.h"
#include "ovvendor.h"
#include "skiprule.h"

namespace {

// The enum values match the row order of kTable, so each value names its table item.
enum Item { Key, State, Source, Destination, Option, Port, RowStatus };

const OvSNMPVarDef kTable[] = {
    {VENDOR_ARC ".1.1", "Key", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".1.2", "State", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".1.3", "Source", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".1.4", "Destination", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".1.5", "Option", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".1.6", "Port", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".1.7", "Row Status", SYN_INTEGER, ACC_READWRITE},
    {},
};

// A later rule may undo an earlier one: Restore gives Port back when Option reads "port". The last
// rule skips Destination when its text is empty.
constexpr SkipRule kRules[] = {
    {.When = {State, "other"}, .Items = {State, Source, Destination}},
    {.When = {State, "dst"}, .Items = {Source}},
    {.When = {Option, "other"}, .Items = {Option, Port}},
    {.When = {Option, "port"}, .Do = SkipRule::Restore, .Items = {Port}},
    {.When = {State, "dst"}, .AndWhen = {Option, "none"}, .Items = {Option}},
    {.When = {Destination, ""}, .Items = {Destination}},
};

// The items the list would leave out of a write.
ItemSet Skipped(const OvSNMPVarList& list) {
    ItemSet skipped;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Item(i).Access & ACC_INVALID) skipped = skipped | ItemSet{i};
    return skipped;
}

TEST(ItemSet, HoldsItemsAndRanges) {
    constexpr ItemSet set = ItemSet{1, 3} | ItemSet::Range(7, 9);
    for (int item : {1, 3, 7, 8, 9}) EXPECT_TRUE(set.Contains(item)) << item;
    // Ranges include both ends, so 7 to 9 contains 9 but not 10.
    for (int item : {0, 2, 4, 6, 10, 63, 64, -1}) EXPECT_FALSE(set.Contains(item)) << item;
    EXPECT_TRUE(ItemSet{}.Empty());
    // 63 is the highest item an ItemSet can hold.
    EXPECT_TRUE(ItemSet{63}.Contains(63));
}

TEST(SkipRule, StepsApplyInOrderByTheTextsOfTheControls) {
    const struct {
        QMap<int, QString> texts;
        ItemSet skipped;
    } cases[] = {
        {{{State, "other"}, {Option, "port"}, {Destination, "1.2.3.4"}}, {State, Source, Destination}},
        {{{State, "dst"}, {Option, "other"}, {Destination, "1.2.3.4"}}, {Source, Option, Port}},
        // A later step takes an earlier one back.
        {{{State, "src"}, {Option, "other"}}, {Option, Port, Destination}},
        {{{State, "src"}, {Option, "port"}, {Destination, "1.2.3.4"}}, {}},
        // Both conditions must hold.
        {{{State, "dst"}, {Option, "none"}, {Destination, "1.2.3.4"}}, {Source, Option}},
        {{{State, "src"}, {Option, "none"}, {Destination, "1.2.3.4"}}, {}},
    };
    // For the second case: State "dst" skips Source, and Option "other" skips Option and Port,
    // which gives {Source, Option, Port}.
    for (const auto& c : cases) {
        OvSNMPVarList list(kTable, MVT_UMV, 1);
        {
            OvAccessGuard guard(list);
            ApplySkipRules(guard, kRules, [&c](int item) { return c.texts.value(item); });
            EXPECT_EQ(Skipped(list), c.skipped)
                << c.texts.value(State).toStdString() << " " << c.texts.value(Option).toStdString();
        }
        EXPECT_TRUE(Skipped(list).Empty()) << "the guard puts every item back";
    }
}

TEST(SkipRule, ARestoreGivesTheItemItsBitsFromBeforeTheWrite) {
    OvSNMPVarList list(kTable, MVT_UMV, 1);
    // Port is given a hidden bit before the guard is built, so the restore must bring back exactly
    // these bits.
    list.Item(Port).Access = ACC_READWRITE | ACC_HIDDEN;
    OvAccessGuard guard(list);
    // SkipItems skips Port outright, and the rule then restores it.
    SkipItems(guard, {Port});
    constexpr SkipRule kRestorePort[] = {{.When = {Option, "port"}, .Do = SkipRule::Restore, .Items = {Port}}};
    ApplySkipRules(guard, kRestorePort, [](int item) { return item == Option ? QString("port") : QString(); });
    EXPECT_EQ(list.Item(Port).Access, ACC_READWRITE | ACC_HIDDEN);
}

}  // namespace

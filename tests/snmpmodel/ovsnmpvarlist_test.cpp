/*
 * Tests how OvSNMPVarList turns a table of OvSNMPVarDef rows into items, and what its copy,
 * assignment, lookup and access predicates return. Each table ends with an empty row. A row gives
 * OID, caption, syntax, access and an optional option list, then optional get and set expressions,
 * remark, start value and instance OID. The predicates take an item index but also read the list's
 * ItemType and KeyCount, so the tests set those fields before asking. Copies take the items and
 * Name but keep their own Instance and take none of the option lists the source owns.
 */
#include "ovsnmpvarlist.h"

#include <gtest/gtest.h>

#include "ovexception.h"

namespace {

// Option table for the State column, closed by an empty entry; kStateList is shared by pointer, so
// items are compared against it by address below.
const OvOptionDef kState[] = {{2, "disabled"}, {3, "enabled"}, {}};
const OvOptionList kStateList(kState, OvOptionList::IntegerValues);

// The Name row takes its Value and InstanceOid through these pointers to C strings.
const char* const kStart = "7";
const char* const kInstance = "1.3.6.1.2.1.2.2.1.1.7";

// Three columns plus the empty terminator; with KeyCount 1, Port at index 0 is the key column.
const OvSNMPVarDef kPortTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS, nullptr},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "State", SYN_INTEGER, ACC_READWRITE, &kStateList},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Name", SYN_DISPLAYSTR, ACC_READONLY, nullptr, "$0+1", "$0-1", "note", &kStart,
     &kInstance},
    {},
};
const OvSNMPVarDef kTerminatorOnly[] = {{}};

TEST(OvSNMPVarList, BuildsItemsFromTheTable) {
    const OvSNMPVarList list(kPortTable, MVT_UMV, 1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.ItemType, MVT_UMV);
    EXPECT_EQ(list.KeyCount, 1);
    EXPECT_EQ(list.Instance, "");
    EXPECT_EQ(list.Name, "");
    const OvSNMPVarItem& state = list.Item(1);
    EXPECT_EQ(state.Oid, "1.3.6.1.2.1.17.7.1.4.5.1.2");
    EXPECT_EQ(state.Caption, "State");
    EXPECT_EQ(state.Options, &kStateList);
    // A row that stops before the optional fields leaves both expressions and the remark absent,
    // and Value and InstanceOid empty.
    EXPECT_FALSE(state.GetExpression.has_value());
    EXPECT_FALSE(state.Remark.has_value());
    EXPECT_EQ(state.Value, "");
    EXPECT_EQ(state.InstanceOid, "");
    const OvSNMPVarItem& name = list.Item(2);
    EXPECT_EQ(name.GetExpression, "$0+1");
    EXPECT_EQ(name.SetExpression, "$0-1");
    EXPECT_EQ(name.Remark, "note");
    EXPECT_EQ(name.Value, "7");
    EXPECT_EQ(name.InstanceOid, kInstance);
}

// A terminator-only table and nullptr each add nothing, so only the three port rows appended in
// between are counted.
TEST(OvSNMPVarList, TerminatorOnlyOrNullTableAddsNothing) {
    OvSNMPVarList list(kTerminatorOnly, SVT_SV, 0);
    EXPECT_EQ(list.Count(), 0);
    list.AddDefinitions(kPortTable);
    list.AddDefinitions(kTerminatorOnly);
    list.AddDefinitions(nullptr);
    EXPECT_EQ(list.Count(), 3);
}

// Items already present keep the lowest indexes and the table rows follow them.
TEST(OvSNMPVarList, AddDefinitionsKeepsExistingItemsInFront) {
    OvSNMPVarList list;
    list.AddVariable("1.3.6.1.2.1.1.5", "System Name", SYN_DISPLAYSTR, ACC_READWRITE);
    list.AddDefinitions(kPortTable);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(0).Caption, "System Name");
    EXPECT_EQ(list.Item(1).Caption, "Port");
}

// The empty get expression and remark become absent optionals while the non-empty set expression
// is kept, and the option list is stored as the same pointer.
TEST(OvSNMPVarList, AddVariableStoresEmptyTextsAsAbsent) {
    OvSNMPVarList list;
    list.AddVariable("1.3.6.1.2.1.1.3", "Up Time", SYN_TIMETICKS, ACC_READONLY, &kStateList, "", "$0", "");
    const OvSNMPVarItem& item = list.Item(0);
    EXPECT_FALSE(item.GetExpression.has_value());
    EXPECT_EQ(item.SetExpression, "$0");
    EXPECT_FALSE(item.Remark.has_value());
    EXPECT_EQ(item.Options, &kStateList);
    EXPECT_EQ(item.Syntax, SYN_TIMETICKS);
}

// Copy construction takes Name, ItemType and the item values but starts with an empty Instance.
TEST(OvSNMPVarList, CopyTakesNameButNotInstance) {
    OvSNMPVarList source(kPortTable, MVT_FMV, 1);
    source.Name = "ports";
    source.Instance = "5";
    source.Item(2).Value = "eth5";
    const OvSNMPVarList copy(source);
    EXPECT_EQ(copy.Name, "ports");
    EXPECT_EQ(copy.Instance, "");
    EXPECT_EQ(copy.ItemType, MVT_FMV);
    EXPECT_EQ(copy.Item(2).Value, "eth5");
    EXPECT_EQ(copy.Item(2).Remark, "note");

    OvSNMPVarList target;
    target.Instance = "9";
    target.AddVariable("1.2", "old", SYN_INTEGER, ACC_READONLY);
    // Assign replaces the old single item with the source's three and copies KeyCount, yet leaves
    // the target's Instance "9" in place.
    target.Assign(source);
    EXPECT_EQ(target.Instance, "9");
    EXPECT_EQ(target.Count(), 3);
    EXPECT_EQ(target.KeyCount, 1);
    // The assigned items are separate from the source's, so changing the source afterwards leaves
    // "eth5" in the target.
    source.Item(2).Value = "changed";
    EXPECT_EQ(target.Item(2).Value, "eth5");
}

// A copy taken before a write lets the caller undo changes made in between, here the ACC_INVALID
// flag and the Value, by assigning the copy back.
TEST(OvSNMPVarList, SavedCopyRestoresAccessAfterSelectiveWrite) {
    OvSNMPVarList list(kPortTable, MVT_UMV, 1);
    const OvSNMPVarList saved(list);
    list.Item(1).Access |= ACC_INVALID;
    list.Item(1).Value = "3";
    list = saved;
    EXPECT_EQ(list.Item(1).Access, ACC_READWRITE);
    EXPECT_EQ(list.Item(1).Value, "");
}

// Each Oid gets a dot and the instance appended, e.g. "...4.5.1.1" becomes "...4.5.1.1.3.1".
TEST(OvSNMPVarList, AppendInstanceToOids) {
    OvSNMPVarList list(kPortTable, MVT_SV, 0);
    list.AppendInstanceToOids("3.1");
    EXPECT_EQ(list.Item(0).Oid, "1.3.6.1.2.1.17.7.1.4.5.1.1.3.1");
    EXPECT_EQ(list.Item(2).Oid, "1.3.6.1.2.1.17.7.1.4.5.1.3.3.1");
}

TEST(OvSNMPVarList, ClearRemovesAllItems) {
    OvSNMPVarList list(kPortTable, MVT_UMV, 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Negative, one-past-end and far indexes all raise OvException with the same code and text;
// IsReadable checks its index the same way.
TEST(OvSNMPVarList, IndexOutsideTheListRaisesOutOfRange) {
    OvSNMPVarList list(kPortTable, MVT_UMV, 1);
    for (int index : {-1, 3, 1000}) {
        try {
            list.Item(index);
            FAIL() << index;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), -12);
            EXPECT_EQ(e.Text(), "Out of range at index of array or list!");
        }
    }
    EXPECT_THROW(list.IsReadable(3), OvException);
}

// One row of the predicate table; every case uses KeyCount 1, so Index 0 is the key column.
struct AccessCase {
    int32_t Access;
    uint8_t ItemType;
    int Index;  // below KeyCount 1 means an index column
    bool Implied, Readable, Settable, Shown, Unshown;
};

// A not-accessible key column is settable under MVT_UMV and MVT_FMV but not under MVT_SV or at a
// non-key index. Implied is true only with ACC_IMPLIED. Write-only, hidden and invalid items are
// unshown, and ACC_INVALID also clears readable and settable even with ACC_READWRITE. ACC_DERIVED
// is shown but neither readable nor settable. In every row Shown and Unshown are opposites.
TEST(OvSNMPVarList, AccessPredicates) {
    const AccessCase cases[] = {
        {ACC_NOTACCESS, MVT_UMV, 0, false, false, true, true, false},
        {ACC_NOTACCESS | ACC_IMPLIED, MVT_FMV, 0, true, false, true, true, false},
        {ACC_NOTACCESS, MVT_SV, 0, false, false, false, true, false},
        {ACC_NOTACCESS, MVT_UMV, 1, false, false, false, true, false},
        {ACC_READONLY, SVT_SV, 1, false, true, false, true, false},
        {ACC_WRITEONLY, SVT_SV, 1, false, false, true, false, true},
        {ACC_READWRITE, SVT_SV, 1, false, true, true, true, false},
        {ACC_DERIVED, SVT_SV, 1, false, false, false, true, false},
        {ACC_READWRITE | ACC_HIDDEN, SVT_SV, 1, false, true, true, false, true},
        {ACC_INVALID, SVT_SV, 1, false, false, false, false, true},
        {ACC_READWRITE | ACC_INVALID, MVT_UMV, 0, false, false, false, false, true},
        {ACC_WRITEONLY | ACC_HIDDEN, SVT_SV, 1, false, false, true, false, true},
    };
    for (const AccessCase& c : cases) {
        OvSNMPVarList list;
        list.ItemType = c.ItemType;
        list.KeyCount = 1;
        list.AddVariable("1.1", "key", SYN_INTEGER, ACC_NOTACCESS);
        list.AddVariable("1.2", "column", SYN_INTEGER, ACC_READONLY);
        // Overwrites the chosen item's access so one list shape serves every case.
        list.Item(c.Index).Access = c.Access;
        SCOPED_TRACE(testing::Message() << "access " << c.Access << " type " << int(c.ItemType) << " index "
                                        << c.Index);
        EXPECT_EQ(list.IsImplied(c.Index), c.Implied);
        EXPECT_EQ(list.IsReadable(c.Index), c.Readable);
        EXPECT_EQ(list.IsSettable(c.Index), c.Settable);
        EXPECT_EQ(list.IsShown(c.Index), c.Shown);
        EXPECT_EQ(list.IsUnshown(c.Index), c.Unshown);
    }
}

// The three port columns (not-accessible, read-write, read-only) are shown; the write-only and
// hidden additions are the two unshown.
TEST(OvSNMPVarList, ShownAndUnshownCounts) {
    OvSNMPVarList list(kPortTable, MVT_UMV, 1);
    list.AddVariable("1.4", "write only", SYN_INTEGER, ACC_WRITEONLY);
    list.AddVariable("1.5", "hidden", SYN_INTEGER, ACC_READWRITE | ACC_HIDDEN);
    EXPECT_EQ(list.ShownCount(), 3);
    EXPECT_EQ(list.UnshownCount(), 2);
}

// The copy holds no adopted option lists, so the source stays the only owner of the one it
// adopted.
TEST(OvSNMPVarList, OwnedOptionListsStayWithTheirList) {
    OvSNMPVarList list;
    list.AdoptOptionList(std::make_unique<OvOptionList>(kState, OvOptionList::IntegerValues));
    EXPECT_EQ(list.OwnedOptionListCount(), 1);
    const OvSNMPVarList copy(list);
    EXPECT_EQ(copy.OwnedOptionListCount(), 0);
}

}  // namespace

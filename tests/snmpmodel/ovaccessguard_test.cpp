/*
 * Tests OvAccessGuard, a scoped object that marks chosen items of an OvSNMPVarList as not settable
 * by adding ACC_INVALID to their access bits. It puts back every item's access when Restore is
 * called or when it is destroyed. The fixture builds a five-item list from a table and records
 * each item's access before any guard exists. Every test then compares the list to that snapshot
 * after the guard is gone.
 */
#include "ovaccessguard.h"

#include <gtest/gtest.h>

#include "ovexception.h"
#include "ovsnmpvarlist.h"
#include "ovvendor.h"

namespace {

// The empty last row ends the table. Item 4 carries ACC_HIDDEN to show that the guard keeps bits
// it does not own.
const OvSNMPVarDef kRuleTable[] = {
    {VENDOR_ARC ".12.9.3.1.1.1", "Profile", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.1.1.2", "Source Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.3", "Destination Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.4", "Hits", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.9.3.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE | ACC_HIDDEN},
    {},
};

std::vector<int32_t> AccessOf(const OvSNMPVarList& list) {
    std::vector<int32_t> access;
    for (int i = 0; i < list.Count(); ++i) access.push_back(list.Item(i).Access);
    return access;
}

class AccessGuard : public ::testing::Test {
protected:
    // before_ is declared after list_, so it is initialised from the already-built list.
    OvSNMPVarList list_{kRuleTable, MVT_UMV, 1};
    const std::vector<int32_t> before_ = AccessOf(list_);
};

TEST_F(AccessGuard, SkippedItemsAreLeftOutOfAWriteAndComeBackAfterIt) {
    {
        OvAccessGuard guard(list_);
        guard.Skip(1);
        guard.Skip(4);
        EXPECT_FALSE(list_.IsSettable(1));
        EXPECT_TRUE(list_.IsSettable(2));
        EXPECT_FALSE(list_.IsSettable(4));
        // Skip ORs in ACC_INVALID, and SavedAccess still reports the value from before the skip.
        EXPECT_EQ(list_.Item(4).Access, ACC_READWRITE | ACC_HIDDEN | ACC_INVALID) << "the other bits stay";
        EXPECT_EQ(guard.SavedAccess(4), ACC_READWRITE | ACC_HIDDEN);
        // A skip taken back before the write, e.g. a port mask that its option needs.
        guard.Restore(1);
        EXPECT_TRUE(list_.IsSettable(1));
        // Whatever else changed the bits meanwhile is undone too.
        list_.Item(3).Access = ACC_WRITEONLY;
    }
    EXPECT_EQ(AccessOf(list_), before_);
}

TEST_F(AccessGuard, RestoresWhenTheWriteRaises) {
    try {
        OvAccessGuard guard(list_);
        guard.Skip(2);
        guard.Skip(3);
        // The throw unwinds the try block and runs the guard's destructor, so the list is already
        // restored when the handler runs.
        throw OvException("(SNMPClass) SNMP request timed out!", -405);
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -405);
        EXPECT_EQ(AccessOf(list_), before_) << "restored before the failure is handled";
    }
    EXPECT_EQ(AccessOf(list_), before_);
}

TEST_F(AccessGuard, RestoresEarlyOnRequestAndAgainWhenItGoes) {
    {
        OvAccessGuard guard(list_);
        guard.Skip(2);
        // Restore with no index puts every item back, and a Skip made after it is still undone
        // when the guard is destroyed.
        guard.Restore();
        EXPECT_EQ(AccessOf(list_), before_);
        guard.Skip(2);
    }
    EXPECT_EQ(AccessOf(list_), before_);
}

TEST_F(AccessGuard, AnIndexOutsideTheListRaisesAsTheListDoes) {
    OvAccessGuard guard(list_);
    // -1 and 5 lie outside the five-item list. Both Skip and Restore throw OvException and leave
    // the list unchanged.
    for (int bad : {-1, 5}) {
        EXPECT_THROW(guard.Skip(bad), OvException) << bad;
        EXPECT_THROW(guard.Restore(bad), OvException) << bad;
    }
    EXPECT_EQ(AccessOf(list_), before_);
}

}  // namespace

/*
 * Tests TIncludeChecks, which links a check box to an item number and to the control holding that
 * item's value. The fixture adds one box for a text edit and one for a combo, and leaves the port
 * item without a box. The tests check how the boxes are set and cleared, which checked control is
 * empty, and how an OvAccessGuard leaves unchecked items out of an SNMP write.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "ovaccessguard.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovsnmpvarlist.h"
#include "ovvendor.h"
#include "tincludechecks.h"

namespace {

// Item 3 has no box, so it stays writable whatever is checked.
const OvSNMPVarDef kTable[] = {
    {VENDOR_ARC ".1.1", "Key", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".1.2", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".1.3", "Permit", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".1.4", "Port", SYN_BITSTR, ACC_READWRITE},
    {},
};

class IncludeChecks : public ::testing::Test {
protected:
    void SetUp() override {
        combo_.addItems({"deny", "permit"});
        // Each Add links a box to an item number and to that item's value control.
        checks_.Add(&vlanBox_, 1, &vlan_);
        checks_.Add(&permitBox_, 2, &combo_);
    }

    QLineEdit vlan_;
    QComboBox combo_;
    QCheckBox vlanBox_;
    QCheckBox permitBox_;
    TIncludeChecks checks_;
};

TEST_F(IncludeChecks, CheckAllLeavesADisabledBoxAloneAndClearChecksClearsEveryBox) {
    permitBox_.setEnabled(false);
    // CheckAll leaves the disabled box unchecked, while ClearChecks below clears it even though it
    // is disabled.
    checks_.CheckAll();
    EXPECT_TRUE(checks_.IsChecked(1));
    EXPECT_FALSE(checks_.IsChecked(2));
    permitBox_.setChecked(true);
    checks_.ClearChecks();
    EXPECT_FALSE(vlanBox_.isChecked());
    EXPECT_FALSE(permitBox_.isChecked());
    EXPECT_EQ(checks_.Box(2), &permitBox_);
    // An item without a box gives a null box and counts as unchecked.
    EXPECT_EQ(checks_.Box(3), nullptr);
    EXPECT_FALSE(checks_.IsChecked(3));
}

TEST_F(IncludeChecks, TheFirstCheckedFieldLeftEmptyIsFound) {
    // A combo with no current index counts as empty.
    combo_.setCurrentIndex(-1);
    EXPECT_EQ(checks_.FirstCheckedEmpty(), nullptr) << "unchecked fields may stay empty";
    permitBox_.setChecked(true);
    EXPECT_EQ(checks_.FirstCheckedEmpty(), &combo_);
    vlanBox_.setChecked(true);
    // Once both boxes are checked, the edit is found before the combo, in the order they were
    // added.
    EXPECT_EQ(checks_.FirstCheckedEmpty(), &vlan_);
    vlan_.setText("v10");
    combo_.setCurrentIndex(0);
    EXPECT_EQ(checks_.FirstCheckedEmpty(), nullptr);
}

TEST_F(IncludeChecks, OnlyUncheckedItemsWithABoxAreLeftOut) {
    OvSNMPVarList list(kTable, MVT_UMV, 1);
    permitBox_.setChecked(true);
    OvAccessGuard guard(list);
    checks_.SkipUnchecked(guard);
    // The unchecked VLAN item is made unsettable, the checked permit item stays settable, and the
    // port item has no box so it stays settable too.
    EXPECT_FALSE(list.IsSettable(1));
    EXPECT_TRUE(list.IsSettable(2));
    EXPECT_TRUE(list.IsSettable(3)) << "the port list has no box";
}

}  // namespace

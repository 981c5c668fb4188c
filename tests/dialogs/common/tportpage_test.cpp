/*
 * Tests the port grid that a port page builds over the bit-string column of a binding: which of
 * its 64 boxes show, how they are laid out, and how checks map to and from the hex text of the
 * list item. Each test runs in an empty temporary directory, which TearDown leaves again, and the
 * page is built over item 1 of a two-column table.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <filesystem>

#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovsnmpvarlist.h"
#include "ovvendor.h"
#include "tempdir.h"
#include "tportpage.h"
#include "tportuitform.h"

namespace {

const OvSNMPVarDef kRules[] = {
    {VENDOR_ARC ".12.9.3.1.1.1", "Mask ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.1.1.14", "Rule Port", SYN_BITSTR, ACC_READWRITE},
    {},
};

// In a working directory without "DeviceInfo.ini", which would change the grid.
class PortPage : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        // The directory changes before the page is built, so the grid it lays out ignores any file
        // in the test's own directory.
        std::filesystem::current_path(dir_.Path());
        binding_.Request.List.Assign(OvSNMPVarList(kRules, MVT_UMV, 1));
        page_ = new TPortPage(&window_, binding_, 1);
        window_.show();
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Ports are counted from 1, so Box(1) is element 0; at() throws for a number past 64.
    QCheckBox* Box(int n) const { return page_->PortPanel->PortBoxes.at(static_cast<size_t>(n - 1)); }
    std::string& Ports() { return binding_.Request.List.Item(1).Value; }

    TempDir dir_;
    std::filesystem::path previous_;
    QWidget window_;
    OvSNMPRequest2Edits binding_{&window_};
    TPortPage* page_;
};

TEST_F(PortPage, ShowsTheTwentyEightPortsOfTheModelInRowsOfTwelve) {
    ASSERT_EQ(page_->PortPanel->PortBoxes.size(), 64u);
    for (int n = 1; n <= 64; ++n) EXPECT_EQ(Box(n)->isVisible(), n <= 28) << n;
    EXPECT_EQ(Box(1)->y(), Box(12)->y());
    EXPECT_LT(Box(12)->y(), Box(13)->y());
    EXPECT_LT(Box(24)->y(), Box(25)->y());
    EXPECT_EQ(Box(13)->x(), Box(1)->x());
    EXPECT_EQ(Box(25)->x(), Box(1)->x());
    EXPECT_EQ(page_->PortPanel->UnitPageControl->tabText(0), "Unit1 TQ-2400G");
    EXPECT_EQ(page_->PortPanel->size(), QSize(543, 252));
}

TEST_F(PortPage, BoxNIsBitNMinusOneCountedFromTheTopBitOfTheFirstOctet) {
    QTest::mouseClick(Box(9), Qt::LeftButton);
    ASSERT_TRUE(Box(9)->isChecked());
    binding_.CollectFromControls(1);
    // Box 9 is bit 8, the top bit of the second octet: octets 00 and 80, then six zero octets, 16
    // hex digits in all.
    EXPECT_EQ(Ports(), "0080000000000000");
    QTest::mouseClick(Box(1), Qt::LeftButton);
    QTest::mouseClick(Box(28), Qt::LeftButton);
    binding_.CollectFromControls(1);
    // Box 1 adds 80 in the first octet, and box 28, bit 27, adds 10 in the fourth (bits 24 to 31,
    // fourth from the top).
    EXPECT_EQ(Ports(), "8080001000000000");
    EXPECT_TRUE(page_->AnyChecked());
    page_->ClearAll();
    EXPECT_FALSE(page_->AnyChecked());
}

TEST_F(PortPage, AListReadFromTheSwitchChecksItsPorts) {
    // Sixteen hex digits: F checks ports 1 to 4, and the final 1, the lowest bit of the eighth
    // octet, checks box 64 though it is hidden.
    Ports() =
        "F00000000000000"
        "1";
    binding_.ShowInControls(1);
    for (int n = 1; n <= 64; ++n) EXPECT_EQ(Box(n)->isChecked(), n <= 4 || n == 64) << n;
}

}  // namespace

// The pieces the port-list dialogs share with other families: port numbers
// across a stack and edits that take digits only.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "beep.h"
#include "digitsonlykeys.h"
#include "unitportnumbers.h"

namespace {

// Each stack unit takes 64 numbers: 65 traces to (65 - 1) / 64 + 1 = unit 2 and (65 - 1) % 64 + 1
// = port 1, and 130 traces to unit 3, port 2.
TEST(UnitPortNumbers, PortsAreNumberedAcrossTheStackSixtyFourToAUnit) {
    const struct {
        int number;
        UnitPort at;
    } cases[] = {
        {1, {1, 1}}, {28, {1, 28}}, {63, {1, 63}}, {64, {1, 64}}, {65, {2, 1}}, {128, {2, 64}}, {130, {3, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitPortOf(c.number), c.at) << c.number;
        // The reverse mapping must give back the same number in every case.
        EXPECT_EQ(StackPortNumber(c.at.Unit, c.at.Port), c.number) << c.number;
    }
    // No port at all.
    EXPECT_EQ(UnitPortOf(0), (UnitPort{0, 0}));
}

TEST(UnitPortNumbers, TheStackIsOneUnitOfTheModulesModel) {
    // The modules model has exactly one unit, unit 1 with 28 ports, so FindStackUnit(2) finds
    // nothing.
    ASSERT_EQ(ModuleStackUnits().size(), 1u);
    const StackUnit* unit = FindStackUnit(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->PortCount, 28);
    EXPECT_STREQ(unit->ModelName, "TQ-2400G");
    EXPECT_EQ(FindStackUnit(2), nullptr);
}

TEST(DigitsOnlyKeys, TakesDigitsAndBackspaceAndBeepsAtAnyOtherCharacter) {
    QLineEdit edit;
    DigitsOnlyKeys::Install(&edit);
    edit.show();
    Beep::ClearHistory();
    // The letter, the dash and the space are the three non-digits refused, each with a beep.
    QTest::keyClicks(&edit, "1a2-3 ");
    EXPECT_EQ(edit.text(), "123");
    EXPECT_EQ(Beep::History().size(), 3u);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12");
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(Beep::History().size(), 3u) << "keys that type nothing pass";
    // insert bypasses the keys, so it checks that text put into the edit any other way is also
    // refused.
    edit.insert("x9");
    EXPECT_EQ(edit.text(), "12") << "nor does a paste that is not all digits";
}

}  // namespace

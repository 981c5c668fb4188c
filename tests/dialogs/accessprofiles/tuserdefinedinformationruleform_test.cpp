/*
 * Drives two access-profile rule dialogs through TableDialogTest and compares the SNMP sets they
 * send with expected journal rows, each built from an entry OID, the profile and access IDs as
 * index, and column/value pairs. Each fixture opens its form in SetUp, so every test starts from
 * the rows the test switch already lists: forwarding rules 5.1 and 5.2, and CPU rule 3.1. The
 * tests pin down which included fields are written, the order in which Add checks the keys, the
 * row state and the data, and which widget each refusal focuses.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tabledialogtest.h"
#include "tcpuusermaskruleform.h"
#include "tuserdefinedinformationruleform.h"

namespace {

using Fwd = TUserDefinedInformationRuleForm;
using Cpu = TCPUUserMaskRuleForm;

class ContentRule : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TUserDefinedInformationRuleForm(nullptr));
    }
    // The profile ID goes in the first key edit and the access ID in the second; together they
    // make the row index, as "5.3".
    void TypeKeys(const QString& profile, const QString& access) {
        Type(Form().KeyEdits[0], profile);
        Type(Form().KeyEdits[1], access);
    }
    // Builds the expected set of the given cells under the forwarding rule entry .12.9.3.9.1, in
    // the shape Written() returns.
    static std::vector<std::string> Row(const std::string& keys, const std::vector<ColumnValue>& cells) {
        return Varbinds(".12.9.3.9.1", keys, cells);
    }
};

TEST_F(ContentRule, AddWritesTheIncludedOffsetsAndDataButNeverAMask) {
    TypeKeys("5", "3");
    TypeItem(Fwd::OffsetItem(0), "12");
    TypeItem(Fwd::MaskItem(0), "FFFFFFFF");
    TypeItem(Fwd::DataItem(0), "08004500");
    TypeItem(Fwd::OffsetItem(4), "70");
    TypeItem(Fwd::DataItem(4), "aa");
    // The mask of group 0 and the offset of group 4 are typed but not included, so neither is
    // written; only these five items go out.
    for (int item : {Fwd::OffsetItem(0), Fwd::DataItem(0), Fwd::DataItem(4), int(Fwd::Permit), int(Fwd::RowStatus)})
        Include(item);
    // Port 3 shows below as 20 in the first byte of the port list, and port 2 gives 40 in the CPU
    // tests, so ports count down from the high bit of the first byte.
    ClickPort(3);
    Click(Form().AddButton);
    // Offset 12 and data 08004500 of group 0 land in columns 8 and 10, and the data of group 4 in
    // 22. Permit, included untouched, sends 2, and the row status sends 4, createAndGo in SNMP
    // RowStatus.
    EXPECT_EQ(Written(), (Writes{Row("5.3", {{8, "INTEGER 12"},
                                             {10, "STRING 08004500"},
                                             {22, "STRING aa"},
                                             {29, "INTEGER 2"},
                                             {30, "STRING 2000000000000000"},
                                             {33, "INTEGER 4"}})}));
    // The two listed rules plus the new one.
    EXPECT_EQ(Form().CountLabel->text(), "3");
}

TEST_F(ContentRule, TheRowStatusIsCheckedOnlyWhenIncluded) {
    TypeKeys("5", "3");
    Include(Fwd::RowStatus);
    ChooseItem(Fwd::RowStatus, "active");
    ExpectRefusal(Form().AddButton, "Row State must be createAndGo.", Form().RowStatusBox);
    // Left out, it is not refused here: the switch then takes no new row and says so.
    Include(Fwd::RowStatus, false);
    Click(Form().AddButton);
    // With no port checked the forwarding form still sends its port list, here with no bit set;
    // the CPU form leaves the column out instead.
    EXPECT_EQ(Written(), (Writes{Row("5.3", {{30, "STRING 0000000000000000"}})}));
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_FALSE(Status().isEmpty());
    // The failed set adds no row, so the count stays at the two listed rules.
    EXPECT_EQ(Rows(), 2);
}

TEST_F(ContentRule, AddRefusesEachBadEntryAndFocusesIt) {
    // Bad data in any group is refused with this one text, which names no group; the CPU form's
    // texts name the segment range.
    const QString invalid = "Packet(s) Offset can not contain invalid character(s).";
    const struct {
        QString profile, access;
        int item;
        QString text;
        QString refusal;
        QWidget* focus;
    } cases[] = {
        {"", "3", -1, "", "Profile ID must be set.", Form().KeyEdits[0]},
        {"5", "", -1, "", "Access ID must be set.", Form().KeyEdits[1]},
        {"5", "3", Fwd::DataItem(1), "0011ZZ", invalid, Form().EntryEdit(Fwd::DataItem(1))},
        {"5", "3", Fwd::DataItem(3), "ZZ00", invalid, Form().EntryEdit(Fwd::DataItem(3))},
        {"5", "1", -1, "",
         "There is already a record with the same Profile ID and Access ID. Please modified eithor of them.",
         Form().KeyEdits[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // Each case starts from unchecked include boxes and includes the row state at createAndGo,
        // so only the case's own entry can fail. Item -1 means no data is typed, and the last case
        // uses the listed key 5.1 to trip the duplicate check.
        Click(Form().UncheckButton);
        TypeKeys(c.profile, c.access);
        Include(Fwd::RowStatus);
        if (c.item >= 0) {
            TypeItem(c.item, c.text);
            Include(c.item);
        }
        ExpectRefusal(Form().AddButton, c.refusal, c.focus);
    }
    // Data not included is not looked at.
    Click(Form().UncheckButton);
    TypeKeys("5", "3");
    TypeItem(Fwd::DataItem(2), "ZZ");
    Include(Fwd::RowStatus);
    Click(Form().AddButton);
    // The bad text in group 2, left out, does not stop the set.
    EXPECT_EQ(Written().size(), 1u);
}

TEST_F(ContentRule, TheDataAreCheckedOnlyOnceTheKeysAndTheRowStatusPass) {
    // 5.1 is taken, so the duplicate key is refused before the bad data of group 0 is looked at.
    TypeKeys("5", "1");
    TypeItem(Fwd::DataItem(0), "ZZ");
    Include(Fwd::DataItem(0));
    ExpectRefusal(Form().AddButton,
                  "There is already a record with the same Profile ID and Access ID. Please modified eithor of them.",
                  Form().KeyEdits[0]);
    TypeKeys("5", "3");
    // With free keys the row state is checked next; only once it is createAndGo is the data
    // refused.
    Include(Fwd::RowStatus);
    ChooseItem(Fwd::RowStatus, "active");
    ExpectRefusal(Form().AddButton, "Row State must be createAndGo.", Form().RowStatusBox);
    ChooseItem(Fwd::RowStatus, "createAndGo");
    ExpectRefusal(Form().AddButton, "Packet(s) Offset can not contain invalid character(s).",
                  Form().EntryEdit(Fwd::DataItem(0)));
}

TEST_F(ContentRule, ASelectedRuleShowsItsMasksOnlyAndADenyingOneHasNoPriority) {
    // Selecting rule 5.1 fills the form from it: its first mask can be read but not changed, and
    // the masks of the other groups are greyed out.
    ClickRow({"5", "1"});
    EXPECT_EQ(Form().EntryText(Fwd::MaskItem(0)), "FFFFFFFF");
    EXPECT_TRUE(Form().EntryEdit(Fwd::MaskItem(0))->isReadOnly());
    EXPECT_TRUE(Form().EntryEdit(Fwd::MaskItem(0))->isEnabled());
    for (int group = 1; group < Fwd::GroupCount; ++group)
        EXPECT_FALSE(Form().EntryEdit(Fwd::MaskItem(group))->isEnabled()) << group;
    EXPECT_TRUE(Form().EntryControl(Fwd::Priority)->isEnabled());
    // Rule 5.2 denies, so its priority and replace-priority controls and their include boxes are
    // locked, while the enable-priority control stays usable.
    ClickRow({"5", "2"});
    EXPECT_EQ(Form().EntryText(Fwd::Permit), "deny");
    for (int item : {int(Fwd::Priority), int(Fwd::ReplacePriority)}) {
        EXPECT_FALSE(Form().EntryControl(item)->isEnabled()) << item;
        EXPECT_FALSE(Form().Includes.Box(item)->isEnabled()) << item;
    }
    EXPECT_TRUE(Form().EntryControl(Fwd::EnablePriority)->isEnabled());
    Click(Form().CheckButton);
    EXPECT_FALSE(Form().Includes.IsChecked(Fwd::Priority)) << "Check All leaves the priority of a deny out";
    // After Get the masks and priority controls are usable again, whatever the last selected rule
    // held.
    Click(Form().GetButton);
    EXPECT_FALSE(Form().EntryEdit(Fwd::MaskItem(0))->isReadOnly());
    EXPECT_TRUE(Form().EntryEdit(Fwd::MaskItem(1))->isEnabled());
    EXPECT_TRUE(Form().EntryControl(Fwd::Priority)->isEnabled());
    EXPECT_TRUE(Form().Includes.Box(Fwd::ReplacePriority)->isEnabled());
}

TEST_F(ContentRule, DeleteWritesDestroyAlone) {
    ClickRow({"5", "2"});
    Click(Form().DeleteButton);
    // Delete sends the row status alone, 6 (destroy), and the count falls from 2 to 1.
    EXPECT_EQ(Written(), (Writes{Row("5.2", {{33, "INTEGER 6"}})}));
    EXPECT_EQ(Form().CountLabel->text(), "1");
}

class CpuContentRule : public TableDialogTest {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(new TCPUUserMaskRuleForm(nullptr));
    }
    void TypeKeys(const QString& profile, const QString& access) {
        Type(Form().KeyEdits[0], profile);
        Type(Form().KeyEdits[1], access);
    }
    static std::vector<std::string> Row(const std::string& keys, const std::vector<ColumnValue>& cells) {
        // In the CPU rule entry .12.9.5.3.1 the tests below use column 3 for segment 1, 8 for
        // Permit, 9 for the row status and 10 for the port list.
        return Varbinds(".12.9.5.3.1", keys, cells);
    }
};

TEST_F(CpuContentRule, WithoutAPortCheckedThePortListIsNotWritten) {
    TypeKeys("3", "2");
    TypeItem(Cpu::Segment1, "0806");
    Include(Cpu::Segment1);
    Include(Cpu::RowStatus);
    Click(Form().AddButton);
    // With no port box checked the port list column 10 is left out entirely.
    EXPECT_EQ(Written(), (Writes{Row("3.2", {{3, "STRING 0806"}, {9, "INTEGER 4"}})}));
    // Drops the first add from the journal so Written() holds only the second.
    switch_.ClearJournal();
    TypeKeys("3", "4");
    Include(Cpu::RowStatus);
    ClickPort(2);
    Click(Form().AddButton);
    // Port 2 alone sets 40 in the first byte.
    EXPECT_EQ(Written(), (Writes{Row("3.4", {{9, "INTEGER 4"}, {10, "STRING 4000000000000000"}})}));
}

TEST_F(CpuContentRule, EachSegmentIsRefusedWithItsOwnMessage) {
    const char* const ranges[] = {"[0 to 15]", "[16 to 31]", "[32 to 47]", "[48 to 63]", "[64 to 79]"};
    // Each of the five segments covers sixteen offsets; its refusal quotes that range and focuses
    // its own edit.
    for (int segment = 0; segment < 5; ++segment) {
        SCOPED_TRACE(ranges[segment]);
        Click(Form().UncheckButton);
        TypeKeys("3", "2");
        Include(Cpu::RowStatus);
        TypeItem(Cpu::Segment1 + segment, "0011ZZ");
        Include(Cpu::Segment1 + segment);
        ExpectRefusal(Form().AddButton,
                      QString("Packet(s) Offset %1 can not contain invalid character(s).").arg(ranges[segment]),
                      Form().EntryEdit(Cpu::Segment1 + segment));
        // Emptied before the next pass so only one segment holds bad text at a time.
        TypeItem(Cpu::Segment1 + segment, "");
    }
    Click(Form().UncheckButton);
    // 3.1 is the listed CPU rule; this form's duplicate text is worded apart from the forwarding
    // form's.
    TypeKeys("3", "1");
    Include(Cpu::RowStatus);
    ExpectRefusal(Form().AddButton,
                  "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.",
                  Form().KeyEdits[0]);
}

TEST_F(CpuContentRule, SegmentsAreCheckedLastAndNotForADelete) {
    const QString invalid = "Packet(s) Offset [16 to 31] can not contain invalid character(s).";
    TypeKeys("3", "1");
    TypeItem(Cpu::Segment2, "0011ZZ");
    Include(Cpu::Segment2);
    Include(Cpu::RowStatus);
    ExpectRefusal(Form().AddButton,
                  "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.",
                  Form().KeyEdits[0]);
    TypeKeys("3", "2");
    // RowStatus is still included from before; with active chosen, this form's refusal also asks
    // for the box to be checked.
    ChooseItem(Cpu::RowStatus, "active");
    ExpectRefusal(Form().AddButton, "Row State must be checked and set to createAndGo.", Form().RowStatusBox);
    // Editing the selected rule 3.1 raises no duplicate refusal, so the check reaches the bad
    // segment 2.
    ClickRow({"3", "1"});
    TypeItem(Cpu::Segment2, "0011ZZ");
    Include(Cpu::Segment2);
    Include(Cpu::RowStatus);
    ExpectRefusal(Form().EditButton, invalid, Form().EntryEdit(Cpu::Segment2));
    // A delete writes no segment, so none is looked at.
    ChooseItem(Cpu::RowStatus, "destroy");
    Click(Form().EditButton);
    EXPECT_EQ(Written(), (Writes{Row("3.1", {{9, "INTEGER 6"}})}));
    // The delete removes the only listed CPU rule.
    EXPECT_EQ(Rows(), 0);
}

TEST_F(CpuContentRule, EditWritesTheIncludedFieldsAndEditWithDestroyDeletes) {
    ClickRow({"3", "1"});
    // Selecting 3.1 sets the port boxes from the row.
    EXPECT_TRUE(PortBox(2)->isChecked());
    ChooseItem(Cpu::Permit, "permit");
    Include(Cpu::Permit);
    TypeItem(Cpu::Segment2, "zz");  // not included: neither checked nor written
    Click(Form().EditButton);
    // Permit sends 2. The port list follows the port boxes, which have no include box, and c0
    // means ports 1 and 2, port 2 alone being 40.
    EXPECT_EQ(Written(), (Writes{Row("3.1", {{8, "INTEGER 2"}, {10, "STRING c000000000000000"}})}));
    switch_.ClearJournal();
    ClickRow({"3", "1"});
    // The new Permit was read back with the row.
    EXPECT_EQ(Form().EntryText(Cpu::Permit), "permit");
    Include(Cpu::RowStatus);
    ChooseItem(Cpu::RowStatus, "destroy");
    // Edit with destroy acts as a delete: only the row status goes.
    Click(Form().EditButton);
    EXPECT_EQ(Written(), (Writes{Row("3.1", {{9, "INTEGER 6"}})}));
    EXPECT_EQ(Rows(), 0);
}

}  // namespace

/*
 * Checks OvSNMPRequest2Edits, which ties a list item, or a part or some bits of it, to Qt widgets
 * and copies values both ways. Associate, AssociateBits, AssociatePart and AssociateFormatted
 * record associations. ShowInControls writes an item's value into its widgets (every item's for
 * -1), and CollectFromControls rebuilds the value from them. The fixture fills a list with one
 * variable per syntax and no transport, so tests assign values and read results straight from the
 * list. Bad associations fail either when they are made or at the first show or collect.
 */
#include <gtest/gtest.h>

#include "listview.h"
#include "messageboxrecorder.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "radiogroup.h"
#include "statictext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Integer options: stored 2 is shown as disabled and 3 as enabled. The empty entry ends the table.
const OvOptionDef kStateTable[] = {{2, "disabled"}, {3, "enabled"}, {}};
const OvOptionList kStates(kStateTable, OvOptionList::IntegerValues);
// Prefix options: a value beginning with one of these OIDs is shown as the option text plus the
// remaining arcs.
const OvOptionDef kPrefixTable[] = {{OvText("1.3.6.1.4"), "private"}, {OvText("1.3.6.1.2"), "mgmt"}, {}};
const OvOptionList kPrefixes(kPrefixTable, OvOptionList::PrefixValues);

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

int32_t CodeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const OvException& e) {
        return e.Code();
    }
    return 0;
}

// A binding over a list of one variable per syntax, without any request:
// values are set and read directly.
class EditsBinding : public ::testing::Test {
protected:
    // Indexes into the fixture's list, in the same order as defs. Count is one past the last item.
    enum Item { Octets, Name, Mode, Flag, Oid, Address, Ticks, Mac, DateTime, Calendar, Small, Gone, Count };

    // form_ is declared before binding_, so it exists when the binding takes it as parent. Every
    // widget parented to form_ is deleted with it. The variables get arcs 1, 2 and so on under one
    // prefix, and Gone is flagged invalid.
    EditsBinding() : binding_(&form_) {
        const struct {
            const char* caption;
            uint32_t syntax;
            int32_t access;
            const OvOptionList* options;
        } defs[] = {
            {"Octets", SYN_OCTETSTR, ACC_READWRITE, nullptr},
            {"Name", SYN_DISPLAYSTR, ACC_READWRITE, nullptr},
            {"Mode", SYN_INTEGER, ACC_READWRITE, &kStates},
            {"Flag", SYN_BOOLEAN, ACC_READWRITE, nullptr},
            {"Oid", SYN_OBJECTID, ACC_READWRITE, nullptr},
            {"Address", SYN_IPADDRESS, ACC_READWRITE, nullptr},
            {"Ticks", SYN_TIMETICKS, ACC_READWRITE, nullptr},
            {"Mac", SYN_MACADDRESS, ACC_READWRITE, nullptr},
            {"DateTime", SYN_DATETIME, ACC_READWRITE, nullptr},
            {"Calendar", SYN_BCDATETIME, ACC_READWRITE, nullptr},
            {"Small", SYN_INTEGER, ACC_READWRITE, nullptr},
            {"Gone", SYN_INTEGER, ACC_READWRITE | ACC_INVALID, nullptr},
        };
        OvSNMPVarList list;
        int arc = 1;
        for (const auto& d : defs)
            list.AddVariable("1.3.6.1.4.1.99.3." + std::to_string(arc++), d.caption, d.syntax, d.access, d.options);
        binding_.Request.List.Assign(list);
    }
    // Returns a reference, so tests write the item's value in place.
    std::string& Value(int item) { return binding_.Request.List.Item(item).Value; }
    std::vector<QLineEdit*> Edits(int count) {
        std::vector<QLineEdit*> edits;
        for (int i = 0; i < count; ++i) edits.push_back(new QLineEdit(&form_));
        return edits;
    }
    static std::vector<std::string> Texts(const std::vector<QLineEdit*>& edits) {
        std::vector<std::string> texts;
        for (const QLineEdit* e : edits) texts.push_back(e->text().toStdString());
        return texts;
    }

    QWidget form_;
    OvSNMPRequest2Edits binding_;
};

TEST_F(EditsBinding, BitBoxesShowAndSetSingleBitsFromTheTop) {
    std::vector<QCheckBox*> boxes;
    for (int i = 0; i < 8; ++i) boxes.push_back(new QCheckBox(&form_));
    binding_.AssociateBits(Octets, "0,1,2,3,4,5,6,7", boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5],
                           boxes[6], boxes[7]);
    // Bits count from the top of the first byte. 0x81 = 1000 0001 checks boxes 0 and 7, and box 2
    // alone collects to 0x20.
    Value(Octets) = "81";
    binding_.ShowInControls(Octets);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(boxes[i]->isChecked(), i == 0 || i == 7) << i;

    for (int i = 0; i < 8; ++i) boxes[i]->setChecked(i == 2);
    binding_.CollectFromControls(Octets);
    EXPECT_EQ(Value(Octets), "20");

    // Bytes beyond the boxes keep what they held.
    Value(Octets) = "FFAA";
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Octets), "20AA");
}

TEST_F(EditsBinding, BitBeyondTheValueFailsWhenShown) {
    QCheckBox box(&form_);
    binding_.AssociateBits(Octets, "8", &box);
    Value(Octets) = "FF";
    // Bit 8 is the top bit of the second byte, so a one-byte value fails to show with -519. 0x80
    // in the second byte checks the box.
    EXPECT_EQ(CodeOf([&] { binding_.ShowInControls(-1); }), -519);
    Value(Octets) = "FF80";
    binding_.ShowInControls(-1);
    EXPECT_TRUE(box.isChecked());
    // Collecting into a value too short for the bit extends it with zeros.
    Value(Octets) = "";
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Octets), "0080");
}

TEST_F(EditsBinding, TheListFormOfBitsTakesAsManyBoxesAsNumbers) {
    QList<QCheckBox*> boxes;
    for (int i = 0; i < 28; ++i) boxes.append(new QCheckBox(&form_));
    std::string positions;
    for (int i = 0; i < 28; ++i) positions += (i ? "," : "") + std::to_string(i);
    // The QList overload takes as many boxes as there are positions, here 28.
    binding_.AssociateBits(Octets, positions, boxes);
    EXPECT_EQ(binding_.Associations.back()->ControlCount, 28);
    Value(Octets) = "FFFFFFF0";
    binding_.ShowInControls(-1);
    for (QCheckBox* box : boxes) EXPECT_TRUE(box->isChecked());
    boxes[0]->setChecked(false);
    boxes[27]->setChecked(false);
    // Unchecking bit 0 turns FF into 7F. Bit 27 is the fourth bit from the top of byte 3, so F0
    // (1111 0000) becomes E0.
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Octets), "7FFFFFE0");

    // Three positions with two boxes are rejected with -522.
    EXPECT_EQ(CodeOf([&] { binding_.AssociateBits(Octets, "0,1,2", boxes.mid(0, 2)); }), -522);
}

TEST_F(EditsBinding, AssociationErrorsComeBeforeAnyRequest) {
    QComboBox combo(&form_);
    RadioGroup group(&form_);
    QLineEdit edit(&form_);
    struct Case {
        const char* what;
        std::function<void()> call;
        int32_t code;
    };
    // Combos, radio groups and parts without options fail with -520. A prefix combo without its
    // edit, a format with more specifiers than edits, or an empty format fails with -522.
    const Case cases[] = {
        {"combo without options", [&] { binding_.Associate(Small, &combo); }, -520},
        {"radio group without options", [&] { binding_.Associate(Small, &group); }, -520},
        {"part without options", [&] { binding_.AssociatePart(Mode, 1, SYN_UINT8, nullptr, &combo); }, -520},
        {"prefix combo alone", [&] { binding_.AssociatePart(Oid, 0, SYN_OBJECTID, &kPrefixes, &combo); }, -522},
        {"format without edits", [&] { binding_.AssociateFormatted(Small, "%i%i", &edit); }, -522},
        {"format without specifier", [&] { binding_.AssociateFormatted(Small, "", &edit); }, -522},
        {"bad specifier", [&] { binding_.AssociateFormatted(Small, "%i{q}", &edit); }, -2},
        {"item out of the list", [&] { binding_.Associate(99, &edit); }, -12},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeOf(c.call), c.code) << c.what;
    // None of the failed calls left an association behind.
    EXPECT_TRUE(binding_.Associations.empty());
}

// A check box maps a boolean to true or false. For an option list, unchecked is the first option
// and checked the second, matched by text or by stored value.
TEST_F(EditsBinding, CheckBoxesNeedABooleanOrAnOptionList) {
    QCheckBox plain(&form_), optioned(&form_), number(&form_);
    binding_.Associate(Flag, &plain);
    binding_.Associate(Mode, &optioned);
    Value(Flag) = "true";
    Value(Mode) = "enabled";
    binding_.ShowInControls(-1);
    EXPECT_TRUE(plain.isChecked());
    EXPECT_TRUE(optioned.isChecked());
    Value(Mode) = "2";  // by stored value too
    binding_.ShowInControls(Mode);
    EXPECT_FALSE(optioned.isChecked()) << "the first option means unchecked";

    plain.setChecked(false);
    optioned.setChecked(true);
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Flag), "false");
    EXPECT_EQ(Value(Mode), "enabled");

    binding_.Associate(Small, &number);
    Value(Small) = "1";
    // An integer without options fits neither case, so it fails with -517 both ways.
    EXPECT_EQ(CodeOf([&] { binding_.ShowInControls(Small); }), -517);
    EXPECT_EQ(CodeOf([&] { binding_.CollectFromControls(Small); }), -517);
}

TEST_F(EditsBinding, WholeTextValuesAreRebuiltFromTheirEdit) {
    struct Case {
        Item item;
        const char* old;
        const char* typed;
        const char* collected;
    };
    const Case cases[] = {
        {Name, "a long old name", "new", "new"},
        {Name, "old", "", ""},
        {Octets, "A1B2C3D4", "0aff", "0AFF"},
        {Oid, "1.3.6.1.2.1.1.5", "1.3.6", "1.3.6"},
        {Address, "10.90.90.90", "192.168.0.1", "192.168.0.1"},
        {Ticks, "3 days, 4:05:06.07", "1:00:00.00", "1:00:00.00"},
        {Small, "-5", "12", "12"},
    };
    // Each case gets a new edit and is dissociated at the end, so each item has one live
    // association. Octets collect as upper-case hex, and an empty edit gives an empty value.
    for (const Case& c : cases) {
        QLineEdit edit(&form_);
        binding_.Associate(c.item, &edit);
        Value(c.item) = c.old;
        binding_.ShowInControls(c.item);
        EXPECT_EQ(edit.text().toStdString(), c.old);
        edit.setText(QString::fromLatin1(c.typed));
        binding_.CollectFromControls(c.item);
        EXPECT_EQ(Value(c.item), c.collected) << c.old;
        binding_.Dissociate(c.item);
    }
}

TEST_F(EditsBinding, LatinOneTextsKeepEveryByte) {
    QLineEdit edit(&form_);
    binding_.Associate(Name, &edit);
    // Value bytes are read as Latin-1, so 0xE9 shows as é and 0xFF as ÿ. Collecting turns each
    // character back into its single byte.
    Value(Name) = "caf\xE9 \xFF";
    binding_.ShowInControls(-1);
    EXPECT_EQ(edit.text(), QString::fromUtf8("café ÿ"));
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Name), "caf\xE9 \xFF");
}

TEST_F(EditsBinding, LabelsAndStaticTextsShowOptionTexts) {
    QLabel label(&form_);
    StaticText text(&form_);
    binding_.Associate(Mode, &label);
    binding_.Associate(Small, &text);
    Value(Mode) = "3";
    Value(Small) = "-7";
    binding_.ShowInControls(-1);
    EXPECT_EQ(label.text(), "enabled");
    // Without options, the raw value is shown as it is.
    EXPECT_EQ(text.text(), "-7");
    // An item with ACC_INVALID in its access is skipped by ShowInControls, so the label keeps its
    // text.
    Value(Gone) = "1";
    QLabel invalid(&form_);
    invalid.setText("untouched");
    binding_.Associate(Gone, &invalid);
    binding_.ShowInControls(-1);
    EXPECT_EQ(invalid.text(), "untouched") << "an invalid item is not shown";
}

TEST_F(EditsBinding, CombosAndRadioGroupsPickAnOption) {
    QComboBox combo(&form_);
    combo.setEditable(true);
    RadioGroup group(&form_);
    binding_.Associate(Mode, &combo);
    // Associating an option list fills the combo with the option texts and makes it non-editable.
    EXPECT_FALSE(combo.isEditable());
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "enabled");

    // The radio group stands for the same item through a second association.
    binding_.Associate(Mode, &group);
    EXPECT_EQ(group.Items(), QStringList({"disabled", "enabled"}));
    // Either the stored value 3 or its text selects index 1 in both widgets.
    for (const char* shown : {"3", "enabled"}) {
        Value(Mode) = shown;
        binding_.ShowInControls(-1);
        EXPECT_EQ(combo.currentIndex(), 1) << shown;
        EXPECT_EQ(group.ItemIndex(), 1) << shown;
    }
    // A value that matches no option clears the selection in both widgets.
    Value(Mode) = "9";
    binding_.ShowInControls(-1);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(group.ItemIndex(), -1);

    // Both associations write the same item. With both at index 0, the collected value is the
    // first option's text.
    combo.setCurrentIndex(0);
    group.SetItemIndex(0);
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Mode), "disabled");
}

TEST_F(EditsBinding, PrefixOptionsSplitTheValueBetweenComboAndEdit) {
    QComboBox combo(&form_);
    QLineEdit rest(&form_);
    binding_.AssociatePart(Oid, 0, SYN_OBJECTID, &kPrefixes, &combo, &rest);
    Value(Oid) = "1.3.6.1.4.1.99";
    // 1.3.6.1.4 matches, so the combo shows private and the edit holds the arcs after the prefix.
    binding_.ShowInControls(-1);
    EXPECT_EQ(combo.currentText(), "private");
    EXPECT_EQ(rest.text(), "1.99");
    combo.setCurrentIndex(1);
    rest.setText("1.1.5");
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Oid), "1.3.6.1.2.1.1.5");
    rest.clear();
    binding_.CollectFromControls(-1);
    // An empty rest collects to the chosen prefix alone.
    EXPECT_EQ(Value(Oid), "1.3.6.1.2");
}

TEST_F(EditsBinding, SeveralEditsSplitAValueBySyntax) {
    struct Case {
        Item item;
        const char* value;
        std::vector<std::string> shown;
        std::vector<std::string> typed;
        const char* collected;
    };
    // One %s per edit splits the value by its syntax. MAC fields are hex bytes padded to two
    // digits, so "1" gives 01 and "" gives 00. An extra edit past a short octet or OID value
    // starts empty and adds a byte or an arc once filled. Ticks turn 25 hours into 1 day
    // 1:00:00.00. The calendar splits into 24-hour fields (01 pm is 13), and hour 0 collects as 12
    // am.
    const Case cases[] = {
        {Address, "10.90.90.1", {"10", "90", "90", "1"}, {"192", "168", "1", "254"}, "192.168.1.254"},
        {Mac, "001122AABBCC", {"00", "11", "22", "AA", "BB", "CC"}, {"1", "", "ff", "3", "4", "5"}, "0100FF030405"},
        {Octets, "0A0B", {"0A", "0B", ""}, {"0a", "b", "c"}, "0A0B0C"},
        {Oid, "1.3.6.1", {"1", "3", "6", "1", ""}, {"1", "3", "6", "1", "9"}, "1.3.6.1.9"},
        {Ticks, "3 days, 4:05:06.07", {"3", "4", "5", "6", "7"}, {"0", "25", "0", "0", "0"}, "1 day 1:00:00.00"},
        {DateTime,
         "2008-5-17,13:30:15.0,+8:0",
         {"2008", "5", "17", "13", "30", "15", "0", "+", "8", "0"},
         {"2010", "1", "2", "3", "4", "5", "6", "-", "5", "30"},
         "2010-1-2,3:4:5.6,-5:30"},
        {Calendar,
         "2008/05/17 01:30:15 pm",
         {"2008", "5", "17", "13", "30", "15", "0"},
         {"2011", "12", "31", "0", "5", "9", "0"},
         "2011/12/31 12:05:09 am"},
    };
    for (const Case& c : cases) {
        const std::vector<QLineEdit*> edits = Edits(static_cast<int>(c.shown.size()));
        binding_.AssociateFormatted(c.item, Repeat("%s", static_cast<int>(edits.size())), edits);
        Value(c.item) = c.value;
        binding_.ShowInControls(c.item);
        EXPECT_EQ(Texts(edits), c.shown) << c.value;
        for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(QString::fromStdString(c.typed[i]));
        binding_.CollectFromControls(c.item);
        EXPECT_EQ(Value(c.item), c.collected) << c.value;
        Value(c.item) = "(NULL)";
        binding_.ShowInControls(c.item);
        EXPECT_EQ(Texts(edits), c.typed) << "(NULL) leaves the edits as they are";
        binding_.Dissociate(c.item);
    }
}

TEST_F(EditsBinding, TooFewEditsForTheSyntaxFail) {
    struct Case {
        Item item;
        int edits;
        const char* value;
    };
    const Case cases[] = {{Address, 3, "10.0.0.1"},
                          {Mac, 5, "001122334455"},
                          {Ticks, 4, "1:00:00.00"},
                          {Octets, 2, "010203"},
                          {Oid, 2, "1.3.6"},
                          {DateTime, 9, "2008-5-17,13:30:15.0"},
                          {Calendar, 6, "2008/05/17 01:30:15 pm"}};
    for (const Case& c : cases) {
        const std::vector<QLineEdit*> edits = Edits(c.edits);
        binding_.AssociateFormatted(c.item, Repeat("%s", c.edits), edits);
        Value(c.item) = c.value;
        // With too few edits, show fails with -522 for every syntax. Collect is checked only for
        // the fixed-layout syntaxes, not for octets or an OID.
        EXPECT_EQ(CodeOf([&] { binding_.ShowInControls(c.item); }), -522) << c.value;
        if (c.item != Octets && c.item != Oid) {
            EXPECT_EQ(CodeOf([&] { binding_.CollectFromControls(c.item); }), -522) << c.value;
        }
        binding_.Dissociate(c.item);
    }
}

TEST_F(EditsBinding, APartOfTheValueHasItsOwnSyntax) {
    QLineEdit word(&form_), byte(&form_);
    binding_.AssociatePart(Octets, 2, SYN_UINT16, nullptr, &word);
    binding_.AssociatePart(Octets, 5, SYN_UINT8, nullptr, &byte);
    // UINT16 at offset 2 covers bytes 02 03, which is 515, and UINT8 at offset 5 is 5. Collecting
    // 258 = 0x0102 and 255 rewrites only those bytes: 00 01 01 02 04 FF.
    Value(Octets) = "000102030405";
    binding_.ShowInControls(-1);
    EXPECT_EQ(word.text(), "515");
    EXPECT_EQ(byte.text(), "5");
    word.setText("258");
    byte.setText("255");
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Octets), "0001010204FF");

    Value(Octets) = "0001";
    // Two bytes hold neither part, so show fails with -519. Collect pads the value with zeros,
    // here 00 at byte 4 between the two parts.
    EXPECT_EQ(CodeOf([&] { binding_.ShowInControls(-1); }), -519);
    binding_.CollectFromControls(-1);
    EXPECT_EQ(Value(Octets), "0001010200FF") << "a short value grows with zeros up to each part";
}

}  // namespace

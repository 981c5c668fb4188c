/*
 * Runs one parameterized suite over two user-mask dialogs, a forwarding one and a CPU filter one,
 * that share TUserMaskForm's items and differ in entry OID and in the IDs the test switch lists.
 * Each Twin says how to create its dialog, which ID is listed at open and which is free. Fill
 * types an ID, every segment and createAndGo, and Row builds the expected journal row under the
 * free ID. The tests cover the opening state, the written columns, the order of refusals and the
 * segment length limit.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

#include "tabledialogtest.h"
#include "tcpuusermaskinfoform.h"
#include "tusermaskinfoform.h"

namespace {

using Item = TUserMaskForm::Item;

struct Twin {
    const char* name;
    std::function<TTableDialog*()> create;
    std::string entry;
    QString listed;  // the one row the dialog opens with
    // An ID not listed at open; every row the tests add uses it.
    QString freeId;
};

const Twin kTwins[] = {
    {"Forwarding", [] { return new TUserMaskInfoForm(nullptr); }, ".12.9.2.3.1", "5", "7"},
    {"CpuFilter", [] { return new TCPUUserMaskInfoForm(nullptr); }, ".12.9.4.3.1", "3", "2"},
};

// Lets gtest print a twin by its name rather than by its bytes.
void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.name; }

class UserMask : public TableDialogTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(GetParam().create());
    }
    void Fill(const QString& id, const QStringList& segments) {
        Type(Form().KeyEdit, id);
        // QStringList::value gives an empty string past the list's end, so segments not given are
        // cleared.
        for (int s = 0; s < TUserMaskForm::SegmentCount; ++s) TypeItem(Item::Segment1 + s, segments.value(s));
        ChooseItem(Item::RowStatus, "createAndGo");
    }
    std::vector<std::string> Row(const std::vector<ColumnValue>& cells) const {
        // Every row these tests expect is keyed by the free ID.
        return Varbinds(GetParam().entry, GetParam().freeId.toStdString(), cells);
    }
};

TEST_P(UserMask, OpensWithTheRowsCountedAndCreateAndGoChosen) {
    EXPECT_EQ(Column(0), QStringList{GetParam().listed});
    EXPECT_FALSE(Form().CountLabel->isHidden());
    EXPECT_EQ(Form().CountLabel->text(), "1");
    EXPECT_EQ(Form().EntryText(Item::RowStatus), "createAndGo");
}

TEST_P(UserMask, AddWritesTheSegmentsTypedAndNoEmptyOneAndDeleteOnlyTheRowStatus) {
    const QString full(32, u'f');
    Fill(GetParam().freeId, {"0011aaBB", "", full, "", "12"});
    Click(Form().AddButton);
    // Segments 1, 3 and 5 land in columns 2, 4 and 6 and the row status in 7. The two empty
    // segments send nothing, and the text goes out in lower case.
    EXPECT_EQ(
        Written(),
        (Writes{
            Row({{2, "STRING 0011aabb"}, {4, "STRING " + std::string(32, 'f')}, {6, "STRING 12"}, {7, "INTEGER 4"}})}));
    EXPECT_EQ(Form().CountLabel->text(), "2");
    EXPECT_TRUE(Column(0).contains(GetParam().freeId));
    switch_.ClearJournal();
    ClickRow({GetParam().freeId});
    // Read back, the same segment shows in upper case.
    EXPECT_EQ(Form().EntryText(Item::Segment1), "0011AABB");
    Click(Form().DeleteButton);
    // Delete sends only row status 6.
    EXPECT_EQ(Written(), Writes{Row({{7, "INTEGER 6"}})});
    EXPECT_EQ(Form().CountLabel->text(), "1");
}

TEST_P(UserMask, AddRefusesEachBadEntryAndFocusesIt) {
    const struct {
        QString id;
        QStringList segments;
        QString refusal;
        QWidget* focus;
    } cases[] = {
        {"", {}, "Payload Entry ID must be set.", Form().KeyEdit},
        {GetParam().listed, {}, "Payload Entry ID must be different.", Form().KeyEdit},
        {GetParam().freeId,
         {"0011ZZ"},
         "Filtered Port(s) [0 to 15] can not contain invalid character(s).",
         Form().EntryEdit(Item::Segment1)},
        {GetParam().freeId,
         {"", "ZZ0011"},
         "Filtered Port(s) [16 to 31] can not contain invalid character(s).",
         Form().EntryEdit(Item::Segment2)},
        {GetParam().freeId,
         {"00", "", "0g"},
         "Filtered Port(s) [32 to 47] can not contain invalid character(s).",
         Form().EntryEdit(Item::Segment3)},
        {GetParam().freeId,
         {"", "", "", "x"},
         "Filtered Port(s) [48 to 63] can not contain invalid character(s).",
         Form().EntryEdit(Item::Segment4)},
        {GetParam().freeId,
         {"", "", "", "", "12 34"},
         "Filtered Port(s) [64 to 79] can not contain invalid character(s).",
         Form().EntryEdit(Item::Segment5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // Fill rewrites every segment each time, so only the case's own bad segment remains. The
        // ID checks come first, empty and then taken.
        Fill(c.id, c.segments);
        ExpectRefusal(Form().AddButton, c.refusal, c.focus);
    }
    Fill(GetParam().freeId, {"00"});
    ChooseItem(Item::RowStatus, "active");
    ExpectRefusal(Form().AddButton, "Row State must be createAndGo.", Form().RowStatusBox);
}

TEST_P(UserMask, ASegmentCannotBeTypedPastSixteenBytes) {
    TypeItem(Item::Segment1, QString(33, u'a'));
    // Thirty-two hex digits, sixteen bytes, is the most the edit takes; the thirty-third character
    // is dropped.
    EXPECT_EQ(Form().EntryText(Item::Segment1).size(), 32);
}

// Test names end in Forwarding or CpuFilter.
INSTANTIATE_TEST_SUITE_P(Twins, UserMask, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin>& info) { return std::string(info.param.name); });

}  // namespace

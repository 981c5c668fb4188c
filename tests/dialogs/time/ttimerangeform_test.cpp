/*
 * Drives the time range table dialog against the simulated switch: adding a named range, refusing
 * an add without a name, days or times, editing a selected row and deleting it. Row cells are
 * addressed by column and by an index built from the range name. Writes to the table are followed
 * by a reread, so tests wait until the list has the expected rows and the binding is no longer
 * busy before checking the journal.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "listview.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "ttimerangeform.h"

namespace {

// The index arcs of a range's name: its length, then its characters.
std::string NameIndex(const std::string& name) {
    // For "night" this yields "5.110.105.103.104.116": the length, then each byte as an unsigned
    // number.
    std::string index = std::to_string(name.size());
    for (unsigned char c : name) index += "." + std::to_string(c);
    return index;
}

std::string Cell(int column, const std::string& name) {
    // Column 5 carries the row's status, written alongside the day and time columns 2 to 4.
    return ".12.50.3.1.1." + std::to_string(column) + "." + NameIndex(name);
}

class TimeRange : public DialogTest {
protected:
    using Item = TTimeRangeForm::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TTimeRangeForm(nullptr));
        // Every test relies on the switch starting with exactly these two ranges, in this order.
        ASSERT_EQ(Names(), (QStringList{"office", "weekend"}));
    }
    QStringList Names() const { return Column(form_->ListView1, 0); }
    void Fill(const QString& days, const QString& start, const QString& end) const {
        Type(form_->EntryEdit(Item::DaysItem), days);
        Type(form_->EntryEdit(Item::StartItem), start);
        Type(form_->EntryEdit(Item::EndItem), end);
    }

    TTimeRangeForm* form_ = nullptr;
};

TEST_F(TimeRange, AddCreatesTheRangeAndReadsTheTableAgain) {
    Type(form_->KeyEdit, "night");
    Fill("MON,TUE", "22:00:00", "23:30:00");
    Click(form_->AddButton);
    // The reread is asynchronous, so the test waits for the third row and for the binding to
    // finish before reading the journal.
    ASSERT_TRUE(WaitFor([this] { return Names().size() == 3 && !form_->Binding->Busy; }));
    const Writes expected = {{Text(Cell(2, "night"), "MON,TUE"), Text(Cell(3, "night"), "22:00:00"),
                              Text(Cell(4, "night"), "23:30:00"), Integer(Cell(5, "night"), 4)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_TRUE(Names().contains("night"));
}

TEST_F(TimeRange, AddRefusesARangeWithoutAName) {
    Fill("MON", "01:00:00", "02:00:00");
    ExpectRefusal(form_->AddButton, QStringLiteral("Please input the time range name"), form_->KeyEdit);
}

TEST_F(TimeRange, AddRefusesAnEmptyDayOrTime) {
    const struct {
        const char* days;
        const char* start;
        const char* end;
        const char* refusal;
        Item focus;
    } cases[] = {
        {"", "01:00:00", "02:00:00", "Please input the weekdays", Item::DaysItem},
        {"SUN", "", "02:00:00", "Please select the daily start time", Item::StartItem},
        {"SUN", "01:00:00", "", "Please select the daily end time", Item::EndItem},
    };
    // The name is typed once; each case refills the three entries, so only one entry is empty at a
    // time.
    Type(form_->KeyEdit, "night");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        Fill(QString::fromLatin1(c.days), QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        ExpectRefusal(form_->AddButton, QString::fromLatin1(c.refusal), form_->EntryEdit(c.focus));
    }
}

TEST_F(TimeRange, ASelectedRangeIsEditedAndItsNameAndStatusStay) {
    ClickRow(form_->ListView1, {"office"});
    EXPECT_FALSE(form_->KeyEdit->isEnabled());
    // While a row is selected, its name and status cannot be edited and Add is disabled.
    EXPECT_FALSE(form_->RowStatusBox->isEnabled());
    EXPECT_FALSE(form_->AddButton->isEnabled());
    EXPECT_TRUE(form_->EditButton->isEnabled());
    EXPECT_EQ(form_->EntryText(Item::DaysItem), "MON,TUE,WED,THU,FRI");
    Type(form_->EntryEdit(Item::EndItem), "17:30:00");
    Click(form_->EditButton);
    EXPECT_TRUE(form_->KeyEdit->isEnabled());
    EXPECT_TRUE(form_->KeyEdit->text().isEmpty());
    // After Edit the form returns to its add state: name enabled and empty, and no status chosen.
    EXPECT_EQ(form_->RowStatusBox->currentIndex(), -1);
    ASSERT_TRUE(Idle());
    // Unchanged days and start are written again with the new end, and the row's status is written
    // as 1.
    const Writes expected = {{Text(Cell(2, "office"), "MON,TUE,WED,THU,FRI"), Text(Cell(3, "office"), "08:00:00"),
                              Text(Cell(4, "office"), "17:30:00"), Integer(Cell(5, "office"), 1)}};
    EXPECT_EQ(Written(), expected);
    // The end time is list column 3, in table order after the reread.
    EXPECT_EQ(Column(form_->ListView1, 3), (QStringList{"17:30:00", "23:59:59"}));
}

TEST_F(TimeRange, DeleteWritesDestroyAlone) {
    ClickRow(form_->ListView1, {"weekend"});
    Click(form_->DeleteButton);
    ASSERT_TRUE(WaitFor([this] { return Names().size() == 1 && !form_->Binding->Busy; }));
    // Deletion writes only the status column, value 6.
    const Writes expected = {{Integer(Cell(5, "weekend"), 6)}};
    EXPECT_EQ(Written(), expected);
}

TEST_F(TimeRange, AFailedWriteIsShownInTheStatusBar) {
    Type(form_->KeyEdit, "office");
    Fill("SUN", "01:00:00", "02:00:00");
    Click(form_->AddButton);
    ASSERT_TRUE(Idle());
    // The range exists: the switch refuses to create it again.
    EXPECT_EQ(Written().size(), 1u);
    const QString status = form_->StatusBar1->PanelText(0);
    EXPECT_TRUE(status.startsWith("Set: ")) << status.toStdString();
    EXPECT_FALSE(status.startsWith("Set: Ok"));
}

}  // namespace

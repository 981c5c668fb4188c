/*
 * Checks the traffic segmentation dialog on a simulated switch extended by kStackedPorts, so the
 * list holds the switch's 28 ports plus rows 64 and 65. Choosing a port shows its unit, its port
 * on that unit and its ticked forward ports. Set writes that port's forward bitmap at the
 * segmentation column indexed by the port, empties the form and reads again. Refresh is refused
 * while a read runs, and Stop ends a read.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "listview.h"
#include "messageboxrecorder.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tportpage.h"
#include "ttrafficsegmentationform.h"

namespace {

// Ports of a second unit of a stack, beside the switch's own 28.
const char* const kStackedPorts =
    "{vendor}.11.63.11.2.12.1.1.2.64 hex rw FFFFFFF000000000\n"
    "{vendor}.11.63.11.2.12.1.1.2.65 hex rw 8000000000000000\n";

class TrafficSegmentation : public DialogTest {
protected:
    // The stacked rows are passed to the base fixture on construction, before SetUp opens the
    // dialog.
    TrafficSegmentation() : DialogTest(kStackedPorts) {}
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open<TTrafficSegmentationForm>();
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }
    int Rows() const { return form_->ListView1->RowCount(); }

    TTrafficSegmentationForm* form_ = nullptr;
};

TEST_F(TrafficSegmentation, OpensWithEveryPortReadAndOnlySetAndStopBesideRefresh) {
    // 28 ports of the switch's own plus the two stacked rows.
    EXPECT_EQ(Rows(), 30);
    EXPECT_EQ(form_->CountLabel->text(), "30");
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_FALSE(form_->AddButton->isVisible());
    EXPECT_FALSE(form_->DeleteButton->isVisible());
    EXPECT_TRUE(form_->StopButton->isVisible());
    EXPECT_EQ(form_->EditButton->text(), "Set");
    EXPECT_FALSE(form_->EditButton->isEnabled());
}

TEST_F(TrafficSegmentation, AChosenPortShowsItsUnitAndItsPortOnTheUnit) {
    const struct {
        QString port, unit, portOfUnit;
    } cases[] = {{"5", "1", "5"}, {"28", "1", "28"}, {"64", "1", "64"}, {"65", "2", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        ClickRow(form_->ListView1, {c.port});
        EXPECT_EQ(form_->PortLabel->text(), c.port);
        EXPECT_EQ(form_->UnitEdit->text(), c.unit);
        EXPECT_EQ(form_->PortEdit->text(), c.portOfUnit);
    }
    // The loop leaves port 65 chosen, whose mask 0x80 in byte 0 is port 1.
    EXPECT_EQ(Ticked(form_->ForwardPortPage), (std::vector<int>{1}));
    EXPECT_TRUE(form_->EditButton->isEnabled());
}

TEST_F(TrafficSegmentation, SetWritesTheForwardPortsOfTheChosenPortAndReadsThemBack) {
    ClickRow(form_->ListView1, {"5"});
    EXPECT_EQ(Ticked(form_->ForwardPortPage), (std::vector<int>{1, 2}));
    Tick(form_->ForwardPortPage, {1, 2, 25});
    Click(form_->EditButton);
    // At once: the page and the boxes emptied, Set locked.
    EXPECT_TRUE(Ticked(form_->ForwardPortPage).empty());
    EXPECT_EQ(form_->UnitEdit->text(), "");
    EXPECT_FALSE(form_->EditButton->isEnabled());
    WaitIdle();
    // Ports 1 and 2 give 0xc0 in byte 0, and port 25 gives 0x80 in byte 3.
    const Writes expected = {{Vb("{vendor}.11.63.11.2.12.1.1.2.5", "STRING c000008000000000")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Rows(), 30);
    ClickRow(form_->ListView1, {"5"});
    EXPECT_EQ(Ticked(form_->ForwardPortPage), (std::vector<int>{1, 2, 25}));
}

TEST_F(TrafficSegmentation, NothingStartsWhileAReadRunsAndStopEndsTheReadWithTheAnswerInFlight) {
    switch_.SetDelay(300);
    Click(form_->GetButton);
    MessageBoxRecorder boxes;
    Click(form_->GetButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Refresh not complete");
    // Stop ends the read, but a Refresh right after is still refused while the answer already sent
    // is pending.
    Click(form_->StopButton);
    Click(form_->GetButton);
    EXPECT_EQ(boxes.Count(), 2) << "the answer in flight would run into a new read";
    WaitIdle();
    // Only the row from that pending answer remains.
    EXPECT_EQ(Rows(), 1) << "the read ended with the answer in flight";
    switch_.SetDelay(0);
    Click(form_->GetButton);
    WaitIdle();
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_EQ(Rows(), 30);
}

TEST_F(TrafficSegmentation, ASilentSwitchIsToldInTheStatusBarAndTheDialogStaysUsable) {
    SilenceSwitch();
    Click(form_->GetButton);
    {
        MessageBoxRecorder boxes;
        Click(form_->GetButton);
        EXPECT_EQ(boxes.Count(), 1);
    }
    WaitIdle();
    EXPECT_TRUE(Status().contains("SNMP request timed out")) << Status().toStdString();
    // Ready again: a new read starts, and closing while it runs comes back.
    Click(form_->GetButton);
    // A new read is running, and closing during it still closes the dialog.
    EXPECT_TRUE(form_->Binding->Busy);
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

}  // namespace

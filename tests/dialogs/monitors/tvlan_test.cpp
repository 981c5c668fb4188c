/*
 * Checks the VLAN general info form and the VLAN port information form against the simulated
 * switch. Set and Refresh drive the writes and reads. Written returns one inner vector of "oid
 * type value" strings for each Set request. The tests cover which values a Set writes, how the
 * selected port is kept across a reread, refusals of commands while a read runs, the PVID range
 * check, and a write the switch refuses.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "listview.h"
#include "monitortest.h"
#include "ovsnmprequest2edits.h"
#include "statictext.h"
#include "tvlangeneralinfoform.h"
#include "tvlanportinfomationform.h"

namespace {

using Writes = std::vector<std::vector<std::string>>;

// Column prefix of the per-port table. A write appends ".column.port", so ".1.7" is column 1 for
// port 7.
const std::string kPortVlanEntry = "1.3.6.1.2.1.17.7.1.4.5.1";

class Vlan : public MonitorTest {};

TEST_F(Vlan, BasicConfigureShowsTheBridgesValuesAndWritesGvrpAlone) {
    TVLanGeneralInfoForm& form = Open<TVLanGeneralInfoForm>();
    EXPECT_EQ(form.stVersionNumber->text(), "1");
    EXPECT_EQ(form.stMaxVlanId->text(), "4094");
    EXPECT_EQ(form.stMaxSupportedVlans->text(), "256");
    EXPECT_EQ(form.stNumVlans->text(), "1");
    EXPECT_EQ(form.cbxGvrpStatus->currentText(), "disabled");
    Pick(form.cbxGvrpStatus, "enabled");
    Click(form.SetBtn);
    // The form shows five values but writes only the GVRP state, in a single request.
    EXPECT_EQ(Written(), (Writes{{"1.3.6.1.2.1.17.7.1.1.5.0 INTEGER 1"}}));
    EXPECT_TRUE(LastLine(form.Memo1).startsWith("Set: Ok")) << LastLine(form.Memo1).toStdString();
    Click(form.RefreshBtn);
    EXPECT_EQ(form.cbxGvrpStatus->currentText(), "enabled");
}

TEST_F(Vlan, PortsInformationWritesTheSelectedPortAndSelectsItAgainOnceReadAgain) {
    TVLanPortInfomationForm& form = Open<TVLanPortInfomationForm>();
    EXPECT_EQ(form.ListView1->RowCount(), 28);
    // With no row selected, Set and the PVID edit stay disabled.
    EXPECT_FALSE(form.SetBtn->isEnabled());
    EXPECT_FALSE(form.edtPvid->isEnabled());
    // Selects the row whose first cell is "25", and the edits below are filled from that row.
    ClickRow(form.ListView1, {"25"});
    EXPECT_EQ(form.edtPvid->text(), "20");
    EXPECT_EQ(form.cbxAcceptableFrameTypes->currentText(), "admitOnlyVlanTagged");
    EXPECT_EQ(form.cbxIngressFiltering->currentText(), "true");
    EXPECT_EQ(form.cbxGvrpStatus->currentText(), "enabled");

    ClickRow(form.ListView1, {"7"});
    Type(form.edtPvid, "30");
    Pick(form.cbxAcceptableFrameTypes, "admitOnlyVlanTagged");
    Pick(form.cbxIngressFiltering, "true");
    Click(form.SetBtn);
    ASSERT_TRUE(Idle());
    // All four columns for port 7 go in one request. The typed PVID is written as a GAUGE and the
    // combo choices as integer codes.
    EXPECT_EQ(Written(), (Writes{{kPortVlanEntry + ".1.7 GAUGE 30", kPortVlanEntry + ".2.7 INTEGER 2",
                                  kPortVlanEntry + ".3.7 INTEGER 1", kPortVlanEntry + ".4.7 INTEGER 2"}}));
    // Port 7 sits in row 6, counting from 0. After the reread the same port is selected again and
    // shows the written PVID.
    ASSERT_EQ(form.ListView1->SelectedIndex(), 6);
    EXPECT_EQ(form.ListView1->Cell(form.ListView1->Selected(), 1), "30");
    EXPECT_EQ(form.edtPvid->text(), "30");
    EXPECT_TRUE(form.SetBtn->isEnabled());
}

TEST_F(Vlan, RefreshAndSetDuringAReadSayTheRefreshIsNotComplete) {
    TVLanPortInfomationForm& form = Open<TVLanPortInfomationForm>();
    ClickRow(form.ListView1, {"3"});
    switch_.SetDelay(300);
    Click(form.RefreshBtn);
    // The 300 delay keeps the Refresh read busy. The two slots are then called directly, so both
    // run while that read is still under way.
    ASSERT_TRUE(form.Binding->Busy);
    MessageBoxRecorder boxes;
    form.RefreshBtnClick();
    form.SetBtnClick();
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_EQ(boxes.Boxes()[0].text, TVLanPortInfomationForm::NotComplete);
    EXPECT_EQ(boxes.Boxes()[1].text, TVLanPortInfomationForm::NotComplete);
    ASSERT_TRUE(Idle());
    // Neither refused command wrote anything, even after the read finished.
    EXPECT_TRUE(Written().empty());
}

TEST_F(Vlan, AVlanIdOutsideOneTo4094IsRefusedWhereItIsTyped) {
    TVLanPortInfomationForm& form = Open<TVLanPortInfomationForm>();
    ClickRow(form.ListView1, {"2"});
    MessageBoxRecorder boxes;
    // 4095 is one above the highest VLAN ID. Moving the focus to another control is what makes the
    // edit check its value.
    Type(form.edtPvid, "4095");
    form.cbxGvrpStatus->setFocus();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please enter a number between 1 and 4094!");
    // The edit takes the focus back once the box is gone.
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == form.edtPvid; }));
    EXPECT_TRUE(Written().empty());
}

TEST_F(Vlan, ARefusedWriteIsToldAndLeavesThePortSelected) {
    TVLanPortInfomationForm& form = Open<TVLanPortInfomationForm>();
    ClickRow(form.ListView1, {"9"});
    // The error is set on the PVID column prefix, so the write for port 9 is refused.
    switch_.SetErrorFor(kPortVlanEntry + ".1", 10);  // wrongValue
    Type(form.edtPvid, "99");
    Click(form.SetBtn);
    ASSERT_TRUE(Idle());
    // The write was still sent once. The memo then reports a Set result other than Ok.
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_TRUE(LastLine(form.Memo1).startsWith("Set: ")) << LastLine(form.Memo1).toStdString();
    EXPECT_FALSE(LastLine(form.Memo1).startsWith("Set: Ok"));
    // Port 9 is row 8, which stays selected after the failure.
    EXPECT_EQ(form.ListView1->SelectedIndex(), 8);
}

}  // namespace

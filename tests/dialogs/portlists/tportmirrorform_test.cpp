/*
 * Checks the port mirroring dialog on the simulated switch. Tests compare the ticked Rx and Tx
 * pages, the target port edit, the mirroring box and the trunk list with what was read, and then
 * with the SET PDUs in the switch's journal. Set Member sends one PDU with all four settings, then
 * one for the Rx list alone and one for the Tx list alone. A failed PDU stops the ones after it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "dialogtest.h"
#include "listview.h"
#include "statusbar.h"
#include "tportmirrorform.h"
#include "tportpage.h"
#include "tportpagetabs.h"
#include "tportuitform.h"

namespace {

const std::string kRx = "{vendor}.11.63.11.2.6.2.0";
const std::string kTx = "{vendor}.11.63.11.2.6.3.0";
const std::string kTarget = "{vendor}.11.63.11.2.6.4.0";
const std::string kState = "{vendor}.11.63.11.2.6.5.0";

class PortMirror : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open<TPortMirrorForm>();
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }

    TPortMirrorForm* form_ = nullptr;
};

TEST_F(PortMirror, OpensWithTheMirrorAndTheTrunksRead) {
    EXPECT_EQ(form_->TargetPortEdit->text(), "8");
    EXPECT_TRUE(form_->MirroringStatusBox->isChecked());
    EXPECT_EQ(Ticked(form_->RxPage), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ticked(form_->TxPage), (std::vector<int>{3}));
    EXPECT_EQ(Column(form_->TrunkListView, 0), (QStringList{"1", "2"}));
    EXPECT_TRUE(Ticked(form_->TrunkMemberPage).empty());
    // The trunk member page is only for viewing, so its panel stays disabled.
    EXPECT_FALSE(form_->TrunkMemberPage->PortPanel->isEnabled()) << "the trunks are only shown here";
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
}

TEST_F(PortMirror, ChoosingATrunkBringsItsMembersForward) {
    // Picking trunk 2 switches the tab to its member page, which shows ports 21 and 22.
    ClickRow(form_->TrunkListView, {"2"});
    EXPECT_EQ(form_->PortTabs->currentWidget(), form_->TrunkMemberPage);
    EXPECT_EQ(Ticked(form_->TrunkMemberPage), (std::vector<int>{21, 22}));
}

TEST_F(PortMirror, SetMemberWritesEverySettingThenTheRxListAloneThenTheTxListAlone) {
    Type(form_->TargetPortEdit, "5");
    Click(form_->MirroringStatusBox);
    Tick(form_->RxPage, {1, 9});
    Tick(form_->TxPage, {4});
    // Rx ports 1 and 9 set the top bit of bytes 0 and 1 (8080…), and Tx port 4 is 0x10 in byte 0.
    // Clicking the mirroring box, which opened checked, turns it off; that is written as INTEGER
    // 2.
    const std::string rx = Vb(kRx, "STRING 8080000000000000"), tx = Vb(kTx, "STRING 1000000000000000");
    const Writes once = {{rx, tx, Vb(kTarget, "INTEGER 5"), Vb(kState, "INTEGER 2")}, {rx}, {tx}};
    Click(form_->SetMemberButton);
    EXPECT_EQ(Written(), once);
    // The dialog reads back what the switch took.
    EXPECT_EQ(Ticked(form_->RxPage), (std::vector<int>{1, 9}));
    EXPECT_FALSE(form_->MirroringStatusBox->isChecked());
    // Nothing stays left out after the writes of one list.
    switch_.ClearJournal();
    Click(form_->SetMemberButton);
    EXPECT_EQ(Written(), once);
}

TEST_F(PortMirror, AFailedWriteEndsTheWritesAndStaysInTheStatusBar) {
    // Error status 5 on the Tx list OID fails the first PDU, which carries that OID. So only that
    // PDU reaches the journal, and the Rx and Tx PDUs after it are never sent.
    switch_.SetErrorFor(SimSwitch::VendorOid(".11.63.11.2.6.3.0"), 5);
    Tick(form_->RxPage, {1});
    Click(form_->SetMemberButton);
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_EQ(Status(), "(SNMP) Cannot perform operation, General Error!");
    switch_.ClearFaults();
    switch_.ClearJournal();
    Click(form_->SetMemberButton);
    ASSERT_EQ(Written().size(), 3u);
    // Once the fault is cleared, the first PDU again carries all four settings, not only what
    // changed.
    EXPECT_EQ(Written()[0].size(), 4u) << "every setting written again";
}

TEST_F(PortMirror, ASilentSwitchIsToldInTheStatusBarAndTheDialogStaysUsable) {
    SilenceSwitch();
    Click(form_->RefreshButton);
    EXPECT_EQ(Status(), "(SNMPClass) SNMP request timed out!");
    Tick(form_->RxPage, {5});
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

}  // namespace

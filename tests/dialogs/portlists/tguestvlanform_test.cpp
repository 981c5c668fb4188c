/*
 * Drives the guest VLAN dialog against the simulated switch. Each test opens it in SetUp, acts on
 * its widgets, then compares the SET varbinds in the switch's journal and the text of the status
 * bar's first panel. The three constants are the scalar OIDs the dialog reads and writes, under
 * the vendor arc.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tguestvlanform.h"
#include "tportpage.h"

namespace {

const std::string kName = "{vendor}.12.30.1.1.0";
const std::string kPorts = "{vendor}.12.30.1.2.0";
const std::string kDeleteState = "{vendor}.12.30.1.3.0";

class GuestVlan : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open<TGuestVlanForm>();
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }

    TGuestVlanForm* form_ = nullptr;
};

TEST_F(GuestVlan, OpensWithTheNameThePortsAndTheDeleteStateRead) {
    EXPECT_EQ(form_->NameEdit->text(), "guests");
    EXPECT_EQ(Ticked(form_->GuestPortPage), (std::vector<int>{5, 6}));
    EXPECT_EQ(form_->DeleteStateComboBox->currentText(), "none");
    // Both bindings open with a Timeout of 300, checked before any test changes the switch.
    EXPECT_EQ(form_->GuestVlan->Request.Timeout, 300);
    EXPECT_EQ(form_->DeleteState->Request.Timeout, 300);
}

TEST_F(GuestVlan, SetWritesTheNameAndThePorts) {
    Type(form_->NameEdit, "visitors");
    Tick(form_->GuestPortPage, {7, 8, 28});
    Click(form_->SetButton);
    // The port list is an 8-byte bitmap with port 1 as the top bit of byte 0. Ports 7 and 8 give
    // 0x03 in byte 0, and port 28 gives 0x10 in byte 3.
    const Writes expected = {{Vb(kName, "STRING " + HexOf("visitors")), Vb(kPorts, "STRING 0300001000000000")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_TRUE(Status().startsWith("Set: Ok")) << Status().toStdString();
}

TEST_F(GuestVlan, DeleteStartsTheRemovalAloneAndReadsWhatIsLeft) {
    // Delete sends only the delete state, then reads back, so the combo shows "start" and the
    // status reports a Get.
    Click(form_->DeleteButton);
    const Writes expected = {{Vb(kDeleteState, "INTEGER 2")}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(form_->DeleteStateComboBox->currentText(), "start");
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
}

TEST_F(GuestVlan, ASilentSwitchIsToldInTheStatusBarAndTheDialogStaysUsable) {
    SilenceSwitch();
    Click(form_->SetButton);
    EXPECT_EQ(Status(), "(SNMPClass) SNMP request timed out!");
    // The edit still takes text after the timeout.
    Type(form_->NameEdit, "x");
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

}  // namespace

/*
 * Tests the clear-dynamic-IP-multicast dialog, whose VLAN ID, IP address and action are three
 * scalars on the switch. The fixture opens the form through DialogTest and keeps a plain pointer
 * to it, and Status reads the first panel of its status bar. The tests cover the values read on
 * open, the Set write, Set's refusals and which edit takes the focus, and a silent switch,
 * including closing while a read is stuck.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "dialogtest.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tigmpsnoopingcleardnyipmultform.h"

namespace {

// Builds the vendor OID of one scalar instance; for example Scalar(2) passes
// ".11.63.11.2.7.12.2.2.0" to VendorOid.
std::string Scalar(int column) { return SimSwitch::VendorOid(".11.63.11.2.7.12.2." + std::to_string(column) + ".0"); }

class ClearDynamicIpMulticast : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open<TIGMPSnoopingClearDnyIpMultForm>();
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }

    TIGMPSnoopingClearDnyIpMultForm* form_ = nullptr;
};

TEST_F(ClearDynamicIpMulticast, OpensWithTheCommandRead) {
    EXPECT_EQ(form_->VidEdit->text(), "0");
    EXPECT_EQ(form_->IpEdit->text(), "0.0.0.0");
    EXPECT_EQ(form_->ActionBox->currentText(), "other");
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
}

TEST_F(ClearDynamicIpMulticast, SetWritesTheThreeScalars) {
    Type(form_->VidEdit, "10");
    Type(form_->IpEdit, "239.1.1.1");
    Choose(form_->ActionBox, "group");
    Run(form_->SetButton);
    // All three scalars go in one request, with the address as an IPADDRESS and the chosen action
    // as an integer code.
    const Writes expected = {{Scalar(1) + " INTEGER 10", Scalar(2) + " IPADDRESS 239.1.1.1", Scalar(3) + " INTEGER 3"}};
    EXPECT_EQ(Written(), expected);
    EXPECT_TRUE(Status().startsWith("Set: Ok")) << Status().toStdString();
}

TEST_F(ClearDynamicIpMulticast, SetRefusesWithoutWriting) {
    const struct {
        QString vid, ip, refusal;
        // Pointer to the form member that must hold the focus after the refusal, resolved against
        // form_ in each case.
        QLineEdit* TIGMPSnoopingClearDnyIpMultForm::*focus;
    } cases[] = {
        {"", "239.1.1.1", "VLAN ID can't be empty.", &TIGMPSnoopingClearDnyIpMultForm::VidEdit},
        {"10", "", "Multicast IP Address can't be empty.", &TIGMPSnoopingClearDnyIpMultForm::IpEdit},
        {"10", "239.1.1", "Please input a valid ip", &TIGMPSnoopingClearDnyIpMultForm::IpEdit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        // Type clears each edit before typing, so no case inherits text from the one before.
        Type(form_->VidEdit, c.vid);
        Type(form_->IpEdit, c.ip);
        ExpectRefusal(form_->SetButton, c.refusal, form_->*c.focus);
    }
}

TEST_F(ClearDynamicIpMulticast, ASilentSwitchIsToldInTheStatusAndClosingEndsTheRead) {
    switch_.SetSilent(true);
    Run(form_->RefreshButton);
    // Run returns only after the read has ended, by timing out against the silent switch.
    EXPECT_TRUE(Status().contains("timed out")) << Status().toStdString();
    // Click does not wait, so the new read is still busy when Close is pressed, and closing ends
    // it.
    Click(form_->RefreshButton);
    ASSERT_TRUE(form_->Binding->Busy);
    Click(form_->CloseButton);
    EXPECT_TRUE(form_->IsClosed());
    EXPECT_FALSE(form_->isVisible());
}

}  // namespace

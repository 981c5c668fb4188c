/*
 * Checks the dialog that shows the switch's own LLDP data in read-only edits. Each Item indexes
 * one edit. The capability fields show bit names, and the raw hex stays in hidden CapabilityHex
 * edits. The tests cover what the first read shows, that a Get is ignored while a read runs, a
 * switch that does not answer, and closing.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "lldptest.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsettings.h"
#include "statusbar.h"
#include "tlldplocsysdataform.h"

namespace {

using Item = TLLDPLocSysDataForm::Item;

class LocalSystemData : public LldpTest {
protected:
    void SetUp() override {
        LldpTest::SetUp();
        form = &Open(new TLLDPLocSysDataForm(nullptr));
    }
    // The text of the edit for item.
    QString Shown(Item item) const { return form->Edits[item]->text(); }

    TLLDPLocSysDataForm* form = nullptr;
};

TEST_F(LocalSystemData, ShowsTheSwitchItselfWithItsCapabilitiesByName) {
    EXPECT_EQ(Shown(Item::ChassisIdSubtype), "macAddress");
    EXPECT_EQ(Shown(Item::ChassisId), "001E58A47C00");
    EXPECT_EQ(Shown(Item::SysName), "TQ-2400G");
    EXPECT_EQ(Shown(Item::SysDesc), "TQ-2400G 28-Port Gigabit Managed Switch, firmware 2.10.B012");
    // The supported capabilities are "28", 0x20 bridge plus 0x08 router, and the enabled ones are
    // "20", bridge alone.
    EXPECT_EQ(Shown(Item::CapSupported), " bridge,router");
    EXPECT_EQ(Shown(Item::CapEnabled), " bridge");
    EXPECT_FALSE(form->CapabilityHex[0]->isVisible());
    EXPECT_EQ(form->CapabilityHex[0]->text(), "28");
    EXPECT_EQ(form->CapabilityHex[1]->text(), "20");
    for (QLineEdit* edit : form->Edits) EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(form->StatusBar1->PanelText(0).startsWith("Get: Ok. Receive at "));
}

TEST_F(LocalSystemData, RefreshReadsAgainOnlyOnceTheLastReadHasEnded) {
    // With the read held for 400, the second click falls within the first read and must not start
    // another one.
    switch_.SetDelay(400);
    Click(form->GetButton);
    Click(form->GetButton);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Reads(), 1);
    switch_.SetDelay(0);
    Click(form->GetButton);
    ASSERT_TRUE(Idle());
    // Once the switch answers at once, a later click reads again and the names stay the same.
    EXPECT_EQ(Reads(), 2);
    EXPECT_EQ(Shown(Item::CapSupported), " bridge,router");
    EXPECT_TRUE(Written().empty());
}

TEST_F(LocalSystemData, ASilentSwitchIsToldInTheStatusBarAndTheNamesStay) {
    // A short timeout is set before the dialog is reopened, so the new form uses it and the silent
    // case ends quickly.
    DefaultSettings().Timeout = 20;
    dialog_.reset();
    form = &Open(new TLLDPLocSysDataForm(nullptr));
    switch_.SetSilent(true);
    Click(form->GetButton);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(form->StatusBar1->PanelText(0).startsWith("Get: (SNMPClass) SNMP request timed out!. Receive at "))
        << form->StatusBar1->PanelText(0).toStdString();
    // After the timeout the capabilities shown before stay in place and are not cleared.
    EXPECT_EQ(Shown(Item::CapSupported), " bridge,router");
    EXPECT_EQ(Shown(Item::CapEnabled), " bridge");
    switch_.SetSilent(false);
    // Usable again.
    Click(form->GetButton);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(form->StatusBar1->PanelText(0).startsWith("Get: Ok."));
}

TEST_F(LocalSystemData, CloseClosesTheDialog) {
    Click(form->CloseButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->IsClosed());
}

}  // namespace

/*
 * Runs one suite against both router-port dialogs, IGMP and MLD, through a test parameter. Each
 * Twin gives the factory, the table entry OID, the static and forbidden column numbers, and the
 * VLANs the simulated switch lists. Tests choose a VLAN, tick its static and forbidden pages, and
 * compare the writes at entry.column.vlan; the dynamic page never takes ticks. Status reads the
 * memo's last line where the form has a memo, and otherwise the status bar.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <ostream>

#include "dialogtest.h"
#include "listview.h"
#include "messageboxrecorder.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tigmprouterportsform.h"
#include "tmld_snoopingrouterportsform.h"
#include "tportpage.h"
#include "tportuitform.h"

namespace {

// The twins, each with what tells it apart.
struct Twin {
    const char* name;
    std::function<TRouterPortsForm*()> create;
    std::string entry;
    int staticColumn;
    int forbiddenColumn;
    QStringList vlans;
};

const Twin kTwins[] = {
    {"Igmp", [] { return new TIGMPRouterPortsForm(nullptr); }, "{vendor}.11.63.11.2.7.6.1", 3, 5, {"1", "10", "20"}},
    {"Mld", [] { return new TMLD_SnoopingRouterPortsForm(nullptr); }, "{vendor}.12.34.3.4.1", 2, 4, {"1", "10"}},
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.name; }

class RouterPorts : public DialogTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(GetParam().create());
    }
    std::string Cell(int column, int vlan) const {
        return GetParam().entry + "." + std::to_string(column) + "." + std::to_string(vlan);
    }
    QString Status() const {
        // Memo1 is null on a form without a memo, and then the status bar's first panel is read
        // instead.
        return form_->Memo1 ? form_->Memo1->toPlainText().split('\n').last() : form_->StatusBar1->PanelText(0);
    }
    bool PagesTakeTicks() const {
        // True only when both pages take ticks; a read in progress disables them.
        return form_->StaticPage->PortPanel->isEnabled() && form_->ForbiddenPage->PortPanel->isEnabled();
    }

    TRouterPortsForm* form_ = nullptr;
};

TEST_P(RouterPorts, OpensWithTheVlansReadAndTheirPagesTakingTicks) {
    EXPECT_EQ(Column(form_->ListView1, 0), GetParam().vlans);
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_TRUE(PagesTakeTicks());
    EXPECT_FALSE(form_->DynamicPage->PortPanel->isEnabled()) << "the switch learns the dynamic ports";
    EXPECT_FALSE(form_->AddButton->isVisible());
    EXPECT_FALSE(form_->DeleteButton->isVisible());
    // Only the MLD form has a Stop button.
    EXPECT_EQ(form_->StopButton != nullptr, GetParam().name == std::string("Mld"));
}

TEST_P(RouterPorts, AChosenVlanShowsItsStaticDynamicAndForbiddenPorts) {
    ClickRow(form_->ListView1, {"1"});
    EXPECT_EQ(form_->VlanIdLabel->text(), "1");
    // The name label is checked only on forms that have one.
    if (form_->VlanNameLabel) {
        EXPECT_EQ(form_->VlanNameLabel->text(), "default");
    }
    EXPECT_EQ(Ticked(form_->StaticPage), (std::vector<int>{25}));
    EXPECT_EQ(Ticked(form_->DynamicPage), (std::vector<int>{26}));
    EXPECT_TRUE(Ticked(form_->ForbiddenPage).empty());
    ClickRow(form_->ListView1, {"10"});
    EXPECT_EQ(Ticked(form_->ForbiddenPage), (std::vector<int>{8}));
}

TEST_P(RouterPorts, SetWritesTheStaticAndForbiddenPortsOfTheChosenVlan) {
    ClickRow(form_->ListView1, {"10"});
    Tick(form_->StaticPage, {25, 26});
    Tick(form_->ForbiddenPage, {7, 8});
    Click(form_->EditButton);
    // The write completes in the background, so the journal is read only once no binding is busy.
    WaitIdle();
    // Static ports 25 and 26 are 0xc0 in byte 3, and forbidden ports 7 and 8 are 0x03 in byte 0.
    const Writes expected = {{Vb(Cell(GetParam().staticColumn, 10), "STRING 000000c000000000"),
                              Vb(Cell(GetParam().forbiddenColumn, 10), "STRING 0300000000000000")}};
    EXPECT_EQ(Written(), expected);
    ClickRow(form_->ListView1, {"10"});
    EXPECT_EQ(Ticked(form_->StaticPage), (std::vector<int>{25, 26}));
}

TEST_P(RouterPorts, WhileAReadRunsThePagesWaitRefreshDoesNothingAndSetIsRefused) {
    // A delay of 300 keeps each request running long enough to click during it.
    switch_.SetDelay(300);
    ClickRow(form_->ListView1, {"1"});
    Click(form_->EditButton);
    // The write runs; the VLAN chosen again while it does.
    ClickRow(form_->ListView1, {"10"});
    MessageBoxRecorder boxes;
    Click(form_->EditButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Get data not complete");
    WaitIdle();
    // After the idle wait, Refresh starts a read that disables the pages. A second Refresh during
    // that read shows no box.
    Click(form_->GetButton);
    EXPECT_FALSE(PagesTakeTicks());
    Click(form_->GetButton);
    EXPECT_EQ(boxes.Count(), 1);
    WaitIdle();
    EXPECT_TRUE(PagesTakeTicks());
    // Only the first Set's PDU was sent.
    EXPECT_EQ(Written().size(), 1u);
}

TEST_P(RouterPorts, ASilentSwitchIsToldAndThePagesTakeTicksAgain) {
    SilenceSwitch();
    Click(form_->GetButton);
    WaitIdle();
    EXPECT_TRUE(Status().contains("SNMP request timed out")) << Status().toStdString();
    EXPECT_TRUE(PagesTakeTicks());
    Click(form_->GetButton);
    form_->close();
    EXPECT_TRUE(form_->IsClosed());
}

INSTANTIATE_TEST_SUITE_P(Twins, RouterPorts, ::testing::ValuesIn(kTwins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "messageboxrecorder.h"
#include "ovsnmprequest2edits.h"
#include "simsessiontest.h"
#include "statusbar.h"
#include "tigmpsnoopingcleardnyipmultform.h"

namespace {

std::string Scalar(int column) { return SimSwitch::VendorOid(".11.63.11.2.7.12.2." + std::to_string(column) + ".0"); }

class ClearDynamicIpMulticast : public SimSessionTest {
protected:
    void SetUp() override {
        SimSessionTest::SetUp();
        form_ = std::make_unique<TIGMPSnoopingClearDnyIpMultForm>(nullptr);
        form_->show();
        ASSERT_TRUE(Settled());
        switch_.ClearJournal();
    }
    void TearDown() override {
        form_.reset();
        SimSessionTest::TearDown();
    }
    bool Settled() const {
        return WaitFor([this] { return !form_->Binding->Busy; });
    }
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    std::vector<std::string> Written() const {
        std::vector<std::string> varbinds;
        for (const SimJournalEntry& set : Sets())
            for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
        return varbinds;
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }

    std::unique_ptr<TIGMPSnoopingClearDnyIpMultForm> form_;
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
    form_->ActionBox->setCurrentText("group");
    QTest::mouseClick(form_->SetButton, Qt::LeftButton);
    ASSERT_TRUE(Settled());
    const std::vector<std::string> expected = {Scalar(1) + " INTEGER 10", Scalar(2) + " IPADDRESS 239.1.1.1",
                                               Scalar(3) + " INTEGER 3"};
    EXPECT_EQ(Written(), expected);
    EXPECT_TRUE(Status().startsWith("Set: Ok")) << Status().toStdString();
}

TEST_F(ClearDynamicIpMulticast, SetRefusesWithoutWriting) {
    const struct {
        QString vid, ip, refusal;
        QLineEdit* TIGMPSnoopingClearDnyIpMultForm::*focus;
    } cases[] = {
        {"", "239.1.1.1", "VLAN ID can't be empty.", &TIGMPSnoopingClearDnyIpMultForm::VidEdit},
        {"10", "", "Multicast IP Address can't be empty.", &TIGMPSnoopingClearDnyIpMultForm::IpEdit},
        {"10", "239.1.1", "Please input a valid ip", &TIGMPSnoopingClearDnyIpMultForm::IpEdit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        Type(form_->VidEdit, c.vid);
        Type(form_->IpEdit, c.ip);
        MessageBoxRecorder boxes;
        QTest::mouseClick(form_->SetButton, Qt::LeftButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, c.refusal);
        EXPECT_EQ(QApplication::focusWidget(), form_.get()->*c.focus);
        EXPECT_TRUE(Written().empty());
    }
}

TEST_F(ClearDynamicIpMulticast, ASilentSwitchIsToldInTheStatusAndClosingEndsTheRead) {
    switch_.SetSilent(true);
    QTest::mouseClick(form_->RefreshButton, Qt::LeftButton);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Status().contains("timed out")) << Status().toStdString();
    QTest::mouseClick(form_->RefreshButton, Qt::LeftButton);
    ASSERT_TRUE(form_->Binding->Busy);
    QTest::mouseClick(form_->CloseButton, Qt::LeftButton);
    EXPECT_TRUE(form_->IsClosed());
    EXPECT_FALSE(form_->isVisible());
}

}  // namespace

/*
 * Runs the TQ2400G front panel against a simulated switch that sends faulty answers. Each LED poll
 * must end, the status bar must start with the expected text, and a poll without faults must then
 * succeed and light the LEDs again. The fixture works in a temporary directory, points the global
 * session at the switch with SNMP v1, and builds the form with its blink timer stopped. NextPoll
 * runs one poll at a time: it shortens the poll interval until a poll starts, then lengthens it so
 * no second poll can overwrite the status.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <filesystem>
#include <memory>

#include "ovsnmprequest2leds.h"
#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"
#include "shape.h"
#include "simswitch.h"
#include "statusbar.h"
#include "tempdir.h"
#include "tpaneltq2400gform.h"

namespace {

// The LED string object with its .0 instance, which the faults name.
const std::string kLedString = SimSwitch::VendorOid(".11.63.11.2.1.1.5.0");

// The front panel polling a switch that misbehaves: every poll ends, the
// status bar says how, and the panel recovers when the switch does.
class HostileAgentPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // Restored in TearDown.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        CreateGlobalSession("");
        DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(switch_.Port())};
        DefaultSettings().Security.Version = 1;
        DefaultSettings().Security.ReadCommunity = SimSwitch::ReadCommunity;
        DefaultSettings().Timeout = 20;
        // Panel 0 is where the poll's status text goes.
        bar_.AddPanel(400);
        form_ = new TPanelTQ2400GForm(nullptr, &bar_);
        form_->LedBinding->BlinkTimer.stop();
    }
    void TearDown() override {
        // data() is null if the form was already deleted. The form is deleted before the session
        // it uses.
        delete form_.data();
        OvSNMPSession::DestroyGlobal();
        std::filesystem::current_path(previous_);
    }
    std::string Status() const { return bar_.PanelText(0).toStdString(); }

    // Exactly one poll, bounded in time: a poll that never ends fails.
    bool NextPoll() {
        // An empty text marks that this poll has not ended yet.
        bar_.SetPanelText(0, "");
        form_->LedBinding->PollTimer.setInterval(50);
        QElapsedTimer clock;
        clock.start();
        while (!form_->LedBinding->Busy && Status().empty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        // A long interval keeps a second poll from starting before this one is read.
        form_->LedBinding->PollTimer.setInterval(1000000);
        while ((Status().empty() || form_->LedBinding->Busy) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        // False when 10 s passed without a status or with the poll still busy.
        return !Status().empty() && !form_->LedBinding->Busy;
    }

    SimSwitch switch_;
    TempDir dir_;
    std::filesystem::path previous_;
    StatusBar bar_;
    QPointer<TPanelTQ2400GForm> form_;
};

struct Hostility {
    std::string fault;
    const char* status;  // what the status bar starts with
};

TEST_F(HostileAgentPanel, EveryPollEndsWithItsTextAndThePanelRecovers) {
    const Hostility cases[] = {
        {"nobindings", "Get: (SNMPClass) Invalid Pdu! Request: Led Status."},
        {"garbage", "Get: (SNMPClass) SNMP request timed out! Request: Led Status."},
        {"truncated", "Get: (SNMPClass) SNMP request timed out! Request: Led Status."},
        {"wrongid", "Get: (SNMPClass) SNMP request timed out! Request: Led Status."},
        // Values of another type or size are taken as they come; the LED
        // string is read from what there is.
        {"wrongtype " + kLedString, "Get: Ok Request: Led Status."},
        {"bigvalue " + kLedString + " 61440", "Get: Ok Request: Led Status."},
    };
    // The poll that the panel starts when it is built ends first.
    ASSERT_TRUE(NextPoll());
    for (const Hostility& c : cases) {
        switch_.ClearFaults();
        switch_.AddFault(c.fault);
        ASSERT_TRUE(NextPoll()) << c.fault << ": the poll did not end";
        // rfind at position 0 checks that the status starts with the expected text.
        EXPECT_EQ(Status().rfind(c.status, 0), 0u) << c.fault << ": " << Status();
        switch_.ClearFaults();
        ASSERT_TRUE(NextPoll()) << c.fault;
        EXPECT_EQ(Status().rfind("Get: Ok", 0), 0u) << c.fault << ": " << Status();
        // After recovery, LED 0 is lit again rather than left black.
        EXPECT_NE(form_->LedBinding->Leds.at(0)->Shape->FillColour(), QColor(Qt::black)) << c.fault;
    }
}

TEST_F(HostileAgentPanel, SnmpV3FailuresShowTheirOwnText) {
    // Version 3 with authentication, using a wrong password for the SHA user.
    DefaultSettings().Security.Version = 3;
    DefaultSettings().Security.SecurityModel = 3;
    DefaultSettings().Security.SecurityName = SimSwitch::ShaUser;
    DefaultSettings().Security.SecurityLevel = 2;
    DefaultSettings().Security.AuthProtocol = 3;
    DefaultSettings().Security.AuthPassword = "not-the-password";
    delete form_.data();
    // The form is rebuilt after the settings change, and its first poll then ends with the USM
    // error.
    form_ = new TPanelTQ2400GForm(nullptr, &bar_);
    form_->LedBinding->BlinkTimer.stop();
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(Status().rfind("Get: (SNMPv3USM) Authentication failure! Request: Led Status.", 0), 0u) << Status();
}

}  // namespace

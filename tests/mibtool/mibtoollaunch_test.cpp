#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "messageboxrecorder.h"
#include "mibtooltest.h"
#include "ovboundedwait.h"
#include "ovmessagetables.h"
#include "simswitchtest.h"
#include "tmainform.h"
#include "toolcommand.h"

namespace {

constexpr int kToolLimitMs = 30000;

// The module started as the station starts it, on the simulated switch,
// with the tools beside its executable (the links beside this test).
class ToolLaunch : public SimSwitchTest {
protected:
    void SetUp() override {
        SimSwitchTest::SetUp();
        station_ = std::make_unique<Station>(dir_, switch_.Port(), SnmpVersion::V2c, StationUser{});
        setenv("TQ2400G_MIBTOOL_REPORT", dir_.File("report.txt").c_str(), 1);
        window_ = std::make_unique<TMainForm>(std::vector<std::string>{"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    }
    void TearDown() override {
        window_.reset();
        unsetenv("TQ2400G_MIBTOOL_REPORT");
        station_.reset();
        OvMessageTables::RestoreBuiltIn();
        SimSwitchTest::TearDown();
    }
    std::string Report() const {
        return QFile::exists(QString::fromStdString(dir_.File("report.txt"))) ? dir_.Read("report.txt") : "";
    }

    std::unique_ptr<Station> station_;
    std::unique_ptr<TMainForm> window_;
};

// "IF Table" in the menus starts the tool found beside the module, which
// opens its window on the switch and reads it.
TEST_F(ToolLaunch, TheMenuEntryStartsTheToolBesideTheModuleAndItsWindowOpens) {
    ASSERT_FALSE(window_->EndRequested());
    QAction* entry = window_->MenuAction({"Basic Configuration", "MIB II", "IF Table"});
    ASSERT_NE(entry, nullptr);
    MessageBoxRecorder boxes;
    entry->trigger();
    EXPECT_EQ(boxes.Count(), 0);
    ASSERT_TRUE(OvBoundedWait::Until([this] { return Report().find("section ") != std::string::npos; }, kToolLimitMs))
        << Report();
    const std::string report = Report();
    EXPECT_NE(report.find("window IF Table : 127.0.0.1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("section IF Table : 127.0.0.1 | rows 28 | Get: Ok."), std::string::npos) << report;
}

TEST_F(ToolLaunch, AToolThatCannotBeStartedIsNamedWithTheReason) {
    const std::string here = QCoreApplication::applicationDirPath().toStdString();
    {
        MessageBoxRecorder boxes;
        window_->LaunchTool("/TNoSuchTool_Page");
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Start Tool");
        EXPECT_EQ(boxes.Boxes()[0].text.toStdString(),
                  "The tool \"NoSuchTool\" could not be started: there is no "
                  "program of that name in " +
                      here + " or on the PATH.");
    }
    // A file of the tool's name beside the module that cannot run.
    const std::string blocked = here + "/NotRunnable";
    { std::ofstream(blocked) << "not a program\n"; }
    {
        MessageBoxRecorder boxes;
        window_->LaunchTool("/TNotRunnable_Page");
        std::remove(blocked.c_str());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text.toStdString(),
                  "The tool \"NotRunnable\" could not be started: " + blocked + " is not executable.");
    }
}

// What the module starts: the tool beside it first, else the bare name
// for the PATH; the command line stays as the station's tools know it.
TEST(ToolCommandLocation, PrefersTheToolBesideTheModule) {
    LaunchTexts texts;
    texts.AddressText = "10.90.90.90";
    const ToolCommand mib = ToolCommand::Build(texts, "/TMIB_IFTable");
    const std::string here = QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(mib.Locate(here), here + "/MIB");
    EXPECT_EQ(mib.Locate("/nonexistent"), "MIB");
    EXPECT_EQ(mib.Text(), "MIB /I10.90.90.90 /R /W /TMIB_IFTable ");
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "modulestartup.h"
#include "ovmessagetables.h"
#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"
#include "tempdir.h"
#include "toolcommand.h"

namespace {

constexpr int kRunLimitMs = 60000;

// The demo's script on this build, as demo.sh starts it: the settings store
// names the folder of the station's files, the window is offscreen.
class DemoRun {
public:
    DemoRun(const TempDir& dir, int port, const std::vector<std::pair<QString, QString>>& environment) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVANE_REGISTRY", QString::fromStdString(dir.File("registry.ini")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DEMO_BUILD_DIR", PROJECT_BUILD_DIR);
        for (const auto& [name, value] : environment) env.insert(name, value);
        process_.setProcessEnvironment(env);
        process_.start("bash", {DEMO_RUN_SCRIPT, QString::fromStdString(dir.Path()), QString::number(port)});
    }
    // Stops the module and the switch as Ctrl+C does, whatever the test made of them.
    ~DemoRun() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        process_.waitForFinished(kRunLimitMs);
    }
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;

    std::string Output() {
        process_.waitForFinished(kRunLimitMs);
        return process_.readAllStandardOutput().toStdString();
    }

private:
    QProcess process_;
};

// What the module hands over to a MIB tool, from its start-up over the
// station's file for the address, as the menu entry "IF Table" does.
std::vector<std::string> HandOver(const TempDir& dir) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    ModuleStartup startup;
    startup.Run({"/I127.0.0.1", "/v3"});
    const std::vector<std::string> arguments = ToolCommand::Build(startup.Texts(), "/TMIB_IFTable").Arguments();
    OvSNMPSession::DestroyGlobal();
    ResetDefaultSettings();
    OvMessageTables::RestoreBuiltIn();
    std::filesystem::current_path(previous);
    return arguments;
}

// The demo opens the module with SNMPv3 and keeps the switch's settings in
// the station's file, so that the MIB tools the module starts get them too.
TEST(Demo, TheModuleAndTheMibToolsItStartsReachTheSwitchOverSnmpV3) {
    TempDir dir;
    // As demo.sh writes it.
    dir.Write("registry.ini", "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir.File("station/") + "\n");
    const int port = FreeUdpPort();
    {
        DemoRun check(dir, port, {{"TQ2400G_STARTUP_CHECK", "1"}});
        EXPECT_NE(check.Output().find("first LED poll: Get: Ok"), std::string::npos);
    }
    const std::string station = dir.File("station/127.0.0.1.cfg");
    EXPECT_TRUE(std::filesystem::exists(station));
    EXPECT_EQ(std::filesystem::status(station).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none)
        << "it holds the pass phrases";

    setenv("ORVANE_REGISTRY", dir.File("registry.ini").c_str(), 1);
    const std::vector<std::string> arguments = HandOver(dir);
    unsetenv("ORVANE_REGISTRY");
    EXPECT_THAT(arguments, testing::Contains("/v3")) << "the SNMPv3 switches";

    DemoRun demo(dir, port, {{"TQ2400G_SCREENSHOT", QString::fromStdString(dir.File("window.png"))}});
    for (int waited = 0; !std::filesystem::exists(dir.File("window.png")) && waited < kRunLimitMs; waited += 100)
        QThread::msleep(100);
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVANE_REGISTRY", QString::fromStdString(dir.File("registry.ini")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TQ2400G_MIBTOOL_REPORT", QString::fromStdString(dir.File("report.txt")));
    tool.setProcessEnvironment(env);
    tool.setWorkingDirectory(QString::fromStdString(dir.Path()));
    QStringList toolArguments;
    for (const std::string& argument : arguments) toolArguments << QString::fromStdString(argument);
    tool.start(PROJECT_BUILD_DIR "/src/mibtool/MIB", toolArguments);
    ASSERT_TRUE(tool.waitForFinished(kRunLimitMs));
    const std::string report = std::filesystem::exists(dir.File("report.txt")) ? dir.Read("report.txt") : "";
    EXPECT_NE(report.find("section IF Table : 127.0.0.1 | rows 28 | Get: Ok."), std::string::npos) << report;
}

}  // namespace

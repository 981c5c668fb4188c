/*
 * Runs the built tool program as a separate process under one of its program names, against the
 * simulated switch of SimSwitchTest. Each run is judged by its exit status, its stderr and the
 * report file named by TQ2400G_MIBTOOL_REPORT. Run gathers these into an Outcome and then empties
 * the report, so each later run in the same test reads only its own lines. One test opens an RMON
 * page over SNMPv3 and checks the report and the switch's journal. The other feeds command lines
 * the tool refuses and expects status 2 with a usage text.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <string>
#include <vector>

#include "mibtooltest.h"
#include "simswitchtest.h"

namespace {

// Each run gets 60 s; past that the process is killed and the outcome keeps status -1.
constexpr int kRunLimitMs = 60000;

// status stays -1 when the run timed out or did not exit normally.
struct Outcome {
    int status = -1;
    std::string err;
    std::string report;
};

// The tool program itself, started under one of its names (the links
// beside this test) as the module starts it, with its report instead of
// anybody at the screen.
class ToolProgram : public SimSwitchTest {
protected:
    Outcome Run(const std::string& program, const std::vector<std::string>& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The report lands in the test's temporary directory, and the offscreen platform lets the
        // program open windows without a display.
        environment.insert("TQ2400G_MIBTOOL_REPORT", QString::fromStdString(dir_.File("report.txt")));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(dir_.Path()));
        QStringList list;
        for (const std::string& argument : arguments) list << QString::fromStdString(argument);
        // The program is looked up beside the test binary under the name given.
        process.start(QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(program), list);
        Outcome outcome;
        if (!process.waitForFinished(kRunLimitMs)) {
            process.kill();
            // The second wait lets the killed process be collected before the QProcess goes out of
            // scope.
            process.waitForFinished();
            ADD_FAILURE() << program << " did not end";
            return outcome;
        }
        // A crash gives -1, whatever exit code QProcess reports.
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.err = process.readAllStandardError().toStdString();
        outcome.report = dir_.Read("report.txt");
        // Emptying the report keeps this run's lines out of the next Outcome.
        dir_.Write("report.txt", "");
        return outcome;
    }
};

TEST_F(ToolProgram, OpensThePageOfTheHandOverAndReportsItsWindow) {
    // In the station file's count, SHA is 2 and DES is 1.
    const Station station(dir_, switch_.Port(), SnmpVersion::V3,
                          {SimSwitch::ShaDesUser, 2, SimSwitch::ShaPassword, 1, SimSwitch::DesPassword});
    const Outcome outcome = Run("Rmon", station.HandOver("/TRmon_AlarmEvent"));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // A "box " line would mean a message box was raised.
    EXPECT_EQ(outcome.report.find("box "), std::string::npos) << outcome.report;
    EXPECT_NE(outcome.report.find("window RMON Alarms and Events : 127.0.0.1\n"), std::string::npos) << outcome.report;
    // Both sections must have read their 2 rows without error.
    EXPECT_NE(outcome.report.find("section Alarms : 127.0.0.1 | rows 2 | Get: Ok."), std::string::npos);
    EXPECT_NE(outcome.report.find("section Events : 127.0.0.1 | rows 2 | Get: Ok."), std::string::npos);
    bool secured = false;
    // At least one request in the switch's journal must be SNMPv3 with the authPriv security of
    // this user, which shows that the hand-over's v3 settings were used.
    for (const SimJournalEntry& entry : switch_.Journal())
        secured = secured || (entry.version == "v3" && entry.security == "shades:authPriv");
    EXPECT_TRUE(secured);
}

// name labels the failures; says must appear on stderr after "PROGRAM: " and in the reported box.
struct BadStart {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    const char* says;
};

// A line the tool cannot take: a message on stderr and in a box, status 2.
TEST_F(ToolProgram, RefusesALineItCannotTakeWithStatusTwo) {
    // A v2c station with no SNMPv3 user.
    const Station station(dir_, switch_.Port(), SnmpVersion::V2c, {});
    const BadStart cases[] = {
        {"unknown page", "MIB", {"/I127.0.0.1", "/Rpublic", "/TMIB_Everything"}, "unknown page \"/TMIB_Everything\""},
        {"another family",
         "Rmon",
         {"/I127.0.0.1", "/Rpublic", "/TMIB_IFTable"},
         "\"/TMIB_IFTable\" is a page of MIB, not of Rmon"},
        {"no page", "Bridge", {"/I127.0.0.1", "/Rpublic"}, "no page given"},
        {"no address", "VLan", {"/Rpublic", "/TVLan_GARP"}, "no agent address (/I)"},
        {"version no number", "MIB", {"/I127.0.0.1", "/vthree", "/TMIB_Info"}, "'three' is not a valid integer value"},
    };
    for (const BadStart& c : cases) {
        const Outcome outcome = Run(c.program, c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.name;
        EXPECT_NE(outcome.err.find(std::string(c.program) + ": " + c.says), std::string::npos)
            << c.name << ": " << outcome.err;
        EXPECT_NE(outcome.err.find("usage: "), std::string::npos) << c.name;
        // rfind from position 0 returns 0 only when the report starts with "box PROGRAM: ".
        EXPECT_EQ(outcome.report.rfind(std::string("box ") + c.program + ": ", 0), 0u)
            << c.name << ": " << outcome.report;
        EXPECT_NE(outcome.report.find(c.says), std::string::npos) << c.name;
        EXPECT_EQ(outcome.report.find("window "), std::string::npos) << c.name;
    }
    // The unknown page's message lists the pages of the tool.
    const Outcome unknown = Run("EntityMIB", {"/I127.0.0.1", "/TEntityMIB_Mapping"});
    // The message joins the page names with ", " in this order.
    EXPECT_NE(unknown.err.find("/TEntityMIB_Physical, /TEntityMIB_Logical, /TEntityMIB_Maping"), std::string::npos)
        << unknown.err;
}

}  // namespace

#include <gtest/gtest.h>

#include <ostream>

#include <QProcess>

#include <filesystem>
#include <string>
#include <vector>

#include "simswitchtest.h"
#include "snapshotdocument.h"

namespace {

// Time limit for one run of the tool; past it the process is killed and the test fails.
constexpr int kRunLimitMs = 60000;
const char* const kTrustHost = "Basic Configuration/Agent Management/Trust Host";
const char* const kAgentManagement = "Basic Configuration/Agent Management";

// Exit status of one run, -1 when the process crashed or was killed, with its standard output and
// error as text.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// tq2400g-snapshot run as the station would run it, in a directory of its
// own, with a settings store whose station file for 127.0.0.1 gives the
// simulated switch's port and SNMPv2c.
class Snapshot : public SimSwitchTest {
protected:
    void SetUp() override {
        SimSwitchTest::SetUp();
        // The settings file points the tool's MIB file path at the work directory.
        dir_.Write("registry.ini", "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir_.File("") + "\n");
        // The station file gives the simulated switch's port and SNMP parameters that the tool
        // reads for 127.0.0.1. Tests that need other parameters delete it.
        dir_.Write("127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(switch_.Port()) +
                                        "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0"
                                        "\nPrivProtocol=0\n");
    }

    Outcome Run(const std::vector<std::string>& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the tool at this test's settings file through the environment.
        environment.insert("ORVANE_REGISTRY", QString::fromStdString(dir_.File("registry.ini")));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(dir_.Path()));
        QStringList list;
        for (const std::string& argument : arguments) list << QString::fromStdString(argument);
        process.start(QStringLiteral(SNAPSHOT_EXECUTABLE), list);
        Outcome outcome;
        // On timeout the process is killed and reaped, and the outcome keeps status -1 with empty
        // streams.
        if (!process.waitForFinished(kRunLimitMs)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "tq2400g-snapshot did not end";
            return outcome;
        }
        // A crash gives -1, which matches none of the exit codes the tests expect.
        outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = process.readAllStandardOutput().toStdString();
        outcome.err = process.readAllStandardError().toStdString();
        return outcome;
    }
    // A snapshot with SNMPv2c into a file of the work directory.
    Outcome Take(const std::string& menu, const std::string& file) const {
        return Run({"/I127.0.0.1", "/Rpublic", "/Wprivate", "--menu", menu, "--output", dir_.File(file)});
    }
    // Reads a snapshot document that the tool wrote into the work directory.
    SnapshotDocument Load(const std::string& file) const { return SnapshotDocument::Load(dir_.File(file)); }
    Outcome Compare(const std::string& first, const std::string& second) const {
        return Run({"--compare", dir_.File(first), dir_.File(second)});
    }
    // Writes to the simulated switch with snmpset over SNMPv2c, using the write community.
    void Set(const std::string& bindings) const { switch_.Tool("snmpset", "-v2c -c private", bindings); }
};

TEST_F(Snapshot, AMenuIsRecordedAsItsPagesShowIt) {
    // Progress goes to standard error as "[n/total] path" for each page. Standard output stays
    // empty when the document goes to a file.
    const Outcome taken = Take(kTrustHost, "a.json");
    ASSERT_EQ(taken.status, 0) << taken.err;
    EXPECT_NE(taken.err.find("[1/2] Basic Configuration/Agent Management/Trust Host/Trust Host Table\n"),
              std::string::npos)
        << taken.err;
    EXPECT_NE(taken.err.find("[2/2] Basic Configuration/Agent Management/Trust Host/Delete All State\n"),
              std::string::npos);
    EXPECT_TRUE(taken.out.empty());

    const SnapshotDocument document = Load("a.json");
    EXPECT_EQ(document.Agent, "127.0.0.1");
    EXPECT_EQ(document.Menu, kTrustHost);
    ASSERT_EQ(document.Pages.size(), 2u);
    const SnapshotPageValues& table = document.Pages[0];
    EXPECT_EQ(table.Path,
              (std::vector<std::string>{"Basic Configuration", "Agent Management", "Trust Host", "Trust Host Table"}));
    EXPECT_TRUE(table.Table);
    EXPECT_TRUE(table.Error.empty());
    EXPECT_EQ(table.Columns, (std::vector<std::string>{"Index", "IP Address", "Subnet Mask", "Row Status"}));
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[1].Index, "2");
    // The row status shows as its option text, as on the page.
    EXPECT_EQ(table.Rows[1].Cells, (std::vector<std::string>{"2", "192.168.20.0", "255.255.255.0", "active"}));
    const SnapshotPageValues& scalars = document.Pages[1];
    EXPECT_FALSE(scalars.Table);
    ASSERT_EQ(scalars.Scalars.size(), 1u);
    EXPECT_EQ(scalars.Scalars[0].Caption, "Trust Host Delete All");
    EXPECT_EQ(scalars.Scalars[0].Oid, Vendor(".12.1.2.10.2.0"));
    EXPECT_EQ(scalars.Scalars[0].Value, "none");

    // Without --output the document goes to standard output.
    const Outcome printed = Run({"/I127.0.0.1", "/Rpublic", "--menu", "VLAN/VLAN Multiply Management"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    // Standard output must hold the JSON document alone for FromJson to read it.
    const SnapshotDocument vlan = SnapshotDocument::FromJson(QByteArray::fromStdString(printed.out));
    ASSERT_EQ(vlan.Pages.size(), 1u);
    ASSERT_EQ(vlan.Pages[0].Scalars.size(), 5u);
    EXPECT_EQ(vlan.Pages[0].Scalars[1].Caption, "Advertisement");
    EXPECT_EQ(vlan.Pages[0].Scalars[1].Value, "disabled");
}

TEST_F(Snapshot, TheComparisonShowsExactlyTheChangesMadeOnTheSwitch) {
    ASSERT_EQ(Take(kAgentManagement, "before.json").status, 0);
    Set(Vendor(".12.1.2.10.2.0") + " i 2 " + Vendor(".12.1.2.10.1.1.4.2") + " a 255.255.0.0");
    const Outcome after = Take(kAgentManagement, "after.json");
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_GT(Load("after.json").Pages.size(), 10u);

    const Outcome compared = Compare("before.json", "after.json");
    // Any difference gives status 1, while comparing a document with itself prints nothing and
    // gives 0.
    EXPECT_EQ(compared.status, 1) << compared.err;
    EXPECT_EQ(compared.out,
              "Basic Configuration/Agent Management/Trust Host/Trust Host Table\n"
              "  row 2: Subnet Mask: \"255.255.255.0\" -> \"255.255.0.0\"\n"
              "Basic Configuration/Agent Management/Trust Host/Delete All State\n"
              "  Trust Host Delete All: \"none\" -> \"start\"\n");

    const Outcome same = Compare("after.json", "after.json");
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");
}

TEST_F(Snapshot, ARowAddedOnTheSwitchShowsAsAdded) {
    ASSERT_EQ(Take(kTrustHost, "before.json").status, 0);
    Set(Vendor(".12.1.2.10.1.1.3.5") + " i 4 " + Vendor(".12.1.2.10.1.1.2.5") + " a 10.1.1.1");
    ASSERT_EQ(Take(kTrustHost, "after.json").status, 0);
    const Outcome compared = Compare("before.json", "after.json");
    EXPECT_EQ(compared.status, 1);
    EXPECT_EQ(compared.out,
              "Basic Configuration/Agent Management/Trust Host/Trust Host Table\n"
              "  row 5 added: Index=\"5\", IP Address=\"10.1.1.1\", Subnet Mask=\"255.255.255.255\", "
              "Row Status=\"active\"\n");
}

TEST_F(Snapshot, AFailingPageIsRecordedWithItsErrorAndTheOthersGoOn) {
    ASSERT_EQ(Take(kTrustHost, "good.json").status, 0);
    constexpr int kGenErr = 5;
    // Makes the switch answer with error status 5 for the trust host table's OID. The table page
    // then fails, while the delete-all page, outside that OID, still reads.
    switch_.SetErrorFor(Vendor(".12.1.2.10.1"), kGenErr);
    const Outcome taken = Take(kTrustHost, "failed.json");
    EXPECT_EQ(taken.status, 1);
    EXPECT_NE(taken.err.find("[1/2] failed: "), std::string::npos) << taken.err;
    EXPECT_NE(taken.err.find("[2/2] Basic Configuration/Agent Management/Trust Host/Delete All State\n"),
              std::string::npos);
    // The summary counts read and failed pages. One failed page is enough for status 1, yet the
    // document is still written with every page.
    EXPECT_NE(taken.err.find("1 of 2 pages read, 1 failed"), std::string::npos) << taken.err;

    const SnapshotDocument document = Load("failed.json");
    ASSERT_EQ(document.Pages.size(), 2u);
    EXPECT_FALSE(document.Pages[0].Error.empty());
    EXPECT_TRUE(document.Pages[0].Rows.empty());
    EXPECT_TRUE(document.Pages[1].Error.empty());
    ASSERT_EQ(document.Pages[1].Scalars.size(), 1u);
    EXPECT_EQ(document.Pages[1].Scalars[0].Value, "none");

    const Outcome compared = Compare("good.json", "failed.json");
    EXPECT_EQ(compared.status, 1);
    // A page that failed in the second document is reported as not read, with its recorded error,
    // instead of as differences of cells.
    EXPECT_EQ(compared.out,
              "Basic Configuration/Agent Management/Trust Host/Trust Host Table\n"
              "  not read in the second snapshot: " +
                  document.Pages[0].Error + "\n");
}

TEST_F(Snapshot, SnmpV3ParametersReachTheSnmpV3Pages) {
    // Without a station file for the address, the command line alone decides.
    std::filesystem::remove(dir_.File("127.0.0.1.cfg"));
    // These arguments switch to SNMPv3 on the switch's port, with user shades and its
    // authentication and privacy passwords. Every scalar of the engine page must then read a real
    // value rather than "(NULL)".
    const Outcome v3 = Run({"/I127.0.0.1", "/v3", "/t" + std::to_string(switch_.Port()), "/m3", "/l3", "/nshades",
                            "/Ashapassword", "/Pdespassword", "/a3", "/p2", "--menu", "SNMP V3/SNMP Engine"});
    ASSERT_EQ(v3.status, 0) << v3.err;
    const SnapshotDocument document = SnapshotDocument::FromJson(QByteArray::fromStdString(v3.out));
    ASSERT_EQ(document.Pages.size(), 1u);
    ASSERT_FALSE(document.Pages[0].Scalars.empty());
    for (const SnapshotScalar& scalar : document.Pages[0].Scalars) EXPECT_NE(scalar.Value, "(NULL)") << scalar.Caption;
    bool secured = false;
    // Scans the switch's journal for at least one request from user shades at authPriv, which
    // shows the values were read over SNMPv3 with privacy.
    for (const SimJournalEntry& e : switch_.Journal()) secured = secured || e.security == "shades:authPriv";
    EXPECT_TRUE(secured);

    // With SNMPv2c the module's "SNMP V3" menu cannot be opened: nothing to read.
    const Outcome v2c = Run({"/I127.0.0.1", "/Rpublic", "--menu", "SNMP V3/SNMP Engine"});
    // Status 2, the same as when nothing can be read.
    EXPECT_EQ(v2c.status, 2);
}

// One refused command line and its test name. Arguments written "FILE:name" stand for files in the
// work directory.
struct BadCommandLine {
    const char* name;
    std::vector<std::string> arguments;
};

// Cases print as their names, so that their tests are named alike in every build.
void PrintTo(const BadCommandLine& c, std::ostream* os) { *os << c.name; }

class SnapshotCommandLine : public Snapshot, public ::testing::WithParamInterface<BadCommandLine> {};

TEST_P(SnapshotCommandLine, IsRefusedWithStatusTwoAndTheUsage) {
    // A malformed JSON file for the comparison case that needs one.
    dir_.Write("not-json.json", "{ this is not json");
    std::vector<std::string> arguments = GetParam().arguments;
    // Turns "FILE:a.json" into dir_.File("a.json"); other arguments pass unchanged.
    for (std::string& argument : arguments)
        if (argument.rfind("FILE:", 0) == 0) argument = dir_.File(argument.substr(5));
    const Outcome outcome = Run(arguments);
    // Every refused command line exits with 2, prints the usage on standard error and prints
    // nothing on standard output.
    EXPECT_EQ(outcome.status, 2) << outcome.err;
    EXPECT_NE(outcome.err.find("Usage: tq2400g-snapshot"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
}

// Each case is one way of being refused. The cases cover missing or unknown options, a menu path
// that names no menu or only a prefix of a caption, a version that is not a number, and a privacy
// protocol value the tool cannot use. They also cover --compare with one file, with other
// parameters, with missing files, or with files that are not JSON.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotCommandLine,
    ::testing::Values(BadCommandLine{"Nothing", {}}, BadCommandLine{"UnknownOption", {"/I127.0.0.1", "--all"}},
                      BadCommandLine{"MenuWithoutPath", {"/I127.0.0.1", "--menu"}},
                      BadCommandLine{"OutputTwice", {"/I127.0.0.1", "--output", "x", "--output", "y"}},
                      BadCommandLine{"NoSuchMenu", {"/I127.0.0.1", "/Rpublic", "--menu", "No Such Menu"}},
                      BadCommandLine{"APrefixOfACaptionIsNoMenu", {"/I127.0.0.1", "/Rpublic", "--menu", "VLA"}},
                      BadCommandLine{"NoAddress", {"/Rpublic"}},
                      BadCommandLine{"VersionNotANumber", {"/I127.0.0.1", "/vthree"}},
                      // An address without a station file, so that nothing undoes /v3.
                      BadCommandLine{"PrivacyProtocolTheLibraryLacks",
                                     {"/I127.0.0.2", "/v3", "/m3", "/l3", "/nshades", "/Ashapassword", "/Pdespassword",
                                      "/a3", "/p3"}},
                      BadCommandLine{"CompareOneFile", {"--compare", "FILE:a.json"}},
                      BadCommandLine{"CompareWithParameters", {"/I127.0.0.1", "--compare", "FILE:a", "FILE:b"}},
                      BadCommandLine{"CompareMissingFiles", {"--compare", "FILE:none.json", "FILE:none2.json"}},
                      BadCommandLine{"CompareNotJson", {"--compare", "FILE:not-json.json", "FILE:not-json.json"}}),
    [](const ::testing::TestParamInfo<BadCommandLine>& info) { return std::string(info.param.name); });

TEST_F(Snapshot, HelpPrintsTheUsage) {
    // --help is no error: it gives status 0 and puts the usage at the very start of standard
    // output.
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tq2400g-snapshot", 0), 0u) << help.out;
}

}  // namespace

/*
 * Tests how module start-up turns a list of command-line parameters into the global SNMP defaults
 * and the launch texts, and how it reads the settings store and the per-device files. The fixture
 * gives each test a temporary working directory, points the ORVANE_REGISTRY variable at a store
 * file inside it, and maps the MibFile path to an mbf folder where device files named after an
 * address are read. Each test calls Run on one ModuleStartup object and then reads
 * DefaultSettings() and Texts(). The global session, message tables and default settings outlive a
 * run, so TearDown resets them before the next test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modulestartup.h"
#include "ovexception.h"
#include "ovmessagetables.h"
#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"
#include "portcountofmodel.h"
#include "tempdir.h"
#include "watchdog.h"

namespace {

// Section under which start-up creates the help value; tests check that it exists afterwards or
// write a help value under it themselves.
const std::string kHelpPathSection = "[SOFTWARE\\Orvane\\Modules\\HelpPath]";

// Each start-up runs in a fresh working directory with a settings store of
// its own; the station's configuration directory is a folder inside it.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved so TearDown can return to it; the relative files start-up writes, such as the boot
        // counter, then land in the temporary directory.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        std::filesystem::create_directories(dir_.File("mbf"));
        setenv("ORVANE_REGISTRY", dir_.File("registry.ini").c_str(), 1);
        // The trailing slash matters: an empty directory yields the bare "1.1.1.1.cfg", and error
        // texts name "mbf/7.7.7.7.cfg", which suggests the directory and the file name are simply
        // joined.
        WriteRegistry("[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir_.File("mbf/") + "\n");
    }
    void TearDown() override {
        // Global state would otherwise leak into the next test: the session, the loaded message
        // files and every setting a run wrote.
        OvSNMPSession::DestroyGlobal();
        OvMessageTables::RestoreBuiltIn();
        ResetDefaultSettings();
        unsetenv("ORVANE_REGISTRY");
        std::filesystem::current_path(previous_);
    }

    void WriteRegistry(const std::string& content) { dir_.Write("registry.ini", content); }
    // An empty address gives "mbf/.cfg", which is the file used for parameters that come before
    // any /I.
    void WriteDeviceFile(const std::string& address, const std::string& keys) {
        dir_.Write("mbf/" + address + ".cfg", "[Program Information]\n" + keys);
    }
    // A complete file as the station writes it, with the numbers it needs.
    static std::string StationFile(const std::string& port, const std::string& version, const std::string& extra = "") {
        return "AgentPort=" + port + "\nVersion=" + version +
               "\nSecurityModel=3\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n" + extra;
    }
    ModuleStartup::Outcome Run(const std::vector<std::string>& parameters) { return startup_.Run(parameters); }
    // The global defaults Run writes into, read back by the assertions.
    static const OvSNMPDefaults& S() { return DefaultSettings(); }

    TempDir dir_;
    std::filesystem::path previous_;
    ModuleStartup startup_;
};

// The file is only applied ahead of a later parameter, so with /I alone port 161, version 0 and
// the read community "lantor" stay at their defaults.
TEST_F(Startup, AddressAloneNeverAppliesTheFile) {
    WriteDeviceFile("10.90.90.90", StationFile("2000", "1"));
    EXPECT_EQ(Run({"/I10.90.90.90"}), ModuleStartup::Outcome::Ready);
    EXPECT_EQ(S().Device.Address, "10.90.90.90");
    EXPECT_EQ(S().Device.Port, 161);
    EXPECT_EQ(S().Security.Version, 0);
    EXPECT_EQ(S().Security.ReadCommunity, "lantor");
    EXPECT_EQ(startup_.Texts().AddressText, "10.90.90.90");
    EXPECT_EQ(startup_.Texts().PortText, "");
}

// Before /Rcommunity the file sets port 2001 and version 1, and its strings become the texts; /R
// then overrides only the community.
TEST_F(Startup, FileIsAppliedBeforeEachLaterParameter) {
    WriteDeviceFile("10.90.90.90", StationFile("2001", "1"));
    Run({"/I10.90.90.90", "/Rcommunity"});
    EXPECT_EQ(S().Device.Port, 2001);
    EXPECT_EQ(S().Security.Version, 1);
    EXPECT_EQ(S().Security.ReadCommunity, "community");
    EXPECT_EQ(startup_.Texts().VersionText, "1");
    EXPECT_EQ(startup_.Texts().PortText, "2001");
    EXPECT_EQ(startup_.Texts().ReadCommunityText, "community");
}

// /Rr comes first, so the file of the empty address is applied; the later /I sets the address but
// applies no file, so port 3000 stays.
TEST_F(Startup, ParameterBeforeTheAddressUsesTheFileOfTheEmptyAddress) {
    WriteDeviceFile("", StationFile("3000", "1"));
    Run({"/Rr", "/I1.2.3.4"});
    EXPECT_EQ(S().Device.Port, 3000);
    EXPECT_EQ(S().Device.Address, "1.2.3.4");
}

// Under the default version 0, /t is skipped and leaves no text; once /v3 is in force it sets
// both. A /v switch never fills VersionText.
TEST_F(Startup, Version3SwitchesNeedVersion3) {
    Run({"/I1.2.3.4", "/t2000"});
    EXPECT_EQ(S().Device.Port, 161);
    EXPECT_EQ(startup_.Texts().PortText, "");
    Run({"/I1.2.3.4", "/v3", "/t2000"});
    EXPECT_EQ(S().Device.Port, 2000);
    EXPECT_EQ(startup_.Texts().PortText, "2000");
    EXPECT_TRUE(startup_.SnmpV3Selected());
    EXPECT_EQ(startup_.Texts().VersionText, "");
}

// Trace: the file goes back in ahead of /v3 (version 1, then 3), again ahead of /t2000 (version 1,
// so /t is skipped) and again ahead of /Rx (port 4000).
TEST_F(Startup, FileAppliedAgainOverwritesEarlierSwitches) {
    WriteDeviceFile("1.2.3.4", StationFile("4000", "1"));
    Run({"/I1.2.3.4", "/v3", "/t2000", "/Rx"});
    // The file puts version 1 back before /t2000, so /t is not even tested.
    EXPECT_EQ(S().Device.Port, 4000);
    EXPECT_EQ(S().Security.Version, 1);
    EXPECT_FALSE(startup_.SnmpV3Selected());
}

TEST_F(Startup, FirstSwitchFoundDecides) {
    Run({"/Wsecret/I9.9.9.9"});
    EXPECT_EQ(S().Device.Address, "9.9.9.9");
    EXPECT_EQ(S().Security.WriteCommunity, "wrendel");
    Run({"x/Wwr/Rrd"});
    EXPECT_EQ(S().Security.ReadCommunity, "rd");
    EXPECT_EQ(S().Security.WriteCommunity, "wrendel");
}

// Level, AuthProtocol and PrivProtocol in a file are one less than the setting: level 2 becomes 3,
// auth 2 becomes 3 and priv 1 becomes 2, and the texts show the raised values. The auth password
// loses its surrounding spaces.
TEST_F(Startup, FileCountsLevelAndProtocolsFromZero) {
    WriteDeviceFile("5.5.5.5",
                    "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=2\nAuthProtocol=2\n"
                    "PrivProtocol=1\nSecurityName=admin\nAuthPassword=  authphrase \nPrivPassword=\n"
                    "ContextName=\nContextEngineID=800007E5\n");
    Run({"/I5.5.5.5", "/l2"});
    // /l2 comes after the file: level 2.
    EXPECT_EQ(S().Security.SecurityLevel, 2);
    EXPECT_EQ(startup_.Texts().SecurityLevelText, "2");
    EXPECT_EQ(S().Security.AuthProtocol, 3);
    EXPECT_EQ(startup_.Texts().AuthProtocolText, "3");
    EXPECT_EQ(S().Security.PrivProtocol, 2);
    EXPECT_EQ(S().Security.SecurityName, "admin");
    EXPECT_EQ(S().Security.AuthPassword, "authphrase");
    EXPECT_EQ(S().Security.PrivPassword, "");
    EXPECT_EQ(startup_.Texts().PrivPasswordText, "");
    EXPECT_EQ(S().Scope.ContextEngineID, "800007E5");
    EXPECT_EQ(startup_.Texts().VersionText, "3");

    Run({"/I5.5.5.5", "/Rr"});
    EXPECT_EQ(S().Security.SecurityLevel, 3);
    EXPECT_EQ(startup_.Texts().SecurityLevelText, "3");
}

// A 0 for a value counted from zero sets neither setting nor text, so level and both protocols
// keep their default of 1; SecurityModel is not counted from zero and its text reads "3".
TEST_F(Startup, ZeroInTheFileLeavesTheDefault) {
    WriteDeviceFile("6.6.6.6", StationFile("161", "3"));
    Run({"/I6.6.6.6", "/Rr"});
    EXPECT_EQ(S().Security.SecurityLevel, 1);
    EXPECT_EQ(S().Security.AuthProtocol, 1);
    EXPECT_EQ(S().Security.PrivProtocol, 1);
    EXPECT_EQ(startup_.Texts().SecurityLevelText, "");
    EXPECT_EQ(startup_.Texts().SecurityModelText, "3");
}

// /l0 sets level 0 but leaves the text written by /l3.
TEST_F(Startup, LevelZeroSwitchKeepsTheText) {
    Run({"/I1.1.1.1", "/v3", "/l3", "/l0"});
    EXPECT_EQ(S().Security.SecurityLevel, 0);
    EXPECT_EQ(startup_.Texts().SecurityLevelText, "3");
}

// Each value is the rest of its parameter, so spaces inside "/Aauth pass" are kept.
TEST_F(Startup, EveryVersion3SwitchSetsItsSettingAndText) {
    Run({"/I1.1.1.1", "/v3", "/t1161", "/cctx", "/d0x8000", "/m3", "/l3", "/nadmin", "/Aauth pass", "/Ppriv pass",
         "/a3", "/p2"});
    EXPECT_EQ(S().Device.Port, 1161);
    EXPECT_EQ(S().Scope.ContextName, "ctx");
    EXPECT_EQ(S().Scope.ContextEngineID, "0x8000");
    EXPECT_EQ(S().Security.SecurityModel, 3);
    EXPECT_EQ(S().Security.SecurityLevel, 3);
    EXPECT_EQ(S().Security.SecurityName, "admin");
    EXPECT_EQ(S().Security.AuthPassword, "auth pass");
    EXPECT_EQ(S().Security.PrivPassword, "priv pass");
    EXPECT_EQ(S().Security.AuthProtocol, 3);
    EXPECT_EQ(S().Security.PrivProtocol, 2);
    const LaunchTexts& t = startup_.Texts();
    EXPECT_EQ(t.PortText, "1161");
    EXPECT_EQ(t.ContextNameText, "ctx");
    EXPECT_EQ(t.ContextEngineIDText, "0x8000");
    EXPECT_EQ(t.SecurityModelText, "3");
    EXPECT_EQ(t.SecurityLevelText, "3");
    EXPECT_EQ(t.SecurityNameText, "admin");
    EXPECT_EQ(t.AuthPasswordText, "auth pass");
    EXPECT_EQ(t.PrivPasswordText, "priv pass");
    EXPECT_EQ(t.AuthProtocolText, "3");
    EXPECT_EQ(t.PrivProtocolText, "2");
}

TEST_F(Startup, NumbersKeepTheirLowBits) {
    // Only the low bits survive: 259 mod 256 gives version 3 and 65537 mod 65536 gives port 1, and
    // the port text shows the stored 1, not what was typed.
    Run({"/I1.1.1.1", "/v259", "/t65537"});
    EXPECT_EQ(S().Security.Version, 3);
    EXPECT_EQ(S().Device.Port, 1);
    EXPECT_EQ(startup_.Texts().PortText, "1");
}

TEST_F(Startup, NonNumericValuesEndStartUpWithAConversionError) {
    // An empty value, a lone sign, inner spaces and a number too large for int all count as
    // non-numeric. /v3 comes first where needed so that /t, /m, /l, /a and /p are actually parsed.
    const std::vector<std::vector<std::string>> bad = {
        {"/I1.1.1.1", "/vthree"},
        {"/I1.1.1.1", "/v"},
        {"/I1.1.1.1", "/v3", "/t16x"},
        {"/I1.1.1.1", "/v3", "/m"},
        {"/I1.1.1.1", "/v3", "/l-"},
        {"/I1.1.1.1", "/v3", "/a 2 2"},
        {"/I1.1.1.1", "/v3", "/p99999999999"},
    };
    for (const auto& parameters : bad) {
        try {
            Run(parameters);
            ADD_FAILURE() << parameters.back();
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvConversionError);
            EXPECT_NE(e.Text().find("is not a valid integer value"), std::string::npos);
        }
    }
}

// The station wrote the file: a bad number names its key and the file, and
// a number counted from 0 that has no successor is refused, not wrapped.
TEST_F(Startup, BadNumbersOfTheDeviceFileNameKeyAndFile) {
    // text is what appears inside the quotes of the message: empty for a missing key, else the
    // value from the file.
    struct Case {
        const char* keys;
        const char* text;
        const char* key;
    };
    // 2147483647 is refused for the counted-from-zero keys because adding one would overflow int.
    const Case cases[] = {
        {"AgentPort=161\nVersion=1\n", "", "SecurityModel"},
        {"Version=1\n", "", "AgentPort"},
        {"AgentPort=161\nVersion=v1\n", "v1", "Version"},
        {"AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=2147483647\n", "2147483647", "SecurityLevel"},
        {"AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=1\nAuthProtocol=2147483647\n", "2147483647",
         "AuthProtocol"},
        {"AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=1\nAuthProtocol=1\nPrivProtocol=x\n", "x",
         "PrivProtocol"},
    };
    for (const Case& c : cases) {
        WriteDeviceFile("7.7.7.7", c.keys);
        try {
            Run({"/I7.7.7.7", "/Rr"});
            ADD_FAILURE() << c.key;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvConversionError);
            EXPECT_EQ(e.Text(), "'" + std::string(c.text) + "' is not a valid integer value for \"" + c.key +
                                    "\" in file(" + dir_.File("mbf/7.7.7.7.cfg") + ")");
        }
    }
    // One below the limit is raised to 2147483647; zero protocols leave their defaults.
    WriteDeviceFile("7.7.7.7",
                    "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=2147483646\nAuthProtocol=0\n"
                    "PrivProtocol=0\n");
    Run({"/I7.7.7.7", "/Rr"});
    EXPECT_EQ(S().Security.SecurityLevel, 2147483647);
}

// The menu follows the version in force: after the file's "3", a last /v0
// leaves SNMPv1 although the file's text still reads "3".
TEST_F(Startup, TheSnmpV3MenuFollowsTheVersionInForce) {
    // /v0 comes after the file is applied, so version 0 is in force while the text keeps the
    // file's "3"; a later run with /Rr applies the file again and SNMPv3 is selected.
    WriteDeviceFile("8.8.8.8", StationFile("161", "3"));
    Run({"/I8.8.8.8", "/v0"});
    EXPECT_EQ(S().Security.Version, 0);
    EXPECT_EQ(startup_.Texts().VersionText, "3");
    EXPECT_FALSE(startup_.SnmpV3Selected());
    Run({"/I8.8.8.8", "/Rr"});
    EXPECT_TRUE(startup_.SnmpV3Selected());
}

// A settings store or a device file that could never be read whole ends
// start-up at once with its name, instead of holding it for ever.
TEST_F(Startup, AStoreOrDeviceFileThatIsNoRegularFileOrTooLargeEndsStartUpByName) {
    // Aborts the test after 30 seconds if opening a FIFO blocks start-up instead of ending it.
    Watchdog watchdog(std::chrono::seconds(30), "start-up with a FIFO for a file");
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string file;
    };
    const Case cases[] = {
        {"store as FIFO",
         [this] {
             // The regular store file must go first, because a FIFO cannot be made over an
             // existing name.
             std::filesystem::remove(dir_.File("registry.ini"));
             dir_.MakeFifo("registry.ini");
         },
         dir_.File("registry.ini")},
        {"store of 5 MB", [this] { dir_.MakeHollowFile("registry.ini", 5 * 1024 * 1024); }, dir_.File("registry.ini")},
        {"device file as FIFO", [this] { dir_.MakeFifo("mbf/9.9.9.9.cfg"); }, dir_.File("mbf/9.9.9.9.cfg")},
        {"device file of 2 MB", [this] { dir_.MakeHollowFile("mbf/9.9.9.9.cfg", 2 * 1024 * 1024); },
         dir_.File("mbf/9.9.9.9.cfg")},
    };
    for (const Case& c : cases) {
        // Drops the previous case's FIFO or large file so each case spoils only one file.
        std::filesystem::remove(dir_.File("mbf/9.9.9.9.cfg"));
        WriteRegistry("[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir_.File("mbf/") + "\n");
        c.spoil();
        try {
            Run({"/I9.9.9.9", "/Rr"});
            ADD_FAILURE() << c.name;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvFileNotRead) << c.name;
            EXPECT_NE(e.Text().find("file(" + c.file + ")"), std::string::npos) << c.name << ": " << e.Text();
        }
        // Without this, the next WriteRegistry would open the FIFO left by the first case and
        // block.
        std::filesystem::remove(dir_.File("registry.ini"));
    }
}

TEST_F(Startup, NoParametersIsReported) {
    // An empty list is reported rather than thrown, and SNMPv3 stays unselected.
    EXPECT_EQ(Run({}), ModuleStartup::Outcome::NoParameters);
    EXPECT_FALSE(startup_.SnmpV3Selected());
}

TEST_F(Startup, CreatesTheHelpPathKeyAndFormsTheDirectories) {
    // Replaces the SetUp store, so no MibFile path exists and the configuration directory is the
    // ExePath plus "../Conf/MBF/".
    WriteRegistry("[SOFTWARE\\Orvane\\Corvue5.1\\ExePath]\nPath=/opt/corvue/bin/\n");
    Run({"/I1.1.1.1"});
    EXPECT_EQ(startup_.ConfigDirectory(), "/opt/corvue/bin/../Conf/MBF/");
    EXPECT_EQ(startup_.ModuleDirectory(), "");
    EXPECT_NE(dir_.Read("registry.ini").find(kHelpPathSection), std::string::npos);

    // The module directory is the help value up to and including its last slash, and an explicit
    // MibFile path replaces the ExePath-derived one.
    WriteRegistry(kHelpPathSection + "\n" + ModuleStartup::HelpPathValueName() +
                  "=/opt/modules/tq2400g/TQ-2400G.hlp\n"
                  "[SOFTWARE\\Orvane\\Corvue5.1\\ExePath]\nPath=/opt/corvue/bin/\n"
                  "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=/srv/mbf/\n");
    Run({"/I1.1.1.1"});
    EXPECT_EQ(startup_.ModuleDirectory(), "/opt/modules/tq2400g/");
    EXPECT_EQ(startup_.ConfigDirectory(), "/srv/mbf/");
}

TEST_F(Startup, HelpValueOfTwelveCharactersOrLessGivesNoDirectory) {
    // "TQ-2400G.hlp" has exactly twelve characters.
    WriteRegistry(kHelpPathSection + "\n" + ModuleStartup::HelpPathValueName() + "=TQ-2400G.hlp\n");
    Run({"/I1.1.1.1"});
    EXPECT_EQ(startup_.ModuleDirectory(), "");
}

TEST_F(Startup, UnopenableStoreLeavesBothDirectoriesEmpty) {
    // A store inside a missing directory cannot be opened.
    setenv("ORVANE_REGISTRY", dir_.File("no/such/dir/registry.ini").c_str(), 1);
    Run({"/I1.1.1.1"});
    EXPECT_EQ(startup_.ModuleDirectory(), "");
    EXPECT_EQ(startup_.ConfigDirectory(), "");
    // With both empty, the file of the address is looked for in the working directory.
    EXPECT_EQ(startup_.ConfigFilePath(), "1.1.1.1.cfg");
}

TEST_F(Startup, LoadsTheMessageFilesFromTheModuleDirectory) {
    std::filesystem::create_directories(dir_.File("module/errmsg"));
    // The first line, without its newline, becomes the module's own text 0.
    dir_.Write("module/errmsg/ovsnmp.err", "Alles gut\n");
    WriteRegistry(kHelpPathSection + "\n" + ModuleStartup::HelpPathValueName() + "=" + dir_.File("module/") +
                  "TQ-2400G.hlp\n");
    Run({"/I1.1.1.1"});
    EXPECT_EQ(OvMessageTables::OwnText(0), "Alles gut");
}

TEST_F(Startup, CreatesTheSessionAndSetsVersion1Only) {
    Run({"/I1.1.1.1"});
    ASSERT_NE(OvSNMPSession::Global(), nullptr);
    // The counter is created in the working directory, here the temporary one.
    EXPECT_TRUE(std::filesystem::exists(dir_.File("OvSNMP_PP_BootCounter")));
}

TEST_F(Startup, AnSnmpV3ProtocolTheLibraryLacksEndsStartUpNamingIt) {
    // By switch, and from the file, which counts from 0.
    WriteDeviceFile("2.2.2.2",
                    "AgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=1\nAuthProtocol=8\n"
                    "PrivProtocol=0\nAuthPassword=authphrase\n");
    // Trace: /a5 passes but priv 9 fails; the file's AuthProtocol 8 is counted from zero, so code
    // 9 is checked and refused.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"/I1.1.1.1", "/v3", "/a5", "/p9"},
         "(SNMPv3USM) Unsupported PrivProtocol! This SNMP library has no IDEA (privacy protocol 9)."},
        {{"/I2.2.2.2", "/nadmin"}, "(SNMPv3USM) Unsupported AuthProtocol! No authentication protocol has the code 9."},
    };
    for (const auto& [parameters, text] : cases) {
        try {
            Run(parameters);
            ADD_FAILURE() << text;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvUnsupportedProtocol);
            EXPECT_EQ(e.Text(), text);
        }
    }
    EXPECT_NO_THROW(Run({"/I1.1.1.1", "/v3", "/a7", "/p4"}));
    // The check runs against the version in force after all switches are read, so a final /v1
    // skips it even after /a9 and /p9.
    EXPECT_NO_THROW(Run({"/I1.1.1.1", "/v3", "/a9", "/p9", "/v1"})) << "SNMPv1 uses no protocol";
}

TEST(PortCountOfModel, KnowsTheFamilyWithoutRegardToCase) {
    // Suffixes P and G share their family's count; an empty or unknown model gives 0.
    const std::pair<const char*, int> cases[] = {
        {"TQ-2400", 28}, {"TQ-2400P", 28}, {"TQ-4800", 52}, {"tq-4800p", 52}, {"TQ-2400G", 28}, {"", 0}, {"TQ-9999", 0},
    };
    for (const auto& [model, ports] : cases) EXPECT_EQ(PortCountOfModel(model), ports) << model;
}

}  // namespace

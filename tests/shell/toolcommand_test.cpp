/*
 * Checks ToolCommand::Build, which turns a connection's launch texts and a page switch into a tool
 * program and its arguments. The program is the text between "/T" and the first underscore of the
 * page switch. Community versions pass the address and both communities; version 3 passes eleven
 * switches in a fixed order instead, and no /R. Text() joins program and arguments with single
 * spaces and ends with a space, while Arguments() keeps each value whole, spaces and semicolons
 * included.
 */
#include <gtest/gtest.h>

#include "toolcommand.h"

namespace {

// Every field is filled, so one set of texts serves both families and only the version changes.
// The pass phrases hold a space and a semicolon, and the empty context name gives a bare "/c".
LaunchTexts Texts(const std::string& version) {
    LaunchTexts t;
    t.AddressText = "10.90.90.90";
    t.ReadCommunityText = "public";
    t.WriteCommunityText = "private";
    t.PortText = "161";
    t.VersionText = version;
    t.SecurityNameText = "admin";
    t.AuthPasswordText = "auth pass";
    t.PrivPasswordText = "priv;pass";
    t.AuthProtocolText = "3";
    t.PrivProtocolText = "2";
    t.ContextEngineIDText = "80001f88";
    t.SecurityLevelText = "3";
    t.ContextNameText = "";
    t.SecurityModelText = "3";
    return t;
}

TEST(ToolCommand, CommunityVersionsCarryReadAndWriteCommunity) {
    // Version "1" takes the community form, as the test name says of all community versions.
    const ToolCommand command = ToolCommand::Build(Texts("1"), "/TMIB_IFTable");
    EXPECT_EQ(command.Text(), "MIB /I10.90.90.90 /Rpublic /Wprivate /TMIB_IFTable ");
    EXPECT_EQ(command.Program(), "MIB");
}

TEST(ToolCommand, Version3CarriesTheElevenSwitchesInOrder) {
    const ToolCommand command = ToolCommand::Build(Texts("3"), "/TRmon_Statistics");
    EXPECT_EQ(command.Text(),
              "Rmon /I10.90.90.90 /t161 /v3 /d80001f88 /m3 /nadmin /l3 /a3 /p2 /Aauth pass /Ppriv;pass /c "
              "/TRmon_Statistics ");
    // The read community appears in no version 3 command.
    EXPECT_EQ(command.Text().find("/R"), std::string::npos);
}

TEST(ToolCommand, PassPhrasesStayWholeArgumentsWhateverTheyHold) {
    const ToolCommand command = ToolCommand::Build(Texts("3"), "/TIFMib_LastChangeTable");
    const std::vector<std::string> expected = {"/I10.90.90.90",
                                               "/t161",
                                               "/v3",
                                               "/d80001f88",
                                               "/m3",
                                               "/nadmin",
                                               "/l3",
                                               "/a3",
                                               "/p2",
                                               "/Aauth pass",
                                               "/Ppriv;pass",
                                               "/c",
                                               "/TIFMib_LastChangeTable"};
    EXPECT_EQ(command.Arguments(), expected);
    EXPECT_EQ(command.Program(), "IFMib");
}

TEST(ToolCommand, TheAddressGoesToTheToolAsItWasGiven) {
    // Bracketed and bare IPv6 forms, a zone index and a host name must all reach the tool
    // unchanged, in both families.
    for (const char* address :
         {"::1", "[::1]", "fe80::1%eth0", "[fe80::1%eth0]", "2001:db8::10", "switch6.example.net"})
        for (const char* version : {"1", "3"}) {
            LaunchTexts texts = Texts(version);
            texts.AddressText = address;
            const ToolCommand command = ToolCommand::Build(texts, "/TMIB_IFTable");
            EXPECT_EQ(command.Arguments().front(), std::string("/I") + address) << address;
            // rfind with start position 0 matches only at the beginning, so this checks that
            // Text() starts with the program and the address switch.
            EXPECT_EQ(command.Text().rfind(std::string("MIB /I") + address + " /", 0), 0u) << command.Text();
        }
}

TEST(ToolCommand, ToolIsTheTextBetweenTheSwitchAndTheFirstUnderscore) {
    const struct {
        const char* page;
        const char* tool;
    } cases[] = {{"/TMIB_Info", "MIB"},
                 {"/TEthernetLike_dot3StatsTable", "EthernetLike"},
                 {"/TEntityMIB_Maping", "EntityMIB"},
                 {"/TVLan_Static", "VLan"},
                 {"/TBridge_Base_Table", "Bridge"},
                 {"/TNoUnderscore", "NoUnderscore"}};
    // Version "2" is used here; for "/TBridge_Base_Table" the cut comes at the first underscore,
    // giving "Bridge", and a page with no underscore keeps its whole name.
    for (const auto& c : cases) EXPECT_EQ(ToolCommand::Build(Texts("2"), c.page).Program(), c.tool) << c.page;
}

}  // namespace

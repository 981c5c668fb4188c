/*
 * Checks how the tool's command line is split. The program's base name is the tool family, and the
 * single /T argument names a page as family_page. Every other argument is passed on, in order, as
 * the module's parameters. Under a name that is no family, the program takes a page of any family.
 * A line with no page, several pages, a malformed page or a page of another family raises
 * OvBadCommandLine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mibtoolcommandline.h"
#include "ovexception.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(MibToolCommandLine, TakesTheHandOverLineAndLeavesTheSwitchesToTheStartUp) {
    const MibToolCommandLine line =
        MibToolCommandLine::Parse("/opt/station/MIB", {"/I10.90.90.90", "/Rpublic", "/Wprivate", "/TMIB_IFTable"});
    EXPECT_EQ(line.Tool, "MIB");
    EXPECT_EQ(line.PageTool, "MIB");
    EXPECT_EQ(line.PageName, "IFTable");
    EXPECT_EQ(line.ModuleParameters, (Arguments{"/I10.90.90.90", "/Rpublic", "/Wprivate"}));

    const Arguments v3 = {"/I10.90.90.90", "/t161", "/v3",         "/d",          "/m3", "/nadmin",          "/l3",
                          "/a3",           "/p2",   "/Aauth pass", "/Ppriv;pass", "/c",  "/TRmon_Statistics"};
    const MibToolCommandLine secured = MibToolCommandLine::Parse("Rmon", v3);
    EXPECT_EQ(secured.PageName, "Statistics");
    // The v3 switches pass through unchanged; only the trailing /T argument is taken out.
    EXPECT_EQ(secured.ModuleParameters, Arguments(v3.begin(), v3.end() - 1));
}

TEST(MibToolCommandLine, UnderItsOwnNameTheProgramServesEveryFamily) {
    for (const char* program : {"tq2400g-mibtool", "/usr/bin/tq2400g-mibtool", "a-copy"}) {
        const MibToolCommandLine line = MibToolCommandLine::Parse(program, {"/I1.2.3.4", "/TEntityMIB_Maping"});
        // An unknown program name leaves Tool empty, so the family comes from the page alone.
        EXPECT_EQ(line.Tool, "") << program;
        EXPECT_EQ(line.PageTool, "EntityMIB") << program;
        EXPECT_EQ(line.PageName, "Maping") << program;
    }
}

struct BadLine {
    const char* name;
    const char* program;
    Arguments arguments;
    const char* says;
};

// A /T argument with an empty family, an empty page name or no underscore at all names no page. A
// page whose family differs from the program's is refused, and the refusal names both families.
TEST(MibToolCommandLine, RefusesALineWithoutExactlyOnePageOfItsFamily) {
    const BadLine cases[] = {
        {"nothing", "MIB", {}, "no page given"},
        {"no page", "MIB", {"/I1.2.3.4", "/Rpublic"}, "no page given"},
        {"two pages", "MIB", {"/I1.2.3.4", "/TMIB_IFTable", "/TMIB_ARP"}, "more than one page"},
        {"no tool", "MIB", {"/I1.2.3.4", "/T_IFTable"}, "names no page"},
        {"no page name", "MIB", {"/I1.2.3.4", "/TMIB_"}, "names no page"},
        {"no underscore", "MIB", {"/I1.2.3.4", "/TMIBIFTable"}, "names no page"},
        {"another family", "Rmon", {"/I1.2.3.4", "/TMIB_IFTable"}, "is a page of MIB, not of Rmon"},
        {"another family by path", "/opt/x/Bridge", {"/I1.2.3.4", "/TVLan_GMRP"}, "not of Bridge"},
    };
    for (const BadLine& c : cases) {
        try {
            MibToolCommandLine::Parse(c.program, c.arguments);
            ADD_FAILURE() << c.name << ": taken";
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvBadCommandLine) << c.name;
            EXPECT_NE(e.Text().find(c.says), std::string::npos) << c.name << ": " << e.Text();
        }
    }
}

}  // namespace

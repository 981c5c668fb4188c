/*
 * Tests how SnapshotOptions::Parse splits a command line. Arguments such as --menu, --output,
 * --compare and --help are its own options. The /-prefixed arguments pass through in order as
 * module parameters. --compare switches to comparing two files. A refused command line must raise
 * OvException with OvBadCommandLine and an exact message.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "ovexception.h"
#include "snapshotoptions.h"

namespace {

using Arguments = std::vector<std::string>;

// /Rpub--lic holds "--" inside yet stays a module parameter. The option values VLAN/QinQ and
// s.json are consumed and do not appear among the parameters.
TEST(SnapshotOptions, ModuleParametersPassUnchangedBesideTheOptions) {
    const SnapshotOptions o =
        SnapshotOptions::Parse({"/I10.90.90.90", "--menu", "VLAN/QinQ", "/Rpub--lic", "--output", "s.json", "/v1"});
    EXPECT_EQ(o.RunMode, SnapshotOptions::Mode::Snapshot);
    EXPECT_EQ(o.ModuleParameters, (Arguments{"/I10.90.90.90", "/Rpub--lic", "/v1"}));
    EXPECT_EQ(o.Menu, "VLAN/QinQ");
    EXPECT_EQ(o.OutputFile, "s.json");
}

// --help still yields Help mode when a module parameter comes before it.
TEST(SnapshotOptions, CompareTakesTwoFiles) {
    const SnapshotOptions o = SnapshotOptions::Parse({"--compare", "a.json", "b.json"});
    EXPECT_EQ(o.RunMode, SnapshotOptions::Mode::Compare);
    EXPECT_EQ(o.First, "a.json");
    EXPECT_EQ(o.Second, "b.json");
    EXPECT_EQ(SnapshotOptions::Parse({"/I1.2.3.4", "--help"}).RunMode, SnapshotOptions::Mode::Help);
}

struct Refused {
    const char* name;
    Arguments arguments;
    const char* says;
};

// Cases print as their names, so that their tests are named alike in every build.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class SnapshotOptionsRefuse : public ::testing::TestWithParam<Refused> {};

// Messages are compared as whole strings, so any change of wording in Parse must be matched here.
TEST_P(SnapshotOptionsRefuse, ACommandLineItCannotTake) {
    try {
        SnapshotOptions::Parse(GetParam().arguments);
        FAIL() << "taken";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), OvBadCommandLine);
        EXPECT_EQ(e.Text(), GetParam().says);
    }
}

// Options alone count as no parameter input. A --menu needs a non-empty value and may appear only
// once. --compare needs exactly two files and refuses any other option beside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotOptionsRefuse,
    ::testing::Values(Refused{"Nothing", {}, "no parameter input"},
                      Refused{"OnlyOptions", {"--menu", "VLAN"}, "no parameter input"},
                      Refused{"Unknown", {"/I1.2.3.4", "--verbose"}, "unknown option --verbose"},
                      Refused{"MenuWithoutValue", {"/I1.2.3.4", "--menu"}, "--menu needs a value"},
                      Refused{"EmptyMenu", {"/I1.2.3.4", "--menu", ""}, "--menu needs a value"},
                      Refused{"MenuTwice", {"/I1", "--menu", "A", "--menu", "B"}, "--menu given twice"},
                      Refused{"CompareOneFile", {"--compare", "a.json"}, "--compare needs two files"},
                      Refused{"CompareThreeFiles", {"--compare", "a", "b", "c"}, "--compare needs two files"},
                      Refused{"CompareAndMenu",
                              {"--compare", "a", "b", "--menu", "VLAN"},
                              "--compare takes two files and nothing else"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace

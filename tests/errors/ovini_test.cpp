/*
 * Checks the INI reader. Sections and keys match without regard to case, and values are trimmed of
 * blanks and tabs. An empty value, an absent key, a key in another section or a missing file all
 * give the caller's default. A value longer than 4095 characters is cut and then trimmed, and the
 * rest of that line is skipped so the next key still reads. ForEach visits section headers and
 * named keys in file order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ovini.h"
#include "tempdir.h"

namespace {

TEST(OvIni, ReadsTrimmedValuesWithoutRegardToCase) {
    TempDir dir;
    dir.Write("dev.cfg",
              "; station file\n"
              "[Other]\nVersion=9\n"
              "[Program Information]\n"
              "AgentPort =  161  \n"
              "SecurityName=\tadmin user\t\n"
              "Empty=   \n");
    const OvIni ini(dir.File("dev.cfg"));
    EXPECT_EQ(ini.ReadString("Program Information", "AgentPort", "x"), "161");
    EXPECT_EQ(ini.ReadString("program information", "securityname", "x"), "admin user");
    // Version exists only in [Other], so the lookup does not cross into another section and falls
    // back to the default.
    EXPECT_EQ(ini.ReadString("Program Information", "Version", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Program Information", "Empty", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Missing", "AgentPort", ""), "");
}

TEST(OvIni, MissingFileGivesTheDefault) {
    const OvIni ini("/nonexistent/dir/x.cfg");
    EXPECT_EQ(ini.ReadString("Program Information", "Version", "d"), "d");
}

TEST(OvIni, LongValuesAreCutAt4095Characters) {
    TempDir dir;
    // The value is 4097 characters long, and the cut keeps the first 4095: 4094 k and the x.
    const std::string value = std::string(4094, 'k') + "xyz";
    dir.Write("long.cfg", "[S]\nPath=" + value + "\nNext=ok\n");
    const OvIni ini(dir.File("long.cfg"));
    EXPECT_EQ(ini.ReadString("S", "Path", ""), std::string(4094, 'k') + "x");
    EXPECT_EQ(ini.ReadString("S", "Next", ""), "ok");
}

TEST(OvIni, ValueCutInsideBlanksIsTrimmedAfterTheCut) {
    TempDir dir;
    // The value is 4090 v, ten blanks and tail. The cut at 4095 leaves 4090 v and five blanks, and
    // trimming then removes the blanks.
    dir.Write("c.cfg", "[S]\nKey=" + std::string(4090, 'v') + "          tail\n");
    EXPECT_EQ(OvIni(dir.File("c.cfg")).ReadString("S", "Key", ""), std::string(4090, 'v'));
}

TEST(OvIni, MediumLongLinesAndTheirNeighboursAreRead) {
    TempDir dir;
    const std::string medium(300, 'm');
    dir.Write("m.cfg", "[S]\nA=" + medium + "\nB=" + medium + "b\n[T]\nA=t\n");
    const OvIni ini(dir.File("m.cfg"));
    EXPECT_EQ(ini.ReadString("S", "A", ""), medium);
    EXPECT_EQ(ini.ReadString("S", "B", ""), medium + "b");
    EXPECT_EQ(ini.ReadString("T", "A", ""), "t");
}

// Keys are reported with their sections in file order, each header once
// with an empty key; a value without a name is neither.
TEST(OvIni, EveryKeyIsVisitedAndANamelessValueIsNone) {
    TempDir dir;
    dir.Write("v.cfg", "[S]\n=nameless\nk = 1\n[T]\n");
    std::vector<std::string> seen;
    EXPECT_TRUE(OvIni(dir.File("v.cfg")).ForEach([&](const std::string& s, const std::string& k, const std::string& v) {
        seen.push_back(s + "|" + k + "|" + v);
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"S||", "S|k|1", "T||"}));
}

}  // namespace

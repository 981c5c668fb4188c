/*
 * Checks that the message files in the sources and those written by the build load back as exactly
 * the built-in tables, entry for entry. It also checks how the writer and loader carry a line
 * break inside a message as backslash-n. The parameterised suite runs the same readback once per
 * directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ovmessagefilewriter.h"
#include "ovmessagetables.h"
#include "tempdir.h"

namespace {

class MessageFiles : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { OvMessageTables::RestoreBuiltIn(); }
};

// The files shipped in the sources and the files the build writes read back
// as exactly the built-in tables: every entry at its own code.
TEST_P(MessageFiles, ReadBackAsTheBuiltInTables) {
    // Each table's file must exist, and have as many entries as the built-in table with identical
    // texts.
    for (int i = 0; i < OvMessageTableCount; ++i) {
        const auto table = static_cast<OvMessageTable>(i);
        const std::string path = GetParam() + "/" + OvMessageTables::FileName(table);
        ASSERT_TRUE(std::ifstream(path).good()) << path;
        OvMessageTables::LoadFile(table, path);
        ASSERT_EQ(OvMessageTables::Count(table), OvMessageTables::BuiltInCount(table)) << path;
        for (int entry = 0; entry < OvMessageTables::BuiltInCount(table); ++entry)
            EXPECT_EQ(OvMessageTables::Text(table, entry), OvMessageTables::BuiltInText(table, entry))
                << path << " entry " << entry;
    }
}

// The suffix names each instance by its directory's position in the values list.
INSTANTIATE_TEST_SUITE_P(Shipped, MessageFiles, ::testing::Values(RESOURCES_DIR, MESSAGE_FILES_BUILT_DIR),
                         [](const auto& info) { return info.index == 0 ? "InTheSources" : "WrittenByTheBuild"; });

TEST(MessageFileWriter, WritesALineBreakInsideAMessageAsBackslashN) {
    const std::string text = OvMessageFileWriter::FileText(OvMessageTable::Common);
    EXPECT_NE(text.find("'[DELIMITER]'.\\nHere,the count"), std::string::npos);
    // A blank line would be skipped on loading and shift every later entry down one code.
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << "no blank line may shift the entries";
}

TEST(MessageFileWriter, AnEditedFileMaySpanLinesWithBackslashN) {
    TempDir dir;
    std::ofstream(dir.File("snmp.msg")) << "Get: [ERROR]\\nat [TIME]\n";
    OvMessageTables::LoadFile(OvMessageTable::LogFormats, dir.File("snmp.msg"));
    // The two characters backslash-n in a file become a line break in the loaded text.
    EXPECT_EQ(OvMessageTables::Text(OvMessageTable::LogFormats, 0), "Get: [ERROR]\nat [TIME]");
    // This test has no fixture TearDown, so it restores the built-in tables itself.
    OvMessageTables::RestoreBuiltIn();
}

}  // namespace

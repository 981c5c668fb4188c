/*
 * Checks the bounded file reader and what its callers do when it refuses a file. Read returns a
 * status for each kind of path and empties the output on anything but Ok. ReadOrRaise turns a
 * refusal into an OvFileNotRead exception whose text names the file and the reason, but it returns
 * false for a missing file instead of throwing. The INI reader and the message-table loader are
 * shown to raise that same exception for a FIFO or an oversized file, and the built-in message
 * texts stay as they were. A watchdog bounds each test, because opening a FIFO that has no writer
 * can block.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <string>

#include "ovboundedfile.h"
#include "ovexception.h"
#include "ovini.h"
#include "ovmessagetables.h"
#include "tempdir.h"
#include "watchdog.h"

namespace {

using namespace std::chrono_literals;
using Status = OvBoundedFile::Status;

// A file of exactly the limit (10 bytes, limit 10) is Ok, and one byte over it (limit 9) is
// TooLarge. A path below a regular file is reported as Missing, the same as an absent one.
TEST(OvBoundedFile, ReadsARegularFileWithinItsLimitAndNothingElse) {
    Watchdog watchdog(20s, "reading files that are no regular files");
    TempDir dir;
    dir.Write("ten", "0123456789");
    dir.MakeFifo("fifo");
    mkdir(dir.File("folder").c_str(), 0755);
    struct Case {
        std::string path;
        std::size_t limit;
        Status status;
        const char* content;
    };
    const Case cases[] = {
        {dir.File("ten"), 10, Status::Ok, "0123456789"}, {dir.File("ten"), 9, Status::TooLarge, ""},
        {dir.File("missing"), 10, Status::Missing, ""},  {dir.File("ten/below"), 10, Status::Missing, ""},
        {dir.File("fifo"), 10, Status::NotRegular, ""},  {dir.File("folder"), 10, Status::NotRegular, ""},
        {"/dev/zero", 10, Status::NotRegular, ""},       {"/dev/null", 10, Status::NotRegular, ""},
    };
    for (const Case& c : cases) {
        // The output starts with text, so each case shows that Read overwrites it: every refused
        // path leaves it empty rather than "left over".
        std::string content = "left over";
        EXPECT_EQ(OvBoundedFile::Read(c.path, c.limit, content), c.status) << c.path;
        EXPECT_EQ(content, c.content) << c.path;
    }
}

TEST(OvBoundedFile, ARefusedFileIsNamedAMissingOneIsNot) {
    Watchdog watchdog(20s, "refusing a FIFO");
    TempDir dir;
    dir.MakeFifo("fifo");
    // The file is 2 MB plus one byte, which is one byte past the limit passed to ReadOrRaise
    // below.
    dir.MakeHollowFile("large", 2 * 1024 * 1024 + 1);
    const std::pair<std::string, std::string> refused[] = {
        {"fifo", " It is not a regular file."},
        {"large", " It is larger than 2 MB."},
    };
    for (const auto& [name, reason] : refused) {
        std::string content;
        try {
            OvBoundedFile::ReadOrRaise(dir.File(name), 2 * 1024 * 1024, content);
            ADD_FAILURE() << name;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvFileNotRead);
            EXPECT_EQ(e.Text(), "Fail to read data from file(" + dir.File(name) + ")!" + reason);
        }
    }
    std::string content;
    // A missing file is not an error here: ReadOrRaise returns false and throws nothing.
    EXPECT_FALSE(OvBoundedFile::ReadOrRaise(dir.File("missing"), 10, content));
}

// Every reader of the station's files refuses what it cannot read whole,
// at once and naming the file, and keeps what it had.
TEST(OvBoundedFile, IniAndMessageFilesAreRefusedWhenNoRegularFileOrTooLarge) {
    Watchdog watchdog(20s, "refusing INI and message files");
    TempDir dir;
    dir.MakeFifo("fifo");
    dir.MakeHollowFile("large.cfg", OvIni::DefaultMaxBytes + 1);
    dir.MakeHollowFile("large.err", OvMessageTables::MaxFileBytes + 1);
    // This is taken before the loads so that the last check can show a refused message file left
    // the built-in text of entry 0 in place.
    const std::string builtIn = OvMessageTables::OwnText(0);
    const std::pair<std::string, std::function<void(const std::string&)>> readers[] = {
        {"fifo", [](const std::string& path) { OvIni(path).ReadString("S", "k", ""); }},
        {"large.cfg", [](const std::string& path) { OvIni(path).ReadString("S", "k", ""); }},
        {"fifo", [](const std::string& path) { OvMessageTables::LoadFile(OvMessageTable::Library, path); }},
        {"large.err", [](const std::string& path) { OvMessageTables::LoadFile(OvMessageTable::Library, path); }},
    };
    for (const auto& [name, read] : readers) {
        try {
            read(dir.File(name));
            ADD_FAILURE() << name;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvFileNotRead) << name;
            EXPECT_NE(e.Text().find("file(" + dir.File(name) + ")"), std::string::npos) << e.Text();
        }
    }
    EXPECT_EQ(OvMessageTables::OwnText(0), builtIn);
}

}  // namespace

/*
 * Tests the boots file kept by OvBootCounter: text lines each holding an engine id and its boots
 * count. Read returns a status and zeroes the count when the file or entry is missing. Save
 * replaces one engine's line and keeps the others. Advance reads, adds one and saves, stopping at
 * 2147483647. Files that are not regular or are too large make Advance throw. Processes advancing
 * one file at once must each get a distinct value.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ovbootcounter.h"
#include "ovexception.h"
#include "tempdir.h"
#include "watchdog.h"

namespace {

using Status = OvBootCounter::Status;

// The entry is found by its engine id among other lines, and the 99 seeded into boots is
// overwritten.
TEST(OvBootCounter, ReadsTheEntryOfItsEngineAmongOthers) {
    TempDir dir;
    dir.Write("b", "OtherEngine 7\nOvSNMP_PP_Application 41\n");
    uint32_t boots = 99;
    EXPECT_EQ(OvBootCounter::Read(dir.File("b"), "OvSNMP_PP_Application", boots), Status::Ok);
    EXPECT_EQ(boots, 41u);
}

// Both statuses reset boots to zero, although it was 5 on the way in.
TEST(OvBootCounter, MissingFileOrEntryReadsZero) {
    TempDir dir;
    dir.Write("b", "OtherEngine 7\n");
    uint32_t boots = 5;
    EXPECT_EQ(OvBootCounter::Read(dir.File("none"), "E", boots), Status::NoFile);
    EXPECT_EQ(boots, 0u);
    boots = 5;
    EXPECT_EQ(OvBootCounter::Read(dir.File("b"), "E", boots), Status::NoEntry);
    EXPECT_EQ(boots, 0u);
}

// Refused: a missing count, a non-number, extra fields, a sign, a value beyond 32 bits, and a line
// of non-printing bytes.
TEST(OvBootCounter, MalformedContentIsRefused) {
    const char* malformed[] = {"E\n", "E x\n", "E 1 2\n", "E -3\n", "E 99999999999\n", "\x01\x02\x03"};
    for (const char* content : malformed) {
        TempDir dir;
        dir.Write("b", content);
        uint32_t boots = 0;
        EXPECT_EQ(OvBootCounter::Read(dir.File("b"), "E", boots), Status::Malformed) << content;
    }
}

// The replaced line keeps its place between A and B. A file that does not exist is created with
// the single entry.
TEST(OvBootCounter, SaveKeepsOtherEnginesAndReplacesItsOwn) {
    TempDir dir;
    dir.Write("b", "A 1\nE 3\nB 2\n");
    EXPECT_EQ(OvBootCounter::Save(dir.File("b"), "E", 4), Status::Ok);
    EXPECT_EQ(dir.Read("b"), "A 1\nE 4\nB 2\n");
    EXPECT_EQ(OvBootCounter::Save(dir.File("new"), "E", 1), Status::Ok);
    EXPECT_EQ(dir.Read("new"), "E 1\n");
}

// A 33-character id gives EngineIdTooLong rather than NoFile, so the id is checked before the
// file's absence is reported.
TEST(OvBootCounter, OverlongEngineIdAndUnwritableFileFail) {
    TempDir dir;
    uint32_t boots = 0;
    const std::string longId(33, 'e');
    EXPECT_EQ(OvBootCounter::Read(dir.File("b"), longId, boots), Status::EngineIdTooLong);
    EXPECT_EQ(OvBootCounter::Save(dir.File("b"), longId, 1), Status::EngineIdTooLong);
    EXPECT_EQ(OvBootCounter::Save(dir.File("no/such/dir/b"), "E", 1), Status::WriteFailed);
}

// Without a file Advance starts from zero and stores 1, and from E 6 it stores 7. A Malformed
// result leaves the file's text as it was.
TEST(OvBootCounter, AdvanceCountsFromNothingAndKeepsOtherEngines) {
    TempDir dir;
    uint32_t boots = 0;
    EXPECT_EQ(OvBootCounter::Advance(dir.File("b"), "E", boots), Status::Ok);
    EXPECT_EQ(boots, 1u);
    dir.Write("b", "A 9\nE 6\n");
    EXPECT_EQ(OvBootCounter::Advance(dir.File("b"), "E", boots), Status::Ok);
    EXPECT_EQ(boots, 7u);
    EXPECT_EQ(dir.Read("b"), "A 9\nE 7\n");
    dir.Write("b", "E x\n");
    EXPECT_EQ(OvBootCounter::Advance(dir.File("b"), "E", boots), Status::Malformed);
    EXPECT_EQ(dir.Read("b"), "E x\n") << "a file it cannot read is left alone";
}

// Every stored value from 2147483646 up advances to 2147483647, and that capped value is what gets
// written. A stored 4294967295 is therefore read as valid, then capped rather than wrapped.
TEST(OvBootCounter, AdvanceStopsAtTheLargestBootsValue) {
    struct Case {
        const char* stored;
        uint32_t expected;
    };
    const Case cases[] = {
        {"E 2147483646\n", 2147483647u},
        {"E 2147483647\n", 2147483647u},
        {"E 2147483648\n", 2147483647u},
        {"E 4294967295\n", 2147483647u},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("b", c.stored);
        uint32_t boots = 0;
        EXPECT_EQ(OvBootCounter::Advance(dir.File("b"), "E", boots), Status::Ok) << c.stored;
        EXPECT_EQ(boots, c.expected) << c.stored;
        EXPECT_EQ(dir.Read("b"), "E " + std::to_string(c.expected) + "\n") << c.stored;
    }
}

// A boots file that could never be read whole is named, and left alone:
// no boots value is made up in its place.
TEST(OvBootCounter, AFileThatIsNoRegularFileOrTooLargeIsRefusedByName) {
    // Opening a FIFO that has no writer can block, which is why the test runs under a 20-second
    // watchdog.
    Watchdog watchdog(std::chrono::seconds(20), "refusing a FIFO as boots file");
    TempDir dir;
    dir.MakeFifo("fifo");
    dir.MakeHollowFile("large", OvBootCounter::MaxFileBytes + 1);
    for (const char* name : {"fifo", "large"}) {
        uint32_t boots = 7;
        try {
            OvBootCounter::Advance(dir.File(name), "E", boots);
            ADD_FAILURE() << name;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvFileNotRead);
            EXPECT_NE(e.Text().find("file(" + dir.File(name) + ")"), std::string::npos) << e.Text();
        }
        // Even when Advance throws, boots drops from 7 to 0. The stat check below shows the FIFO
        // is still a FIFO and was not replaced.
        EXPECT_EQ(boots, 0u) << name;
    }
    struct stat st {};
    ASSERT_EQ(stat(dir.File("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // A FIFO left where the temporary file goes is not written through.
    dir.MakeFifo("b.tmp" + std::to_string(getpid()));
    uint32_t boots = 0;
    EXPECT_EQ(OvBootCounter::Advance(dir.File("b"), "E", boots), Status::Ok);
    EXPECT_EQ(dir.Read("b"), "E 1\n");
}

// Ten processes advance five times each from a stored 8, so the 50 collected values must be
// exactly 9 through 58. The file must end at 58 with the other engine's line untouched.
TEST(OvBootCounter, ConcurrentStartsEachGetABootsValueOfTheirOwn) {
    constexpr int kProcesses = 10;
    constexpr int kStartsEach = 5;
    TempDir dir;
    dir.Write("b", "Other 3\nE 8\n");
    const std::string path = dir.File("b");
    // The children wait on a pipe so that they all start at once.
    int gate[2], results[2];
    ASSERT_EQ(pipe(gate), 0);
    ASSERT_EQ(pipe(results), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child closes its copy of the gate's write end, otherwise its read could never
            // see end of file. The read blocks until the parent closes its end, and a failed read
            // exits with 2.
            close(gate[1]);
            char go;
            if (read(gate[0], &go, 1) < 0) _exit(2);
            for (int i = 0; i < kStartsEach; ++i) {
                uint32_t boots = 0;
                if (OvBootCounter::Advance(path, "E", boots) != Status::Ok) _exit(1);
                // Each value goes into the pipe as four raw bytes. POSIX makes pipe writes this
                // small atomic, so values from different children do not interleave.
                if (write(results[1], &boots, sizeof boots) != sizeof boots) _exit(3);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    // The parent drops its copy of the results write end, so the read loop below ends once every
    // child has exited.
    close(results[1]);
    close(gate[1]);  // opens the gate: every read returns
    std::vector<uint32_t> values;
    uint32_t value = 0;
    while (read(results[0], &value, sizeof value) == sizeof value) values.push_back(value);
    close(results[0]);
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::sort(values.begin(), values.end());
    std::vector<uint32_t> expected;
    // Expected values start one past the stored 8.
    for (uint32_t v = 9; v < 9 + kProcesses * kStartsEach; ++v) expected.push_back(v);
    EXPECT_EQ(values, expected) << "no value lost, none given twice";
    EXPECT_EQ(dir.Read("b"), "Other 3\nE " + std::to_string(8 + kProcesses * kStartsEach) + "\n");
}

}  // namespace

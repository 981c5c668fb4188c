/*
 * Tests that a snapshot document comes back unchanged after a save and a load. It also checks that
 * a page which failed to read keeps only its error. Texts that are not snapshots, and files that
 * cannot be read or written, must raise OvException with OvSnapshotFileError. Sample builds one
 * page of each shape: an editor page with one scalar, a table page with two rows, and a failed
 * table page. ExpectEqual compares two documents field by field.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "ovexception.h"
#include "ovvendor.h"
#include "snapshotdocument.h"
#include "tempdir.h"

namespace {

SnapshotDocument Sample() {
    SnapshotDocument document;
    document.Agent = "10.90.90.90";
    document.Menu = "VLAN";
    document.Taken = "2008-12-12T10:00:00";
    // Display texts are bytes: every one of them must come back.
    document.Pages.push_back({{"VLAN", "VLAN Multiply Management"},
                              false,
                              "",
                              {{"VLAN List", VENDOR_ARC ".11.63.11.2.23.2.1.0", std::string("caf\xe9\x01\"", 6)}},
                              {},
                              {}});
    // Fields in the order ExpectEqual checks them: path, table flag, error, scalars, columns,
    // rows. Each row is an index and its cells.
    document.Pages.push_back({{"VLAN", "QinQ", "QinQ Port Table"},
                              true,
                              "",
                              {},
                              {"Port", "Role"},
                              {{"1", {"1", "uni"}}, {"2", {"2", "nni"}}}});
    // The failed page, with a table flag and an error text but no values. The error test below
    // reads it back as Pages[2].
    document.Pages.push_back({{"VLAN", "Broken"}, true, "(SNMP) No response!", {}, {}, {}});
    return document;
}

// ASSERT_EQ on each size returns from the helper before a loop can index past the shorter vector
// of the pair.
void ExpectEqual(const SnapshotDocument& a, const SnapshotDocument& b) {
    EXPECT_EQ(a.Agent, b.Agent);
    EXPECT_EQ(a.Menu, b.Menu);
    EXPECT_EQ(a.Taken, b.Taken);
    ASSERT_EQ(a.Pages.size(), b.Pages.size());
    for (std::size_t p = 0; p < a.Pages.size(); ++p) {
        const SnapshotPageValues& x = a.Pages[p];
        const SnapshotPageValues& y = b.Pages[p];
        EXPECT_EQ(x.Path, y.Path);
        EXPECT_EQ(x.Table, y.Table);
        EXPECT_EQ(x.Error, y.Error);
        ASSERT_EQ(x.Scalars.size(), y.Scalars.size());
        for (std::size_t s = 0; s < x.Scalars.size(); ++s) {
            EXPECT_EQ(x.Scalars[s].Caption, y.Scalars[s].Caption);
            EXPECT_EQ(x.Scalars[s].Oid, y.Scalars[s].Oid);
            EXPECT_EQ(x.Scalars[s].Value, y.Scalars[s].Value);
        }
        EXPECT_EQ(x.Columns, y.Columns);
        ASSERT_EQ(x.Rows.size(), y.Rows.size());
        for (std::size_t r = 0; r < x.Rows.size(); ++r) {
            EXPECT_EQ(x.Rows[r].Index, y.Rows[r].Index);
            EXPECT_EQ(x.Rows[r].Cells, y.Rows[r].Cells);
        }
    }
}

// Sample is called twice, so the loaded copy is compared with a fresh document that never went
// through a file.
TEST(SnapshotDocument, ComesBackFromItsJsonUnchangedThroughAFile) {
    TempDir dir;
    Sample().Save(dir.File("s.json"));
    ExpectEqual(SnapshotDocument::Load(dir.File("s.json")), Sample());
}

// The match on the JSON text expects the key "error" with one space after the colon. Reading the
// text back must give the failed page no columns.
TEST(SnapshotDocument, AFailedPageKeepsOnlyItsError) {
    const std::string json = Sample().ToJson().toStdString();
    EXPECT_NE(json.find("\"error\": \"(SNMP) No response!\""), std::string::npos) << json;
    EXPECT_EQ(SnapshotDocument::FromJson(Sample().ToJson()).Pages[2].Columns.size(), 0u);
}

struct NoSnapshot {
    const char* name;
    const char* json;
};

// Cases print as their names, so that their tests are named alike in every build.
void PrintTo(const NoSnapshot& c, std::ostream* os) { *os << c.name; }

class SnapshotDocumentRefuses : public ::testing::TestWithParam<NoSnapshot> {};

// Every refusal must be an OvException with OvSnapshotFileError whose text starts with "not a
// snapshot: ". rfind from position 0 tests that prefix, and returning normally reaches FAIL.
TEST_P(SnapshotDocumentRefuses, ATextThatIsNoSnapshot) {
    try {
        SnapshotDocument::FromJson(GetParam().json);
        FAIL() << "taken as a snapshot";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), OvSnapshotFileError);
        EXPECT_EQ(e.Text().rfind("not a snapshot: ", 0), 0u) << e.Text();
    }
}

// The cases are text that is not JSON, JSON that is not an object, another program name, a format
// number other than 1, and a page lacking its menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotDocumentRefuses,
    ::testing::Values(NoSnapshot{"NotJson", "{ pages: "}, NoSnapshot{"AnArray", "[]"},
                      NoSnapshot{"AnotherProgram", R"({"program": "other", "format": 1, "pages": []})"},
                      NoSnapshot{"AnotherFormat", R"({"program": "tq2400g-snapshot", "format": 2, "pages": []})"},
                      NoSnapshot{"PageWithoutMenu",
                                 R"({"program": "tq2400g-snapshot", "format": 1, "pages": [{"form": "table"}]})"}),
    [](const ::testing::TestParamInfo<NoSnapshot>& info) { return std::string(info.param.name); });

// Both failures must name the file: a missing file on Load, and on Save a path whose directories
// do not exist.
TEST(SnapshotDocument, AFileThatCannotBeReadOrWrittenIsNamed) {
    TempDir dir;
    try {
        SnapshotDocument::Load(dir.File("missing.json"));
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), OvSnapshotFileError);
        EXPECT_NE(e.Text().find("missing.json"), std::string::npos);
    }
    try {
        Sample().Save(dir.File("no/such/dir/s.json"));
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), OvSnapshotFileError);
        EXPECT_NE(e.Text().find("s.json"), std::string::npos);
    }
}

}  // namespace

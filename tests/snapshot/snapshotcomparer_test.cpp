/*
 * Checks the snapshot comparer against a table of document pairs. Each case gives two lists of
 * page JSON, and Document wraps each list into a full snapshot text and parses it. The test then
 * expects Compare to return exactly the listed lines: a slash-joined page path followed by
 * indented lines, one per difference. An empty list means nothing differs. The cases fix the
 * matching rules: page order does not matter, scalars pair by OID, rows pair by index, repeated
 * column captions are told apart by a number, and page errors are compared as text.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "snapshotcomparer.h"
#include "snapshotdocument.h"

namespace {

// A snapshot document around the JSON text of its pages.
SnapshotDocument Document(const std::string& pages) {
    // Every case gets the same header fields, so each one parses. The pages text is spliced into a
    // JSON array, which is why cases join page constants with ",".
    return SnapshotDocument::FromJson(QByteArray::fromStdString(
        R"({"program": "tq2400g-snapshot", "format": 1, "agent": "10.90.90.90", "pages": [)" + pages + "]}"));
}

// An editor page with two scalars, used as the baseline for the scalar cases.
const std::string kStp = R"({"menu": ["Bridge", "STP"], "form": "editor", "scalars": [
    {"caption": "State", "oid": "1.2.1.0", "value": "enabled"},
    {"caption": "Priority", "oid": "1.2.2.0", "value": "32768"}]})";
// A table page whose first cell repeats the row index. Rows 1 and 2 are the baseline for the row
// cases.
const std::string kHosts = R"({"menu": ["Basic", "Hosts"], "form": "table",
    "columns": ["Index", "Address", "Status"], "rows": [
    {"index": "1", "cells": ["1", "10.0.0.1", "active"]},
    {"index": "2", "cells": ["2", "10.0.0.2", "active"]}]})";

// The lines Compare must return, in order. EXPECT_EQ on vectors makes both their count and their
// order matter.
struct ComparisonCase {
    const char* name;
    std::string first;
    std::string second;
    std::vector<std::string> expected;
};

// Cases print as their names, so that their tests are named alike in every build.
void PrintTo(const ComparisonCase& c, std::ostream* os) { *os << c.name; }

class SnapshotComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(SnapshotComparison, ListsWhatDiffersPageByPage) {
    const ComparisonCase& c = GetParam();
    // The result is compared as a whole vector, so an extra, missing or reordered line fails the
    // case.
    EXPECT_EQ(SnapshotComparer::Compare(Document(c.first), Document(c.second)), c.expected);
}

// Worked example, RowsAddedRemovedAndChanged: row 1 is only in the first document, so it is listed
// as removed with every caption and cell. Row 2 is in both, so each changed cell gets its own
// line. Row 3 is only in the second document and is listed as added. A missing scalar prints as
// (none), and values are quoted with quotes and control bytes escaped. The last lambda names each
// test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotComparison,
    ::testing::Values(
        ComparisonCase{"Equal", kStp + "," + kHosts, kStp + "," + kHosts, {}},
        ComparisonCase{"PagesInAnotherOrderAreTheSame", kStp + "," + kHosts, kHosts + "," + kStp, {}},
        ComparisonCase{"ScalarChanged",
                       kStp,
                       R"({"menu": ["Bridge", "STP"], "form": "editor", "scalars": [
                           {"caption": "State", "oid": "1.2.1.0", "value": "disabled"},
                           {"caption": "Priority", "oid": "1.2.2.0", "value": "32768"}]})",
                       {"Bridge/STP", R"(  State: "enabled" -> "disabled")"}},
        // Scalars are matched by OID, not by place or caption.
        ComparisonCase{"ScalarsMatchedByOid",
                       kStp,
                       R"({"menu": ["Bridge", "STP"], "form": "editor", "scalars": [
                           {"caption": "Priority", "oid": "1.2.2.0", "value": "32768"},
                           {"caption": "Mode", "oid": "1.2.3.0", "value": "rstp"}]})",
                       {"Bridge/STP", R"(  State: "enabled" -> (none))", R"(  Mode: (none) -> "rstp")"}},
        ComparisonCase{
            "RowsAddedRemovedAndChanged",
            kHosts,
            R"({"menu": ["Basic", "Hosts"], "form": "table",
                           "columns": ["Index", "Address", "Status"], "rows": [
                           {"index": "2", "cells": ["2", "10.0.0.9", "notInService"]},
                           {"index": "3", "cells": ["3", "10.0.0.3", "active"]}]})",
            {"Basic/Hosts", R"(  row 1 removed: Index="1", Address="10.0.0.1", Status="active")",
             R"(  row 2: Address: "10.0.0.2" -> "10.0.0.9")", R"(  row 2: Status: "active" -> "notInService")",
             R"(  row 3 added: Index="3", Address="10.0.0.3", Status="active")"}},
        ComparisonCase{"RowsMatchedByIndexNotPlace",
                       kHosts,
                       R"({"menu": ["Basic", "Hosts"], "form": "table",
                           "columns": ["Index", "Address", "Status"], "rows": [
                           {"index": "2", "cells": ["2", "10.0.0.2", "active"]},
                           {"index": "1", "cells": ["1", "10.0.0.1", "active"]}]})",
                       {}},
        // Two columns of one caption stay apart.
        ComparisonCase{"RepeatedColumnCaptions",
                       R"({"menu": ["IF", "IfX"], "form": "table", "columns": ["Index", "Packets", "Packets"],
                           "rows": [{"index": "1", "cells": ["1", "10", "10"]}]})",
                       R"({"menu": ["IF", "IfX"], "form": "table", "columns": ["Index", "Packets", "Packets"],
                           "rows": [{"index": "1", "cells": ["1", "10", "4294967306"]}]})",
                       {"IF/IfX", R"(  row 1: Packets (2): "10" -> "4294967306")"}},
        ComparisonCase{"PageOnlyInOne", kStp, kStp + "," + kHosts, {"Basic/Hosts", "  only in the second snapshot"}},
        ComparisonCase{"PageFailedInTheSecond",
                       kStp,
                       R"({"menu": ["Bridge", "STP"], "form": "editor", "error": "(SNMP) No response!"})",
                       {"Bridge/STP", "  not read in the second snapshot: (SNMP) No response!"}},
        ComparisonCase{"PageFailedAlikeInBoth",
                       R"({"menu": ["Bridge", "STP"], "form": "editor", "error": "(SNMP) No response!"})",
                       R"({"menu": ["Bridge", "STP"], "form": "editor", "error": "(SNMP) No response!"})",
                       {}},
        ComparisonCase{"PageFailedDifferently",
                       R"({"menu": ["Bridge", "STP"], "form": "editor", "error": "(SNMP) No response!"})",
                       R"({"menu": ["Bridge", "STP"], "form": "editor", "error": "(SNMP) General error"})",
                       {"Bridge/STP", "  not read in the first snapshot: (SNMP) No response!",
                        "  not read in the second snapshot: (SNMP) General error"}},
        ComparisonCase{"ValuesQuotedWithControlCharactersShown",
                       R"({"menu": ["M", "P"], "form": "editor", "scalars": [
                           {"caption": "Name", "oid": "1.0", "value": "a\"b"}]})",
                       R"({"menu": ["M", "P"], "form": "editor", "scalars": [
                           {"caption": "Name", "oid": "1.0", "value": "a\u0001\\"}]})",
                       {"M/P", R"(  Name: "a\"b" -> "a\x01\\")"}}),
    [](const ::testing::TestParamInfo<ComparisonCase>& info) { return std::string(info.param.name); });

}  // namespace

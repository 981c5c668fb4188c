#pragma once

#include <QByteArray>

#include <string>
#include <vector>

// One scalar of a page as the page shows it.
struct SnapshotScalar {
    std::string Caption;
    std::string Oid;  // the instance read, e.g. "1.3.6.1.2.1.1.5.0"
    std::string Value;
};

// One row of a table page: its instance (the index columns' sub-identifiers)
// and its cells, one per column of the page.
struct SnapshotRow {
    std::string Index;
    std::vector<std::string> Cells;
};

// What one page showed, or why it could not be read.
struct SnapshotPageValues {
    std::vector<std::string> Path;
    bool Table = false;
    std::string Error;  // empty when the page was read
    std::vector<SnapshotScalar> Scalars;
    std::vector<std::string> Columns;
    std::vector<SnapshotRow> Rows;
};

// A snapshot of a switch: the values of its pages, kept as a JSON document.
// Texts are bytes; they travel in the JSON as Latin-1 characters, so that
// every byte comes back unchanged.
class SnapshotDocument {
public:
    static constexpr int FormatVersion = 1;

    std::string Agent;
    std::string Menu;
    std::string Taken;  // local date and time, ISO 8601
    std::vector<SnapshotPageValues> Pages;

    QByteArray ToJson() const;
    // Raises OvException (OvSnapshotFileError) for a text that is no snapshot.
    static SnapshotDocument FromJson(const QByteArray& json);
    // Raise OvException (OvSnapshotFileError) naming the file.
    static SnapshotDocument Load(const std::string& path);
    void Save(const std::string& path) const;
};

/*
 * Compares two snapshot documents on three nested levels, each paired by key through MatchByKey:
 * pages by their joined menu path, then within a page the scalars by OID or the rows by index, and
 * within a pair of rows the cells by column caption. UniqueKeys numbers repeated keys so that each
 * repeat still finds a partner. PageComparison gathers the indented lines of one page, and Compare
 * puts the page's path above them only when there are any.
 */
#include "snapshotcomparer.h"

#include <cstdio>
#include <map>
#include <utility>

#include "snapshotpageselection.h"

namespace {

const char* const kIndent = "  ";
const char* const kNone = "(none)";

// Keys that stay unique when a name repeats: the second "Broadcast Packets
// Received" column is "Broadcast Packets Received (2)".
std::vector<std::string> UniqueKeys(const std::vector<std::string>& names) {
    // The first occurrence keeps the bare name, so a list without repeats is keyed by the names
    // themselves; the nth repeat in one snapshot pairs with the nth in the other.
    std::map<std::string, int> seen;
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        const int occurrence = ++seen[name];
        keys.push_back(occurrence == 1 ? name : name + " (" + std::to_string(occurrence) + ")");
    }
    return keys;
}

// Walks two keyed lists: each key of the first in its order (with the
// second's position, or -1), then the keys only the second has.
template <typename Visit>
void MatchByKey(const std::vector<std::string>& first, const std::vector<std::string>& second, Visit visit) {
    // Example: first {a, b}, second {b, c} visits (0, -1), (1, 0), then (-1, 1). The keys must be
    // distinct, which UniqueKeys ensures, since emplace keeps only a key's first position.
    std::map<std::string, int> inSecond;
    for (int i = 0; i < static_cast<int>(second.size()); ++i) inSecond.emplace(second[i], i);
    std::map<std::string, int> inFirst;
    for (int i = 0; i < static_cast<int>(first.size()); ++i) {
        inFirst.emplace(first[i], i);
        const auto found = inSecond.find(first[i]);
        visit(i, found == inSecond.end() ? -1 : found->second);
    }
    for (int i = 0; i < static_cast<int>(second.size()); ++i)
        if (!inFirst.count(second[i])) visit(-1, i);
}

// Control bytes below 0x20 and DEL appear as \xNN, e.g. a tab as \x09, so differences in invisible
// bytes show; bytes from 0x80 up pass unchanged.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for the four characters of \xNN and the terminating null.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// A missing side prints as an unquoted (none), distinct from an empty value, which prints as two
// quotes.
std::string Change(const std::string& what, const std::string* before, const std::string* after) {
    return what + ": " + (before ? Quoted(*before) : kNone) + " -> " + (after ? Quoted(*after) : kNone);
}

class PageComparison {
public:
    PageComparison(const SnapshotPageValues* first, const SnapshotPageValues* second)
        : first_(first), second_(second) {}

    std::vector<std::string> Differences() {
        if (!first_ || !second_) {
            Add(first_ ? "only in the first snapshot" : "only in the second snapshot");
            return lines_;
        }
        // When either side failed, only the errors are compared and no values are listed.
        if (!first_->Error.empty() || !second_->Error.empty()) {
            CompareErrors();
            return lines_;
        }
        CompareScalars();
        CompareRows();
        return lines_;
    }

private:
    void Add(const std::string& line) { lines_.push_back(kIndent + line); }

    void CompareErrors() {
        // Equal errors add nothing; a page that failed on one side only gives one line.
        if (first_->Error == second_->Error) return;
        if (!first_->Error.empty()) Add("not read in the first snapshot: " + first_->Error);
        if (!second_->Error.empty()) Add("not read in the second snapshot: " + second_->Error);
    }

    static std::vector<std::string> ScalarKeys(const SnapshotPageValues& page) {
        std::vector<std::string> oids;
        for (const SnapshotScalar& scalar : page.Scalars) oids.push_back(scalar.Oid);
        return UniqueKeys(oids);
    }

    void CompareScalars() {
        const auto& a = first_->Scalars;
        const auto& b = second_->Scalars;
        // A scalar on one side only takes its caption from that side.
        MatchByKey(ScalarKeys(*first_), ScalarKeys(*second_), [&](int i, int j) {
            const SnapshotScalar* before = i >= 0 ? &a[i] : nullptr;
            const SnapshotScalar* after = j >= 0 ? &b[j] : nullptr;
            if (before && after && before->Value == after->Value) return;
            Add(Change((before ? before : after)->Caption, before ? &before->Value : nullptr,
                       after ? &after->Value : nullptr));
        });
    }

    static std::vector<std::string> RowKeys(const SnapshotPageValues& page) {
        std::vector<std::string> indexes;
        for (const SnapshotRow& row : page.Rows) indexes.push_back(row.Index);
        return UniqueKeys(indexes);
    }

    // Cells past the column list are labelled (none): columns {Port} with cells {"1", "up"} give
    // Port="1", (none)="up".
    static std::string RowCells(const std::vector<std::string>& columns, const SnapshotRow& row) {
        std::string cells;
        for (std::size_t c = 0; c < row.Cells.size(); ++c) {
            if (!cells.empty()) cells += ", ";
            cells += (c < columns.size() ? columns[c] : kNone) + "=" + Quoted(row.Cells[c]);
        }
        return cells;
    }

    void CompareRows() {
        const auto& a = first_->Rows;
        const auto& b = second_->Rows;
        MatchByKey(RowKeys(*first_), RowKeys(*second_), [&](int i, int j) {
            // A row on one side only is listed with all its cells, labelled by its own snapshot's
            // columns.
            if (j < 0) return Add("row " + a[i].Index + " removed: " + RowCells(first_->Columns, a[i]));
            if (i < 0) return Add("row " + b[j].Index + " added: " + RowCells(second_->Columns, b[j]));
            CompareCells(a[i], b[j]);
        });
    }

    void CompareCells(const SnapshotRow& before, const SnapshotRow& after) {
        // Cells are paired by unique column caption, so a column added or removed shows as (none)
        // on one side; a position past a row's cells also counts as missing.
        const std::vector<std::string> firstColumns = UniqueKeys(first_->Columns);
        const std::vector<std::string> secondColumns = UniqueKeys(second_->Columns);
        auto cell = [](const SnapshotRow& row, int column) {
            return column >= 0 && column < static_cast<int>(row.Cells.size()) ? &row.Cells[column] : nullptr;
        };
        MatchByKey(firstColumns, secondColumns, [&](int i, int j) {
            const std::string* was = cell(before, i);
            const std::string* now = cell(after, j);
            if (was && now && *was == *now) return;
            Add("row " + before.Index + ": " + Change(i >= 0 ? firstColumns[i] : secondColumns[j], was, now));
        });
    }

    const SnapshotPageValues* first_;
    const SnapshotPageValues* second_;
    std::vector<std::string> lines_;
};

std::vector<std::string> PageKeys(const SnapshotDocument& document) {
    std::vector<std::string> paths;
    for (const SnapshotPageValues& page : document.Pages) paths.push_back(SnapshotPageSelection::Joined(page.Path));
    return UniqueKeys(paths);
}

}  // namespace

std::vector<std::string> SnapshotComparer::Compare(const SnapshotDocument& first, const SnapshotDocument& second) {
    std::vector<std::string> lines;
    // A page without differences prints nothing, not even its path; the heading takes the first
    // snapshot's path when it has the page.
    MatchByKey(PageKeys(first), PageKeys(second), [&](int i, int j) {
        const SnapshotPageValues* a = i >= 0 ? &first.Pages[i] : nullptr;
        const SnapshotPageValues* b = j >= 0 ? &second.Pages[j] : nullptr;
        const std::vector<std::string> differences = PageComparison(a, b).Differences();
        if (differences.empty()) return;
        lines.push_back(SnapshotPageSelection::Joined((a ? a : b)->Path));
        lines.insert(lines.end(), differences.begin(), differences.end());
    });
    return lines;
}

/*
 * Turns line-based data files into MibStore objects and tables. ParseText joins
 * backslash-continued lines, Tokenize splits each line into values, and ParseLine dispatches on
 * the first one. Table lines share member state across calls: BeginTable sets table_ and inTable_,
 * column lines grow table_ and columnOrder_, row lines add expanded indexes to the stored table,
 * and end clears inTable_. Any error is rethrown as a runtime_error that starts with "source:line:
 * ".
 */
#include "datafileparser.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "ovboundedfile.h"

namespace {

bool ParseAccess(const std::string& word) {
    if (word == "rw" || word == "read-write") return true;
    if (word == "ro" || word == "read-only") return false;
    throw std::invalid_argument("access must be ro or rw, not " + word);
}

void RequireKind(const std::string& kind) {
    if (!SimValue::IsKind(kind)) throw std::invalid_argument("unknown type " + kind);
}

// Only plain digits pass, so "-1", "+3" and "" throw here; stoul can still throw out_of_range for
// a digit string too large for unsigned long.
size_t ParseCount(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument("expected a number, not " + text);
    return std::stoul(text);
}

std::string ReadFile(const std::string& path) {
    std::string content;
    if (const auto status = OvBoundedFile::Read(path, DataFileParser::MaxFileBytes, content);
        status != OvBoundedFile::Status::Ok)
        throw std::runtime_error(OvBoundedFile::RefusalText(path, status, DataFileParser::MaxFileBytes));
    return content;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// From the opening quote at i to the closing one, escapes resolved.
std::string QuotedText(const std::string& line, size_t& i) {
    std::string token;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
        // A backslash takes the next character literally, so \" stays in the token; a backslash as
        // the last character is kept and the quote is then unclosed.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        token += line[i];
    }
    if (i >= line.size()) throw std::invalid_argument("unclosed quote");
    ++i;
    return token;
}

// An expression is one value, blanks and all.
std::string Expression(const std::string& line, size_t& i) {
    std::string token;
    int depth = 0;
    do {
        // The caller starts at "(", so depth is 1 after the first character, and reading stops
        // once it returns to 0, even across blanks.
        depth += line[i] == '(' ? 1 : line[i] == ')' ? -1 : 0;
        token += line[i++];
    } while (i < line.size() && depth > 0);
    if (depth > 0) throw std::invalid_argument("unclosed parenthesis");
    return token;
}

// Plain words and expressions joined by "@" (a moving counter's start and
// rate, "(1000 * $1)@(3 * $1 + 5)") are one value.
std::string JoinedValue(const std::string& line, size_t& i) {
    std::string token;
    for (;;) {
        // An expression is copied whole, but "(a)b" gives two tokens, "(a)" and "b", since only
        // "@" continues after it; "(1000 * $1)@(3 * $1 + 5)" stays one token.
        if (i < line.size() && line[i] == '(')
            token += Expression(line, i);
        else
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '@') token += line[i++];
        if (i >= line.size() || line[i] != '@') return token;
        token += line[i++];
    }
}

}  // namespace

// Directory entries are sorted by path, so the load order does not depend on the iteration order
// of the directory.
void DataFileParser::Load(const std::string& path) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(path)) {
        ParseText(ReadFile(path), path);
        return;
    }
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(path))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) ParseText(ReadFile(file), file);
}

void DataFileParser::ParseText(const std::string& text, const std::string& source) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    try {
        while (std::getline(lines, line)) {
            ++number;
            // A line ending in a backslash goes on in the next one.
            std::string more;
            // A backslash on the last line, with nothing to join, stays in the text, and the error
            // line number counts every joined line.
            while (!line.empty() && line.back() == '\\' && std::getline(lines, more)) {
                ++number;
                line.pop_back();
                line += more;
            }
            const auto tokens = Tokenize(line);
            if (!tokens.empty()) ParseLine(tokens);
        }
        if (inTable_) throw std::invalid_argument("table without end");
    } catch (const std::exception& e) {
        // Clears inTable_ so that the next text given to this parser does not start inside the
        // failed table.
        inTable_ = false;
        throw std::runtime_error(source + ":" + std::to_string(number) + ": " + e.what());
    }
}

std::vector<std::string> DataFileParser::Tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        // "#" only starts a comment where a token would start; inside a word such as a#b it is
        // kept.
        if (line[i] == '#') break;
        tokens.push_back(line[i] == '"' ? QuotedText(line, i) : JoinedValue(line, i));
    }
    return tokens;
}

// Expands the first range and recurses on each result, so the ranges multiply: "[1-2].[1-3]" gives
// six OIDs. A range whose low end is above its high end gives none.
std::vector<Oid> DataFileParser::ExpandPattern(const std::string& pattern) {
    const size_t open = pattern.find('[');
    if (open == std::string::npos) return {OidText::Parse(pattern)};
    const size_t dash = pattern.find('-', open);
    const size_t close = pattern.find(']', open);
    if (dash == std::string::npos || close == std::string::npos || dash > close)
        throw std::invalid_argument("bad range in " + pattern);
    const size_t low = ParseCount(pattern.substr(open + 1, dash - open - 1));
    const size_t high = ParseCount(pattern.substr(dash + 1, close - dash - 1));
    std::vector<Oid> out;
    for (size_t n = low; n <= high; ++n) {
        const std::string one = pattern.substr(0, open) + std::to_string(n) + pattern.substr(close + 1);
        for (Oid& oid : ExpandPattern(one)) out.push_back(std::move(oid));
    }
    return out;
}

// Any first word that is not a keyword is taken as an OID, so a misspelled keyword fails as an
// object line.
void DataFileParser::ParseLine(const std::vector<std::string>& tokens) {
    const std::string& keyword = tokens[0];
    if (keyword == "table") return BeginTable(tokens);
    if (keyword == "column") return ParseColumn(tokens);
    if (keyword == "rows") return ParseRows(tokens);
    if (keyword == "row") return ParseRow(tokens);
    if (keyword == "end") return EndTable();
    ParseObject(tokens);
}

void DataFileParser::ParseObject(const std::vector<std::string>& tokens) {
    // The kind is checked in its own statement first, so an unknown kind is reported before any
    // OID or value error.
    if (tokens.size() != 4) throw std::invalid_argument("expected: OID KIND ACCESS VALUE");
    RequireKind(tokens[1]);
    store_.Put(OidText::Parse(tokens[0]), MibStore::MakeValue(tokens[1], tokens[3]), ParseAccess(tokens[2]));
}

void DataFileParser::BeginTable(const std::vector<std::string>& tokens) {
    if (inTable_) throw std::invalid_argument("table inside a table");
    // Options come in pairs after the entry OID, so the count is even: "table 1.3.6 index 2" has
    // four tokens.
    if (tokens.size() < 2 || tokens.size() % 2 != 0)
        throw std::invalid_argument("expected: table ENTRY-OID [index N] [rowstatus|staticstatus COLUMN]");
    table_ = MibTable{};
    table_.entry = OidText::Parse(tokens[1]);
    columnOrder_.clear();
    for (size_t i = 2; i < tokens.size(); i += 2) {
        if (tokens[i] == "index")
            table_.indexLength = ParseCount(tokens[i + 1]);
        else if (tokens[i] == "rowstatus" || tokens[i] == "staticstatus") {
            table_.rowStatusColumn = static_cast<uint32_t>(ParseCount(tokens[i + 1]));
            table_.statusKind = tokens[i] == "rowstatus" ? StatusKind::RowStatus : StatusKind::StaticStatus;
        } else {
            throw std::invalid_argument("unknown table option " + tokens[i]);
        }
    }
    inTable_ = true;
    store_.AddTable(table_);
}

void DataFileParser::ParseColumn(const std::vector<std::string>& tokens) {
    RequireTable("column");
    if (tokens.size() != 5) throw std::invalid_argument("expected: column COLUMN KIND ACCESS TEMPLATE");
    RequireKind(tokens[2]);
    const auto column = static_cast<uint32_t>(ParseCount(tokens[1]));
    // Declaring a column twice replaces its definition but appends it to columnOrder_ again, so
    // row lines then need a value for each declaration.
    table_.columns[column] = MibColumn{tokens[2], ParseAccess(tokens[3]), tokens[4]};
    columnOrder_.push_back(column);
    // Stored again after every column, so the copy that FindTable returns for rows matches table_.
    store_.AddTable(table_);
}

void DataFileParser::ParseRows(const std::vector<std::string>& tokens) {
    RequireTable("rows");
    for (size_t i = 1; i < tokens.size(); ++i)
        for (const Oid& index : ExpandPattern(tokens[i])) store_.AddRow(*store_.FindTable(table_.entry), index);
}

void DataFileParser::ParseRow(const std::vector<std::string>& tokens) {
    RequireTable("row");
    // An index pattern and then one value per declared column: with three columns, five tokens.
    if (tokens.size() != columnOrder_.size() + 2)
        throw std::invalid_argument("row needs an index and " + std::to_string(columnOrder_.size()) + " values");
    std::map<uint32_t, std::string> given;
    for (size_t i = 0; i < columnOrder_.size(); ++i)
        if (tokens[i + 2] != "-") given[columnOrder_[i]] = tokens[i + 2];
    for (const Oid& index : ExpandPattern(tokens[1])) store_.AddRow(*store_.FindTable(table_.entry), index, given);
}

void DataFileParser::EndTable() {
    RequireTable("end");
    // Checked only at end, since the status column may be declared after the table line; a status
    // column of 0 is not checked.
    if (table_.rowStatusColumn != 0 && !table_.columns.count(table_.rowStatusColumn))
        throw std::invalid_argument("the rowstatus column is not declared");
    inTable_ = false;
}

void DataFileParser::RequireTable(const std::string& keyword) const {
    if (!inTable_) throw std::invalid_argument(keyword + " outside a table");
}

/*
 * Writes each built-in message table to its message file, one entry per line in entry order, so
 * that a line's position stands for its code. Line breaks inside an entry are written as
 * backslash-n. An entry that would be blank or longer than kMaxLine after escaping raises
 * OvMessageFileUnwritable.
 */
#include "ovmessagefilewriter.h"

#include <filesystem>
#include <fstream>

#include "ovexception.h"

namespace {

// What LoadFile cuts a longer line at.
constexpr std::size_t kMaxLine = 1023;

// "a\nb" (three characters) becomes the four characters a, backslash, n, b, and the length limit
// applies to this escaped form.
std::string EscapedLineBreaks(const std::string& text) {
    std::string line;
    for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

std::string OvMessageFileWriter::FileText(OvMessageTable table) {
    std::string file;
    for (int entry = 0; entry < OvMessageTables::BuiltInCount(table); ++entry) {
        const std::string line = EscapedLineBreaks(OvMessageTables::BuiltInText(table, entry));
        // A blank line is skipped when the file is read and a long one split:
        // either would move every later entry to another code.
        if (IsBlank(line) || line.size() > kMaxLine)
            throw OvException(std::string("Entry ") + std::to_string(entry) + " of " +
                                  OvMessageTables::FileName(table) + " cannot stand on one line of a message file",
                              OvMessageFileUnwritable);
        file += line + "\n";
    }
    return file;
}

// An error from create_directories is not raised here; it shows up as the stream failing to open.
void OvMessageFileWriter::WriteAll(const std::string& directory) {
    for (int i = 0; i < OvMessageTableCount; ++i) {
        const auto table = static_cast<OvMessageTable>(i);
        const std::filesystem::path path = std::filesystem::path(directory) / OvMessageTables::FileName(table);
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << FileText(table);
        out.close();
        // The stream is tested after close, so a failed open, write or flush raises
        // OvMessageFileUnwritable naming the path.
        if (!out) throw OvException("Cannot write " + path.string(), OvMessageFileUnwritable);
    }
}

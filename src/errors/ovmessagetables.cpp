/*
 * Keeps seven process-wide message tables. Each starts as a copy of a built-in array of texts and
 * can be replaced from a message file. kTables ties each OvMessageTable value, by its number, to a
 * file name and a built-in array. Tables() holds the live copies that Text and Count read, made
 * from the built-in arrays on first use. LoadFile splits a file into lines, drops blank ones,
 * turns each written "\n" into a line break, fills the entries the file does not reach from the
 * built-in array, and then swaps the table in whole. OwnText and GeneralText turn negative codes
 * into entry numbers of the Library and Common tables.
 */
#include "ovmessagetables.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "ovboundedfile.h"

namespace {

// Entry n is the text of general code -n, read through GeneralText. For example, code -8 reads
// "Please enter a number between [MIN] and [MAX]!".
constexpr const char* kCommon[] = {
    "Ok!",
    "Bad logic operand!",
    "Bad format specifier of edit's constraint!",
    "Empty value is not allowed!",
    "Please enter a string whose length is less than [MAXLEN]!",
    "Please enter a string whose length is [LEN]!",
    "Please enter a hex string whose length is less than [MAXLEN]!",
    "Please enter a hex string whose length is [LEN]!",
    "Please enter a number between [MIN] and [MAX]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than "
    "[MAXCOUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to "
    "[COUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and "
    "[MAX]!",
    "Out of range at index of array or list!",
    "Destination buffer is undersize!",
    "The source to dncrypt is not encrypted!",
    "Fail to read data from file([FILENAME])!",
    "Fail to write data to file([FILENAME])!",
    "Fail to write value in ini file([FILENAME])!",
    "Fail to read option data from file([FILENAME])!",
};

// MapSnmpResult reads entry r - 1 for an SNMP result r from 1 to 18, so result 1 gives entry 0 and
// result 18 gives entry 17, the last of the 18 texts.
constexpr const char* kAgentStatus[] = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Read at entry -r - 1402 for results -1402 to -1418. Result -1402 gives entry 0, and result -1418
// gives entry 16, the last of the 17 texts.
constexpr const char* kMessageProcessing[] = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Read at entry r - 1401 for results 1401 to 1414. The 14 texts match those 14 results.
constexpr const char* kUserSecurity[] = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Read at entry -r - 1 for results -1 to -23. Result -23 gives entry 22, the last of the 23 texts.
constexpr const char* kSnmpLibrary[] = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Entry 0 is code 0, and entry n is code -500 - n through OwnText, so -501 to -531 reach entries 1
// to 31. Entry 28 is what MapSnmpResult returns for a result it has no range for.
constexpr const char* kLibrary[] = {
    "Ok",
    "(VoZIZO++) Fail to read SNMP variables from file([FILENAME])!",
    "(VoZIZO++) Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VoZIZO++) Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VoZIZO++) Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VoZIZO++) Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(VoZIZO++) Cannot create the global VoZIZO++ session!",
    "(VoZIZO++) Error when loading SNMP engine boots counter!",
    "(VoZIZO++) Error when saving SNMP engine boots counter!",
    "(VoZIZO++) Invalid IP Address or DNS name!",
    "(VoZIZO++) Can't send get-next command for a SNMP variable list with single value!",
    "(VoZIZO++) Bad SNMP syntax!",
    "(VoZIZO++) Null value in the expression!",
    "(VoZIZO++) Bad SNMP syntax in the expression!",
    "(VoZIZO++) Bad key count of SNMP variable list!",
    "(VoZIZO++) Bad item type of SNMP variable list!",
    "(VoZIZO++) Bad item type of associated SNMP variable list!",
    "(VoZIZO++) Bad syntax of the associated SNMP variable's (partial) data!",
    "(VoZIZO++) Bad value of the associated SNMP variable's (partial) data!",
    "(VoZIZO++) Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "(VoZIZO++) No reference option list for a SNMP variable's (partial) data associating with a optional visual "
    "control!",
    "(VoZIZO++) Bad type of the associated visual control!",
    "(VoZIZO++) Count of the associated visual controls is not enough!",
    "(VoZIZO++) No system start time for the time whose data source is the SNMP variable's (partial) data with syntax "
    "timeticks!",
    "(VoZIZO++) Count of the value items for the chart's history data is not enough!",
    "(VoZIZO++) Log database is not connected!",
    "(VoZIZO++) Log database field not found!",
    "(VoZIZO++) Bad syntax for the history chart of log!",
    "(VoZIZO++) Unknown error code!",
    "(VoZIZO++) OID not increasing, the table walk was stopped!",
    "(VoZIZO++) Too many rows, the table walk was stopped!",
    "(VoZIZO++) SNMPv3 pass phrase shorter than 8 characters!",
};

// Two entries only. This table is loaded, restored and counted like the other six.
constexpr const char* kLogFormats[] = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// The span covers every text of the built-in array; the arrays carry no end marker, so its size is
// the entry count.
struct TableInfo {
    const char* fileName;
    std::span<const char* const> builtIn;
};

// Indexed by static_cast<int> of an OvMessageTable, so the rows must stay in the enum's order.
// LoadAll also loads the files in this order.
constexpr std::array<TableInfo, OvMessageTableCount> kTables{{
    {"errmsg/common.err", kCommon},
    {"errmsg/snmp.err", kAgentStatus},
    {"errmsg/snmpv3.err", kMessageProcessing},
    {"errmsg/snmpusm.err", kUserSecurity},
    {"errmsg/snmpclass.err", kSnmpLibrary},
    {"errmsg/ovsnmp.err", kLibrary},
    {"errmsg/snmp.msg", kLogFormats},
}};

using Table = std::vector<std::string>;

// Returns a fresh vector of strings each call. It serves first use, RestoreBuiltIn, and the
// filling of short files in LoadFile.
Table BuiltInTable(OvMessageTable table) {
    const auto& texts = kTables[static_cast<int>(table)].builtIn;
    return Table(texts.begin(), texts.end());
}

// Built from the built-in arrays the first time any caller reaches it. LoadFile and RestoreBuiltIn
// then replace its elements in place.
std::array<Table, OvMessageTableCount>& Tables() {
    static std::array<Table, OvMessageTableCount> tables = [] {
        std::array<Table, OvMessageTableCount> t;
        for (int i = 0; i < OvMessageTableCount; ++i) t[i] = BuiltInTable(static_cast<OvMessageTable>(i));
        return t;
    }();
    return tables;
}

// An empty string also counts as blank, since find_first_not_of then returns npos.
bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The file's lines, each cut into pieces of at most 1023 characters.
std::vector<std::string> SplitLines(std::string_view content) {
    // A 2500-character line yields pieces of 1023, 1023 and 454 characters. LoadFile takes each
    // piece as an entry of its own, so every later entry moves down.
    constexpr std::size_t kMaxLine = 1023;
    std::vector<std::string> lines;
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // With no '\n' left, the whole rest is consumed, so a last line without a break is still
        // read. Content ending in '\n' adds no empty line after it.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        // Drops the '\r' of a CRLF line end, so files written with either line end read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Empty lines are kept as empty strings so the loop consumes them; LoadFile then discards
        // them as blank.
        if (line.empty()) {
            lines.emplace_back();
            continue;
        }
        for (std::size_t pos = 0; pos < line.size(); pos += kMaxLine) lines.emplace_back(line.substr(pos, kMaxLine));
    }
    return lines;
}

// A message that spans lines is one line of its file, its breaks written "\n".
std::string UnescapedLineBreaks(const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The text "a\nb" as written (four characters) becomes "a", a line break and "b". A
        // backslash followed by anything else stays as it is.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += line[i];
        }
    }
    return text;
}

}  // namespace

std::string OvMessageTables::Text(OvMessageTable table, int entry) {
    const Table& t = Tables()[static_cast<int>(table)];
    // A negative entry, or one at or past the table's current size, gives an empty string instead
    // of failing.
    if (entry < 0 || entry >= static_cast<int>(t.size())) return {};
    return t[entry];
}

int OvMessageTables::Count(OvMessageTable table) { return static_cast<int>(Tables()[static_cast<int>(table)].size()); }

int OvMessageTables::BuiltInCount(OvMessageTable table) {
    return static_cast<int>(kTables[static_cast<int>(table)].builtIn.size());
}

std::string OvMessageTables::BuiltInText(OvMessageTable table, int entry) {
    const auto& texts = kTables[static_cast<int>(table)].builtIn;
    if (entry < 0 || entry >= static_cast<int>(texts.size())) return {};
    return texts[entry];
}

const char* OvMessageTables::FileName(OvMessageTable table) { return kTables[static_cast<int>(table)].fileName; }

void OvMessageTables::LoadFile(OvMessageTable table, const std::string& path) {
    std::string content;
    // When ReadOrRaise returns false, the function returns before building anything, so the live
    // table is untouched. Whatever it raises leaves the table untouched too.
    if (!OvBoundedFile::ReadOrRaise(path, MaxFileBytes, content)) return;
    Table loaded;
    for (std::string& line : SplitLines(content))
        if (!IsBlank(line)) loaded.push_back(UnescapedLineBreaks(line));
    // A file of only blank lines is treated like a missing one and keeps the current table.
    if (loaded.empty()) return;
    // A short file leaves the built-in texts of the entries it does not reach.
    const Table builtIn = BuiltInTable(table);
    // A Common file of 3 lines gives entries 0 to 2 from the file and entries 3 to 18 from the 19
    // built-in texts. A file with more lines than the built-in array keeps them all, so Count then
    // exceeds BuiltInCount.
    for (std::size_t i = loaded.size(); i < builtIn.size(); ++i) loaded.push_back(builtIn[i]);
    // The table is swapped in one assignment after the new one is complete, so a failure earlier
    // never leaves it half replaced.
    Tables()[static_cast<int>(table)] = std::move(loaded);
}

void OvMessageTables::LoadAll(const std::string& directory) {
    for (int i = 0; i < OvMessageTableCount; ++i) {
        const auto table = static_cast<OvMessageTable>(i);
        // The directory is prefixed as is, so it needs its own trailing '/', as in "data/" +
        // "errmsg/common.err". An exception from one file stops the loop: earlier tables stay
        // loaded and later ones keep their texts.
        LoadFile(table, directory + FileName(table));
    }
}

void OvMessageTables::RestoreBuiltIn() {
    // Discards every loaded file's texts, including extra entries beyond the built-in count.
    for (int i = 0; i < OvMessageTableCount; ++i) Tables()[i] = BuiltInTable(static_cast<OvMessageTable>(i));
}

std::string OvMessageTables::OwnText(int32_t code) {
    // Code -501 gives entry 1 and -531 gives entry 31. A positive code such as 5 gives entry -505,
    // which Text reads as empty.
    return Text(OvMessageTable::Library, code == 0 ? 0 : -code - 500);
}

// Code -3 gives entry 3. A positive code gives a negative entry, which reads as empty.
std::string OvMessageTables::GeneralText(int32_t code) { return Text(OvMessageTable::Common, -code); }

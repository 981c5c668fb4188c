/*
 * Loads the input as a message file into one table, picked by the first byte, then checks every
 * entry. BuiltIn snapshots all built-in texts once. The entry point takes that snapshot before any
 * load, and RestoreBuiltIn resets the tables after each input, so the snapshot stays true.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "ovexception.h"
#include "ovmessagetables.h"

namespace {

const std::vector<std::string>& BuiltIn(OvMessageTable table) {
    static const auto tables = [] {
        std::array<std::vector<std::string>, OvMessageTableCount> texts;
        for (int t = 0; t < OvMessageTableCount; ++t)
            for (int i = 0; i < OvMessageTables::BuiltInCount(static_cast<OvMessageTable>(t)); ++i)
                texts[t].push_back(OvMessageTables::Text(static_cast<OvMessageTable>(t), i));
        return texts;
    }();
    return tables[static_cast<int>(table)];
}

}  // namespace

// First byte: the table; the rest is its message file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    for (int t = 0; t < OvMessageTableCount; ++t) BuiltIn(static_cast<OvMessageTable>(t));
    // Any byte maps to a table: with 3 tables, byte 7 picks table 1.
    const auto table = static_cast<OvMessageTable>(data[0] % OvMessageTableCount);
    const std::string path = FuzzWriteFile("table.err", data + 1, size - 1);
    try {
        OvMessageTables::LoadFile(table, path);
    } catch (const OvException& e) {
        // A failed read is the only accepted refusal; any other code aborts.
        OV_FUZZ_CHECK(e.Code() == OvFileNotRead);
    }
    // Every entry is a line of the file or the built-in text, and the table
    // never shrinks below its built-in entries.
    const std::vector<std::string>& builtIn = BuiltIn(table);
    OV_FUZZ_CHECK(OvMessageTables::Count(table) >= static_cast<int>(builtIn.size()));
    for (int i = 0; i < OvMessageTables::Count(table); ++i) {
        const std::string text = OvMessageTables::Text(table, i);
        // A built-in text passes whatever its length; only replaced entries are checked.
        if (i < static_cast<int>(builtIn.size()) && text == builtIn[i]) continue;
        OV_FUZZ_CHECK(!text.empty() && text.size() <= 1023);
        OV_FUZZ_CHECK(text.find('\n') == std::string::npos);
    }
    OvMessageTables::RestoreBuiltIn();
    return 0;
}

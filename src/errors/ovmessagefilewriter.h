#pragma once

#include <string>

#include "ovmessagetables.h"

// Writes the built-in message tables as the message files an installation
// ships, in the format OvMessageTables::LoadFile reads: one entry a line, a
// line break inside an entry written as the two characters "\n".
class OvMessageFileWriter {
public:
    // The file's text for one table's built-in entries. Throws OvException
    // when an entry has no line of its own in a message file (an empty or
    // blank text, or one longer than a line may be).
    static std::string FileText(OvMessageTable table);
    // Writes all seven files under directory, in their "errmsg/..." names.
    static void WriteAll(const std::string& directory);
};

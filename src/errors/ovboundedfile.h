#pragma once

#include <cstddef>
#include <string>

// Reads a file that comes from outside the program whole, and only when it
// can end: a FIFO or a device may block for ever or never run dry, and an
// outsized file would take the memory and the time of the whole program. So
// only a regular file is read, and only up to a limit chosen for each kind of
// file.
class OvBoundedFile {
public:
    enum class Status { Ok, Missing, Unreadable, NotRegular, TooLarge };

    // The whole file into content (empty unless Ok). Never blocks on what
    // the path names.
    static Status Read(const std::string& path, std::size_t maxBytes, std::string& content);

    // As Read; false for a missing or unreadable file. A file that is not a
    // regular file or passes its limit raises OvException (OvFileNotRead)
    // with RefusalText.
    static bool ReadOrRaise(const std::string& path, std::size_t maxBytes, std::string& content);

    // "Fail to read data from file(<path>)! It is not a regular file." and
    // the like, from the common message table.
    static std::string RefusalText(const std::string& path, Status status, std::size_t maxBytes);
};

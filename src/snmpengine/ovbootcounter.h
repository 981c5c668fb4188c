#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The SNMPv3 engine-boots file: one line per engine ID, "<engine ID> <boots>".
// A file that is not a regular file or is larger than MaxFileBytes raises
// OvException naming it, wherever it is read.
class OvBootCounter {
public:
    enum class Status { Ok, NoFile, NoEntry, Malformed, EngineIdTooLong, WriteFailed };

    static constexpr std::size_t MaxEngineIdLength = 32;
    // snmpEngineBoots never goes past this (RFC 3414); an engine that reached
    // it stays there.
    static constexpr uint32_t MaxBoots = 2147483647;
    // A line per engine ID of a few dozen bytes: more is no boots file.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    // Reads the boots value of an engine ID; boots is 0 unless Status::Ok.
    static Status Read(const std::string& path, const std::string& engineId, uint32_t& boots);
    // Stores the boots value of an engine ID, keeping the other lines. The
    // file is replaced whole, so a reader never sees half of it.
    static Status Save(const std::string& path, const std::string& engineId, uint32_t boots);
    // Counts one more boot of an engine and gives the new value. Processes
    // that start at the same time each get a value of their own: the read
    // and the write happen under a lock on "<path>.lock". A missing file or
    // entry counts from 0. Malformed and EngineIdTooLong come from the read,
    // WriteFailed from the lock or the write.
    static Status Advance(const std::string& path, const std::string& engineId, uint32_t& boots);
};

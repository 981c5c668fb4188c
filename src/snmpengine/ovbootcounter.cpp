/*
 * Keeps the engine-boots file. Read looks up one engine ID's count. Save rewrites the whole file
 * through a temporary file and a rename. Advance does both under an exclusive lock on a separate
 * "<path>.lock" file. Parsing is strict: a line that is neither blank nor "<engine ID> <decimal
 * boots>" makes Read report Malformed, while Save keeps such lines unchanged.
 */
#include "ovbootcounter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "ovboundedfile.h"

namespace {

struct Entry {
    std::string engineId;
    uint32_t boots = 0;
};

// Needs exactly two fields and a boots value of 1 to 10 digits that fits 32 bits: "e 4294967295"
// parses, while "e 4294967296", "e -1" and "e 1 x" do not. The digit and length checks keep stoull
// from throwing.
std::optional<Entry> ParseLine(const std::string& line) {
    std::istringstream in(line);
    Entry e;
    std::string bootsText, rest;
    if (!(in >> e.engineId >> bootsText) || (in >> rest)) return std::nullopt;
    if (bootsText.empty() || bootsText.find_first_not_of("0123456789") != std::string::npos || bootsText.size() > 10)
        return std::nullopt;
    const unsigned long long value = std::stoull(bootsText);
    if (value > 0xFFFFFFFFull) return std::nullopt;
    e.boots = static_cast<uint32_t>(value);
    return e;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// The file's lines; none when there is no file or it cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::string content;
    // ReadOrRaise raises for a non-regular or oversized file; its false return becomes nullopt,
    // which Read reports as NoFile and Save treats as an empty file.
    if (!OvBoundedFile::ReadOrRaise(path, OvBootCounter::MaxFileBytes, content)) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An exclusive lock on a file of its own beside the boots file: the boots
// file itself is replaced by a rename, which a lock on it would not survive.
class FileLock {
public:
    // flock blocks until other holders release; EINTR retries it, and any other error closes the
    // descriptor so Held() is false.
    explicit FileLock(const std::string& path)
        : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644)) {
        if (fd_ < 0) return;
        while (flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) close(fd_);  // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

bool WriteWhole(const std::string& path, const std::vector<std::string>& lines) {
    // The process ID in the name keeps two processes from sharing one temporary file.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    std::string content;
    for (const auto& l : lines) content += l + '\n';
    // Made anew, so that nothing left in its place (a FIFO that would hold
    // the write) is written through.
    std::remove(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    // A short write or failing close removes the temporary file and leaves the old boots file
    // untouched.
    if (close(fd) != 0 || !written) {
        std::remove(temporary.c_str());
        return false;
    }
    // The rename swaps the file in one step, so readers see the old content or the new, never a
    // mix.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

OvBootCounter::Status OvBootCounter::Read(const std::string& path, const std::string& engineId, uint32_t& boots) {
    boots = 0;
    if (engineId.size() > MaxEngineIdLength) return Status::EngineIdTooLong;
    const auto lines = ReadLines(path);
    if (!lines) return Status::NoFile;
    std::optional<uint32_t> found;
    for (const std::string& line : *lines) {
        if (IsBlank(line)) continue;
        const auto entry = ParseLine(line);
        if (!entry) return Status::Malformed;
        // With duplicate entries the first wins, but every line is still parsed, so a malformed
        // line anywhere fails the read.
        if (!found && entry->engineId == engineId) found = entry->boots;
    }
    if (!found) return Status::NoEntry;
    boots = *found;
    return Status::Ok;
}

OvBootCounter::Status OvBootCounter::Save(const std::string& path, const std::string& engineId, uint32_t boots) {
    if (engineId.size() > MaxEngineIdLength) return Status::EngineIdTooLong;
    std::vector<std::string> lines;
    bool replaced = false;
    for (std::string line : ReadLines(path).value_or(std::vector<std::string>{})) {
        if (IsBlank(line)) continue;
        const auto entry = ParseLine(line);
        if (entry && entry->engineId == engineId) {
            // Later duplicates of the engine ID are dropped, so after a save the ID has exactly
            // one line.
            if (replaced) continue;
            line = engineId + " " + std::to_string(boots);
            replaced = true;
        }
        lines.push_back(line);
    }
    if (!replaced) lines.push_back(engineId + " " + std::to_string(boots));
    return WriteWhole(path, lines) ? Status::Ok : Status::WriteFailed;
}

OvBootCounter::Status OvBootCounter::Advance(const std::string& path, const std::string& engineId, uint32_t& boots) {
    boots = 0;
    if (engineId.size() > MaxEngineIdLength) return Status::EngineIdTooLong;
    const FileLock lock(path + ".lock");
    // Without the lock nothing is read or written.
    if (!lock.Held()) return Status::WriteFailed;
    uint32_t previous = 0;
    const Status read = Read(path, engineId, previous);
    // A malformed file is returned as is and never overwritten.
    if (read != Status::Ok && read != Status::NoFile && read != Status::NoEntry) return read;
    // A missing file or entry leaves previous at 0, so the first boot is 1; at MaxBoots the count
    // stays put instead of wrapping.
    const uint32_t next = previous >= MaxBoots ? MaxBoots : previous + 1;
    const Status saved = Save(path, engineId, next);
    if (saved == Status::Ok) boots = next;
    return saved;
}

/*
 * Reads a file whole under a byte limit: the path is checked with stat before it is opened and
 * with fstat after, and then read in chunks until one byte past the limit. Descriptor closes the
 * descriptor on every return path. ReadOrRaise turns NotRegular and TooLarge into an OvException
 * carrying RefusalText, while a missing or unreadable file only yields false.
 */
#include "ovboundedfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "ovexception.h"
#include "ovmessagetables.h"

namespace {

// Each read asks for at most 64 KiB.
constexpr std::size_t kChunk = 64 * 1024;

// Owns one descriptor and closes it on destruction when it is not negative. Copying is deleted so
// that it is closed only once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// The kind is checked before the size, so a FIFO is NotRegular whatever it reports. With maxBytes
// 1024, a regular file of 1025 bytes is TooLarge and one of 1024 bytes is Ok.
OvBoundedFile::Status Classify(const struct stat& st, std::size_t maxBytes) {
    if (!S_ISREG(st.st_mode)) return OvBoundedFile::Status::NotRegular;
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return OvBoundedFile::Status::TooLarge;
    return OvBoundedFile::Status::Ok;
}

// Reads errno, so it must run right after the failing call. ENOENT or ENOTDIR gives Missing; any
// other error, such as EACCES, gives Unreadable.
OvBoundedFile::Status OpenFailure() {
    return errno == ENOENT || errno == ENOTDIR ? OvBoundedFile::Status::Missing : OvBoundedFile::Status::Unreadable;
}

// 1048576 gives "1 MB", 2048 gives "2 KB", and 1536 gives "1536 bytes" because it is not a whole
// number of KiB.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024, kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

OvBoundedFile::Status OvBoundedFile::Read(const std::string& path, std::size_t maxBytes, std::string& content) {
    content.clear();
    // Looked at before it is opened: opening a device may act on it.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return OpenFailure();
    if (const Status status = Classify(st, maxBytes); status != Status::Ok) return status;
    // Without O_NONBLOCK, a FIFO put in the file's place since would hold
    // the open until something writes to it.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return OpenFailure();
    // The open descriptor is checked again, because the path may name another file than it did at
    // stat.
    if (fstat(file.Get(), &st) != 0) return Status::Unreadable;
    if (const Status status = Classify(st, maxBytes); status != Status::Ok) return status;
    // The file may grow while it is read: a byte past the limit tells.
    std::string bytes;
    while (bytes.size() <= maxBytes) {
        const std::size_t offset = bytes.size();
        // Asks for no more than one byte past the limit. With maxBytes 100, the first read asks
        // for min(65536, 101) = 101 bytes; if all 101 arrive, the loop ends and the file is
        // TooLarge.
        bytes.resize(offset + std::min(kChunk, maxBytes + 1 - offset));
        const ssize_t got = read(file.Get(), bytes.data() + offset, bytes.size() - offset);
        // An interrupted read is retried after the buffer is shrunk back to the bytes already
        // read.
        if (got < 0 && errno == EINTR) {
            bytes.resize(offset);
            continue;
        }
        if (got < 0) return Status::Unreadable;
        bytes.resize(offset + static_cast<std::size_t>(got));
        // A read of 0 bytes is end of file.
        if (got == 0) break;
    }
    if (bytes.size() > maxBytes) return Status::TooLarge;
    // content is set only here, so it stays cleared on every other status.
    content = std::move(bytes);
    return Status::Ok;
}

bool OvBoundedFile::ReadOrRaise(const std::string& path, std::size_t maxBytes, std::string& content) {
    const Status status = Read(path, maxBytes, content);
    if (status == Status::NotRegular || status == Status::TooLarge)
        throw OvException(RefusalText(path, status, maxBytes), OvFileNotRead);
    return status == Status::Ok;
}

// Only the first "[FILENAME]" is replaced with the path. Ok gives an empty text, and a status
// outside the enumerators gives the text without a reason.
std::string OvBoundedFile::RefusalText(const std::string& path, Status status, std::size_t maxBytes) {
    std::string text = OvMessageTables::GeneralText(OvFileNotRead);
    const std::string placeholder = "[FILENAME]";
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), path);
    switch (status) {
        case Status::Ok:
            return {};
        case Status::Missing:
            return text + " It does not exist.";
        case Status::Unreadable:
            return text + " It cannot be read.";
        case Status::NotRegular:
            return text + " It is not a regular file.";
        case Status::TooLarge:
            return text + " It is larger than " + SizeText(maxBytes) + ".";
    }
    return text;
}

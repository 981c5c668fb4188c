/*
 * Reads and extends an INI file that serves as the settings store. Every read parses the whole
 * file through OvIni under a size limit, and section and value names are compared without regard
 * to case. OpenKey checks that the store can be read and written, then finds the key's section or
 * appends an empty one.
 */
#include "registry.h"

#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "ovini.h"

namespace {

// A station's store holds a few dozen keys; far more is no store of ours.
constexpr std::size_t kMaxStoreBytes = 4 * 1024 * 1024;

// A path with and without its leading backslash names the same section.
std::string WithoutLeadingBackslash(const std::string& path) {
    return !path.empty() && path.front() == '\\' ? path.substr(1) : path;
}

bool SameKey(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

bool KeyExists(const std::string& file, const std::string& path) {
    bool found = false;
    OvIni(file, kMaxStoreBytes).ForEach([&](const std::string& section, const std::string&, const std::string&) {
        found = found || SameKey(section, path);
    });
    return found;
}

bool AppendKey(const std::string& file, const std::string& path) {
    std::ofstream out(file, std::ios::app);
    // The leading newline keeps the new header off a last line that has no line break.
    out << "\n[" << path << "]\n";
    out.flush();
    // The stream state after the flush reports a failure to open or write the file.
    return static_cast<bool>(out);
}

}  // namespace

std::string RegistryKey::ReadString(const std::string& name) const {
    std::string value;
    bool found = false;
    OvIni(file_, kMaxStoreBytes).ForEach([&](const std::string& section, const std::string& key, const std::string& v) {
        // The first matching entry wins when a name repeats; entries with an empty key never
        // match.
        if (!found && !key.empty() && SameKey(section, path_) && SameKey(key, name)) {
            value = v;
            found = true;
        }
    });
    return value;
}

std::string Registry::StoreFile() {
    const char* path = std::getenv("ORVANE_REGISTRY");
    // An empty variable counts as unset.
    return path && *path ? path : "/etc/orvane/registry.ini";
}

std::optional<RegistryKey> Registry::OpenKey(const std::string& rawPath, bool create) {
    const std::string file = StoreFile();
    const std::string path = WithoutLeadingBackslash(rawPath);
    const bool exists = access(file.c_str(), F_OK) == 0;
    // Full access needs a store that can be written as well as read.
    if (exists && access(file.c_str(), R_OK | W_OK) != 0) return std::nullopt;
    if (exists && KeyExists(file, path)) return RegistryKey(file, path);
    // A missing store reaches this point, and appending creates the file with the key.
    if (!create || !AppendKey(file, path)) return std::nullopt;
    return RegistryKey(file, path);
}

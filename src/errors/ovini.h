#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Reads single string values from an INI file, the way the station's
// configuration files are read: section and key without regard to case,
// the value cut at 4095 characters and trimmed of surrounding blanks.
//
// The file is read whole, bounded (OvBoundedFile): one that is not a regular
// file or is larger than maxBytes raises OvException naming it.
class OvIni {
public:
    // Station files hold a few keys each.
    static constexpr std::size_t DefaultMaxBytes = 1024 * 1024;

    explicit OvIni(std::string fileName, std::size_t maxBytes = DefaultMaxBytes)
        : fileName_(std::move(fileName)), maxBytes_(maxBytes) {}

    const std::string& FileName() const { return fileName_; }

    // The value of the key, or the default when the file, the section or
    // the key is missing or the value is empty.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;

    // Every key of the file in file order, with its value trimmed but not
    // cut; each section header is reported once with an empty key. False when
    // the file is missing or cannot be read.
    using Visitor = std::function<void(const std::string& section, const std::string& key, const std::string& value)>;
    bool ForEach(const Visitor& visit) const;

private:
    std::string fileName_;
    std::size_t maxBytes_;
};

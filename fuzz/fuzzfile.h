#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

// The input handed over as a file, for the readers that only read files: a
// folder of the process's own, made once, and a file in it written anew.
inline const std::string& FuzzScratchDir() {
    static const std::string dir = [] {
        std::string pattern = "/tmp/ovfuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return dir;
}

inline std::string FuzzWriteFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = FuzzScratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

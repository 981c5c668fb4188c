#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The input handed over as a file, for the readers that only read files: a
// folder of the process's own, made once and removed at exit, and a file in
// it written anew.
inline const std::string& FuzzScratchDir() {
    static const std::string dir = [] {
        std::string pattern = "/tmp/ovfuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    static const int removedAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    });
    (void)removedAtExit;
    return dir;
}

inline std::string FuzzWriteFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = FuzzScratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// The scratch folder as working directory for as long as it lives, for code
// that writes beside itself (the boots file); the fuzzer's own paths are
// relative to the directory it was started in, which comes back after.
class FuzzInScratchDir {
public:
    FuzzInScratchDir() : previous_(std::filesystem::current_path()) {
        if (chdir(FuzzScratchDir().c_str()) != 0) std::abort();
    }
    ~FuzzInScratchDir() {
        if (chdir(previous_.c_str()) != 0) std::abort();
    }
    FuzzInScratchDir(const FuzzInScratchDir&) = delete;
    FuzzInScratchDir& operator=(const FuzzInScratchDir&) = delete;

private:
    std::filesystem::path previous_;
};

#pragma once

#include <string>

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // Path of a file inside the directory.
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    // Files that no reader may trust: a FIFO (reading it would wait for a
    // writer for ever) and a file of the given size that takes no room.
    void MakeFifo(const std::string& name) const;
    void MakeHollowFile(const std::string& name, long long bytes) const;

private:
    std::string path_;
};

// Runs a shell command line and returns what it printed on stdout.
std::string RunCommand(const std::string& command);

// A UDP port that nothing is bound to at the moment of the call, on
// 127.0.0.1 and, where the machine has IPv6, on ::1.
int FreeUdpPort();

// Whether the machine can bind a UDP socket to ::1.
bool Ipv6LoopbackAvailable();

/*
 * Implements scratch directories for tests, together with helpers for files, free loopback UDP
 * ports and shell commands. A TempDir names files by joining its path and a name, and all its
 * reads and writes go through that. FreeUdpPort and Ipv6LoopbackAvailable bind throwaway sockets
 * through BoundUdpSocket.
 */
#include "tempdir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovtest-XXXXXX").string();
    // mkdtemp replaces the XXXXXX suffix in place and creates the directory under that unique
    // name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
    std::ofstream out(File(name), std::ios::binary);
    out << content;
}

std::string TempDir::Read(const std::string& name) const {
    // A missing or unreadable file gives an empty string, since nothing is copied from the stream.
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// A socket bound to a loopback address and port (0: any free one), or -1.
int BoundUdpSocket(int family, int port) {
    const int fd = socket(family, SOCK_DGRAM, 0);
    if (fd < 0) return -1;
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET6) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
        v6->sin6_family = AF_INET6;
        v6->sin6_addr = in6addr_loopback;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v6;
    } else {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
        v4->sin_family = AF_INET;
        v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        v4->sin_port = htons(static_cast<uint16_t>(port));
        length = sizeof *v4;
    }
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Reads the address as IPv4, so it fits the IPv4 socket FreeUdpPort passes.
int PortOf(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

}  // namespace

void TempDir::MakeFifo(const std::string& name) const {
    if (mkfifo(File(name).c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
}

void TempDir::MakeHollowFile(const std::string& name, long long bytes) const {
    Write(name, "");
    // truncate extends the empty file to the given size without writing data, leaving a hole.
    if (truncate(File(name).c_str(), bytes) != 0) throw std::runtime_error("truncate failed");
}

bool Ipv6LoopbackAvailable() {
    const int fd = BoundUdpSocket(AF_INET6, 0);
    if (fd < 0) return false;
    close(fd);
    return true;
}

int FreeUdpPort() {
    // Free on ::1 as well, where the machine has it, so that an agent can
    // listen on both with one port.
    const bool ipv6 = Ipv6LoopbackAvailable();
    for (int attempt = 0;; ++attempt) {
        const int v4 = BoundUdpSocket(AF_INET, 0);
        const int port = PortOf(v4);
        const int v6 = ipv6 ? BoundUdpSocket(AF_INET6, port) : -1;
        close(v4);
        if (v6 >= 0) close(v6);
        if (!ipv6 || v6 >= 0 || attempt == 20) return port;
    }
}

std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    pclose(pipe);
    return output;
}

#pragma once

#include <sys/types.h>

#include <string>

#include "tempdir.h"

// Net-SNMP's own agent, started on a free port of 127.0.0.1 with a
// configuration generated for the test: communities for SNMPv1/v2c and one
// SNMPv3 user per security setting, all with write access. On request it
// listens on ::1 as well (same port) and knows users of the SHA-2 hashes
// and of AES.
class SnmpdAgent {
public:
    static constexpr const char* ReadCommunity = "public";
    static constexpr const char* WriteCommunity = "private";
    // Sees nothing but ifDescr.
    static constexpr const char* IfDescrCommunity = "ifdescr";
    // Reads and writes, from ::1 only (Options::Ipv6): what it reaches went
    // over IPv6.
    static constexpr const char* Ipv6Community = "public6";
    static constexpr const char* AuthPassword = "authpass123";
    static constexpr const char* PrivPassword = "privpass123";
    // Users: "noauth" (noAuthNoPriv), "md5user", "shauser" (authNoPriv),
    // "md5des", "shades" (authPriv with DES).
    // With ModernUsers, all with AuthPassword and PrivPassword as well:
    // authNoPriv "sha224user", "sha256user", "sha384user", "sha512user";
    // authPriv with AES-128 "md5aes", "shaaes", "sha224aes", "sha256aes",
    // "sha384aes", "sha512aes"; with AES-192 "shaaes192", "sha256aes192";
    // with AES-256 "md5aes256", "sha256aes256", "sha512aes256".

    struct Options {
        bool Ipv6 = false;         // also on ::1, with the communities for it
        bool ModernUsers = false;  // the users of the SHA-2 hashes and of AES
    };

    SnmpdAgent();
    explicit SnmpdAgent(const Options& options);
    ~SnmpdAgent();
    SnmpdAgent(const SnmpdAgent&) = delete;
    SnmpdAgent& operator=(const SnmpdAgent&) = delete;

    int Port() const { return port_; }
    std::string Endpoint() const { return "127.0.0.1:" + std::to_string(port_); }
    // The agent over IPv6 (Options::Ipv6), as the tools name it.
    std::string Endpoint6() const { return "udp6:[::1]:" + std::to_string(port_); }
    // Runs one of Net-SNMP's command-line tools against the agent and
    // returns what it printed, e.g. Tool("snmpwalk", "-v2c -c public -On", "1.3.6.1.2.1.2.2.1.1").
    std::string Tool(const std::string& tool, const std::string& options, const std::string& oids) const;
    // The same over IPv6 (Options::Ipv6).
    std::string Tool6(const std::string& tool, const std::string& options, const std::string& oids) const;

private:
    void Start();
    void Stop();
    bool Answers() const;
    std::string ToolAt(const std::string& endpoint, const std::string& tool, const std::string& options,
                       const std::string& oids) const;

    Options options_;
    TempDir dir_;
    int port_ = 0;
    pid_t pid_ = -1;
};

/*
 * Starts Net-SNMP's snmpd as a child process with a configuration generated into a temporary
 * directory, and runs the command-line tools against it. Configuration builds the snmpd.conf text
 * from the options; Start writes it, forks and execs snmpd, then polls with snmpget until the
 * agent answers. Stop sends SIGTERM and waits for the child, and the destructor calls it.
 */
#include "snmpdagent.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

// One SNMPv3 user that the ModernUsers option adds.
struct User {
    const char* name;
    const char* auth;  // as createUser names the protocol
    const char* priv;  // null: authNoPriv
};

// Every hash alone and with AES-128, and the longer AES keys both from a
// hash long enough for them and from one the key has to be extended from.
constexpr User kModernUsers[] = {
    {"sha224user", "SHA-224", nullptr},
    {"sha256user", "SHA-256", nullptr},
    {"sha384user", "SHA-384", nullptr},
    {"sha512user", "SHA-512", nullptr},
    {"md5aes", "MD5", "AES"},
    {"shaaes", "SHA", "AES"},
    {"sha224aes", "SHA-224", "AES"},
    {"sha256aes", "SHA-256", "AES"},
    {"sha384aes", "SHA-384", "AES"},
    {"sha512aes", "SHA-512", "AES"},
    {"shaaes192", "SHA", "AES-192"},
    {"sha256aes192", "SHA-256", "AES-192"},
    {"md5aes256", "MD5", "AES-256"},
    {"sha256aes256", "SHA-256", "AES-256"},
    {"sha512aes256", "SHA-512", "AES-256"},
};

// With ModernUsers, the entry for sha256aes yields "createUser sha256aes SHA-256 authpass123 AES
// privpass123" followed by "rwuser sha256aes priv".
std::string Configuration(const SnmpdAgent::Options& options) {
    std::string c;
    c += "rocommunity public 127.0.0.1\n";
    c += "rwcommunity private 127.0.0.1\n";
    // A view that ends with the interfaces' descriptions, for walks that
    // run into the end of the agent's view.
    c += "rocommunity ifdescr 127.0.0.1 .1.3.6.1.2.1.2.2.1.2\n";
    c += "createUser noauth\n";
    c += "createUser md5user MD5 authpass123\n";
    c += "createUser shauser SHA authpass123\n";
    c += "createUser md5des MD5 authpass123 DES privpass123\n";
    c += "createUser shades SHA authpass123 DES privpass123\n";
    c += "rwuser noauth noauth\n";
    c += "rwuser md5user auth\n";
    c += "rwuser shauser auth\n";
    c += "rwuser md5des priv\n";
    c += "rwuser shades priv\n";
    c += "sysLocation Test rack\n";
    c += "sysContact tests@localhost\n";
    if (options.Ipv6) {
        c += "rocommunity6 public ::1\n";
        c += "rwcommunity6 private ::1\n";
        c += std::string("rwcommunity6 ") + SnmpdAgent::Ipv6Community + " ::1\n";
    }
    if (options.ModernUsers) {
        for (const User& user : kModernUsers) {
            c += std::string("createUser ") + user.name + " " + user.auth + " " + SnmpdAgent::AuthPassword;
            if (user.priv) c += std::string(" ") + user.priv + " " + SnmpdAgent::PrivPassword;
            // The access level follows the entry: priv when a privacy protocol is given, auth
            // otherwise.
            c += std::string("\nrwuser ") + user.name + (user.priv ? " priv\n" : " auth\n");
        }
    }
    return c;
}

}  // namespace

SnmpdAgent::SnmpdAgent() : SnmpdAgent(Options{}) {}

SnmpdAgent::SnmpdAgent(const Options& options) : options_(options) { Start(); }

SnmpdAgent::~SnmpdAgent() { Stop(); }

void SnmpdAgent::Start() {
    port_ = FreeUdpPort();
    dir_.Write("snmpd.conf", Configuration(options_));
    pid_ = fork();
    // The child points snmpd's persistent state and configuration search at the temporary dir. -f
    // keeps it in the foreground so pid_ stays the agent's pid, -C with -c reads only the
    // generated file, and -M /dev/null with -m "" load no MIBs.
    if (pid_ == 0) {
        setenv("SNMP_PERSISTENT_DIR", dir_.Path().c_str(), 1);
        setenv("SNMPCONFPATH", dir_.Path().c_str(), 1);
        const std::string conf = dir_.File("snmpd.conf");
        const std::string log = dir_.File("snmpd.log");
        std::string address = "udp:127.0.0.1:" + std::to_string(port_);
        // Both addresses share one port, which FreeUdpPort tried to keep free on ::1 too.
        if (options_.Ipv6) address += ",udp6:[::1]:" + std::to_string(port_);
        execl("/usr/sbin/snmpd", "snmpd", "-f", "-C", "-c", conf.c_str(), "-Lf", log.c_str(), "-M", "/dev/null", "-m",
              "", address.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Polls every 50 ms for up to 10 s; on timeout the child is stopped before the throw, since a
    // throwing constructor runs no destructor.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Answers()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Stop();
    throw std::runtime_error("snmpd did not start: " + dir_.Read("snmpd.log"));
}

void SnmpdAgent::Stop() {
    // Does nothing when no child runs; otherwise waits with no time limit for the child to end
    // after SIGTERM.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

bool SnmpdAgent::Answers() const {
    // A 0.2 s timeout with no retries keeps each poll short; only a real answer for sysUpTime.0
    // prints Timeticks.
    return Tool("snmpget", "-v2c -c public -t 0.2 -r 0", "1.3.6.1.2.1.1.3.0").find("Timeticks") != std::string::npos;
}

std::string SnmpdAgent::Tool(const std::string& tool, const std::string& options, const std::string& oids) const {
    return ToolAt(Endpoint(), tool, options, oids);
}

std::string SnmpdAgent::Tool6(const std::string& tool, const std::string& options, const std::string& oids) const {
    return ToolAt(Endpoint6(), tool, options, oids);
}

std::string SnmpdAgent::ToolAt(const std::string& endpoint, const std::string& tool, const std::string& options,
                               const std::string& oids) const {
    // The tools read no MIB and no configuration of this machine.
    return RunCommand("SNMPCONFPATH=/nonexistent SNMP_PERSISTENT_DIR=" + dir_.File("tools") +
                      " MIBS= MIBDIRS=/nonexistent " + tool + " " + options + " " + endpoint + " " + oids + " 2>&1");
}

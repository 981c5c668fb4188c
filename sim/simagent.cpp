/*
 * Runs the simulated switch as a Net-SNMP master agent that takes its configuration, persistent
 * files and log only from the state directory, listens on the loopback addresses, and serves the
 * store through one handler registration per store root. Every PDU first passes OnAccessCheck,
 * which journals it, reloads the fault switches and may delay it, drop it or answer it by hand.
 * The others go on to OnRequest, which serves gets and get-nexts from the store with faults
 * applied and runs sets in two phases, checking at RESERVE1 and applying at COMMIT. The C
 * callbacks reach the SimAgent through the file-level agent pointer.
 */
#include "simagent.h"

// The library's configuration header has to come before all of its others.
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/agent/agent_callbacks.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

// The SNMPv3 framework modules of Net-SNMP's MIB library; it installs no
// headers for them.
extern "C" {
// InitFrameworkModules calls these between init_agent and init_snmp, so their tables exist before
// init_snmp reads the configuration.
void init_snmpEngine(void);
void init_snmpMPDStats(void);
void init_usmStats(void);
void init_usmUser(void);
void init_vacm_vars(void);
void init_vacm_context(void);
void init_vacm_conf(void);
void init_snmpTargetAddrEntry(void);
void init_snmpTargetParamsEntry(void);
void init_target_counters(void);
void init_snmpNotifyTable(void);
void init_snmpNotifyFilterProfileTable(void);
void init_setSerialNo(void);
void init_snmp_mib(void);
}

// The agent library's session of the IPv4 port it listens on.
extern "C" netsnmp_session* main_session;

namespace {

constexpr const char* kAppName = "tq2400g-sim";

// Each entry becomes a createUser line, with the authentication and privacy parts only when set,
// and an rwuser line with the level.
struct UserEntry {
    const char* name;
    const char* auth;     // "createUser"'s word for the protocol; null: none
    const char* authKey;  // master key, hex
    const char* priv;
    const char* privKey;
    const char* level;  // least security level "rwuser" accepts
};

// The agent gets master keys (RFC 3414's password to key; a privacy key is
// made with the authentication hash), not the pass phrases: making a key
// hashes a million bytes, and the switch has to be ready in a moment. By
// pass phrase and hash:
constexpr const char* kMd5Auth =  // "md5password", MD5
    "67ef017ccb81111ba63b92e429338906";
constexpr const char* kShaAuth =  // "shapassword", SHA
    "a663c49a109828547b62237d6277e5436833548f";
constexpr const char* kSha224Auth =  // "sha224password", SHA-224
    "7dc14044b61cf44a1556e4b928de2bfdf56cd1955e0779ed4b2f4f3c";
constexpr const char* kSha256Auth =  // "sha256password", SHA-256
    "b1a69f488159852a0f94a49f4f7ffef3df6e640652ebf9b5633358c369d75bbb";
constexpr const char* kSha384Auth =  // "sha384password", SHA-384
    "60c9dace94f449043dc5be6d6cbcd57b4ec3465dbb4f82ce759b1694650ea0e2fd400b65e950a9245ee7991d2caae626";
constexpr const char* kSha512Auth =  // "sha512password", SHA-512
    "450150e172293a348a7534406de6e789cc398d57c94960a9c350bf6057f8ed4bea23edf45a4a422b4f74bee981d5afac9f2860eb0b5531237d"
    "1e97781d198160";
constexpr const char* kMd5DesPriv =  // "despassword", MD5
    "5b79e72d4d1f1265d38fe9dc90df7420";
constexpr const char* kShaDesPriv =  // "despassword", SHA
    "cd319234bd65ee30d611c171a73c7d4569193377";
constexpr const char* kShaAesPriv =  // "aespassword", SHA
    "e45f8c0e81ee9fcd6f3d735cdaa5d2a6abf5f6ab";
constexpr const char* kSha256AesPriv =  // "aespassword", SHA-256
    "cd8e847fddcc25b6f7532bca2cc0a0fe2fea6307eb43fb5137e0bbaaca7d46ad";
constexpr const char* kSha384Aes192Priv =  // "aes192password", SHA-384
    "07e5112cc486a35c2ebf6403eca2ca00e502abd9c5d8392f6daeb4e52610bc90b05757f5c17cc4f35a1d83d4aef07741";
constexpr const char* kSha512Aes256Priv =  // "aes256password", SHA-512
    "186abbc627efb5471eb9abfa0ba3a23f9738c1f702abc6d27ca36a8c8a52d99c660bb3ec039438638ad0a45c9354a7613589387e8fa749f607"
    "5c1475499b6725";

// One user per protocol the library has, and the combinations the tests and
// the demo need (listed with their pass phrases in sim/README.md).
constexpr std::array<UserEntry, 13> kUsers{{
    {"noauth", nullptr, nullptr, nullptr, nullptr, "noauth"},
    {"md5user", "MD5", kMd5Auth, nullptr, nullptr, "auth"},
    {"shauser", "SHA", kShaAuth, nullptr, nullptr, "auth"},
    {"sha224user", "SHA-224", kSha224Auth, nullptr, nullptr, "auth"},
    {"sha256user", "SHA-256", kSha256Auth, nullptr, nullptr, "auth"},
    {"sha384user", "SHA-384", kSha384Auth, nullptr, nullptr, "auth"},
    {"sha512user", "SHA-512", kSha512Auth, nullptr, nullptr, "auth"},
    {"md5des", "MD5", kMd5Auth, "DES", kMd5DesPriv, "priv"},
    {"shades", "SHA", kShaAuth, "DES", kShaDesPriv, "priv"},
    {"shaaes", "SHA", kShaAuth, "AES", kShaAesPriv, "priv"},
    {"sha256aes", "SHA-256", kSha256Auth, "AES", kSha256AesPriv, "priv"},
    {"sha384aes192", "SHA-384", kSha384Auth, "AES-192", kSha384Aes192Priv, "priv"},
    {"sha512aes256", "SHA-512", kSha512Auth, "AES-256", kSha512Aes256Priv, "priv"},
}};

void InitFrameworkModules() {
    init_snmpEngine();
    init_snmpMPDStats();
    init_usmStats();
    init_usmUser();
    init_vacm_vars();
    init_vacm_context();
    init_vacm_conf();
    init_snmpTargetAddrEntry();
    init_snmpTargetParamsEntry();
    init_target_counters();
    init_snmpNotifyTable();
    init_snmpNotifyFilterProfileTable();
    init_setSerialNo();
    init_snmp_mib();
}

// Set by the signal handler and polled by Run's loop; sig_atomic_t keeps the write from the
// handler well defined.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

void InstallStopHandlers() {
    struct sigaction action {};
    // The handler only sets the flag; the library is shut down in Run after the loop ends.
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);  // no SA_RESTART: the wait for packets ends at once
    sigaction(SIGINT, &action, nullptr);
}

// The instance the static callbacks work on, set by the constructor and cleared by the destructor;
// a later SimAgent replaces an earlier one.
SimAgent* agent = nullptr;

// Converts between the library's arc type and the store's 32-bit arcs, one arc at a time.
Oid ToOid(const oid* name, size_t length) { return Oid(name, name + length); }

std::vector<oid> ToNetSnmp(const Oid& value) { return std::vector<oid>(value.begin(), value.end()); }

// The ASN.1 tag is cast straight into SimType, and SetVarbindValue casts it back, so SimType's
// values serve as the tags. Types without a payload handled here, such as NULL or the exception
// values, keep only their tag.
SimValue FromVarbind(const netsnmp_variable_list* vb) {
    SimValue value;
    value.type = static_cast<SimType>(vb->type);
    switch (vb->type) {
        case ASN_INTEGER:
            value.number = *vb->val.integer;
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            // The library keeps these in a long; going through uint32_t puts the value in 0 to
            // 4294967295 whatever sign the long carried.
            value.number = static_cast<int64_t>(static_cast<uint32_t>(*vb->val.integer));
            break;
        case ASN_COUNTER64:
            // The high and low 32-bit halves are joined: high 1 and low 2 give 4294967298.
            value.number = static_cast<int64_t>((static_cast<uint64_t>(vb->val.counter64->high) << 32) |
                                                static_cast<uint32_t>(vb->val.counter64->low));
            break;
        case ASN_OCTET_STR:
        case ASN_IPADDRESS:
        case ASN_OPAQUE:
            value.bytes.assign(reinterpret_cast<const char*>(vb->val.string), vb->val_len);
            break;
        case ASN_OBJECT_ID:
            // val_len counts bytes, so it is divided by the size of one arc.
            value.oid = ToOid(vb->val.objid, vb->val_len / sizeof(oid));
            break;
        default:
            break;
    }
    return value;
}

// The binding's type is the SimType itself; each branch hands the library the C type it reads for
// that tag, and everything not listed, such as OCTET STRING, IpAddress and Opaque, goes as raw
// bytes.
void SetVarbindValue(netsnmp_variable_list* vb, const SimValue& value) {
    const auto type = static_cast<u_char>(value.type);
    switch (value.type) {
        case SimType::Integer: {
            const long number = static_cast<long>(value.number);
            snmp_set_var_typed_value(vb, type, &number, sizeof number);
            break;
        }
        case SimType::Counter:
        case SimType::Gauge:
        case SimType::TimeTicks: {
            const u_long number = static_cast<u_long>(value.number);
            snmp_set_var_typed_value(vb, type, &number, sizeof number);
            break;
        }
        case SimType::Counter64: {
            const auto number = static_cast<uint64_t>(value.number);
            // Split back into the two halves that FromVarbind joins.
            counter64 wide{static_cast<u_long>(number >> 32), static_cast<u_long>(number & 0xffffffffu)};
            snmp_set_var_typed_value(vb, type, &wide, sizeof wide);
            break;
        }
        case SimType::ObjectId: {
            const std::vector<oid> arcs = ToNetSnmp(value.oid);
            snmp_set_var_typed_value(vb, type, arcs.data(), arcs.size() * sizeof(oid));
            break;
        }
        default:
            snmp_set_var_typed_value(vb, type, value.bytes.data(), value.bytes.size());
            break;
    }
}

// Any other command appears as "PDU" followed by its number, as VersionName does for versions.
std::string OperationName(int command) {
    switch (command) {
        case SNMP_MSG_GET:
            return "GET";
        case SNMP_MSG_GETNEXT:
            return "GETNEXT";
        case SNMP_MSG_GETBULK:
            return "GETBULK";
        case SNMP_MSG_SET:
            return "SET";
        default:
            return "PDU" + std::to_string(command);
    }
}

std::string VersionName(long version) {
    switch (version) {
        case SNMP_VERSION_1:
            return "v1";
        case SNMP_VERSION_2c:
            return "v2c";
        case SNMP_VERSION_3:
            return "v3";
        default:
            return "v?" + std::to_string(version);
    }
}

// A community carries no terminator, so its length is used; for v3 the text is user and level,
// such as "md5des:authPriv", with "?" for a level outside 1 to 3.
std::string SecurityText(const netsnmp_pdu* pdu) {
    if (pdu->version != SNMP_VERSION_3)
        return std::string(reinterpret_cast<const char*>(pdu->community), pdu->community_len);
    static constexpr std::array<const char*, 4> kLevels{"?", "noAuthNoPriv", "authNoPriv", "authPriv"};
    const int level = pdu->securityLevel >= 1 && pdu->securityLevel <= 3 ? pdu->securityLevel : 0;
    return std::string(pdu->securityName ? pdu->securityName : "", pdu->securityNameLen) + ":" + kLevels[level];
}

JournalRecord RecordOf(const netsnmp_pdu* pdu) {
    // Bindings keep their PDU order and the values as the manager sent them.
    JournalRecord record{OperationName(pdu->command), VersionName(pdu->version), SecurityText(pdu), {}};
    for (const netsnmp_variable_list* vb = pdu->variables; vb; vb = vb->next_variable)
        record.varbinds.emplace_back(ToOid(vb->name, vb->name_length), FromVarbind(vb));
    return record;
}

// sysUpTime is the one object whose value is the agent's own clock.
const Oid kSysUpTime{1, 3, 6, 1, 2, 1, 1, 3, 0};

// A response request id that no request of the manager has.
constexpr long kWrongIdOffset = 7919;
// The most bindings the raw responder puts into one GetBulk response.
constexpr long kMaxBulkBindings = 200;

// What the wrongtype fault answers in place of a value.
SimValue OfAnotherType(const SimValue& value) {
    // String-like values turn into INTEGER 7 and every other type into an OCTET STRING, so the
    // answered type always differs from the one given.
    const bool octets =
        value.type == SimType::OctetString || value.type == SimType::IpAddress || value.type == SimType::Opaque;
    if (octets) return SimValue{SimType::Integer, 7, {}, {}};
    return SimValue{SimType::OctetString, 0, "wrong type", {}};
}

// asked lies at or under column, since EndlessAt chose the switch by it, so a size no larger than
// column's means asked is column itself, answered with column.1. Otherwise the last arc is raised:
// C.7 gives C.8, while C.4294967295, which cannot be raised, gives C.4294967295.1.
Oid EndlessSuccessor(const Oid& column, const Oid& asked) {
    Oid name = asked;
    if (asked.size() <= column.size())
        name = column, name.push_back(1);
    else if (name.back() == UINT32_MAX)
        name.push_back(1);
    else
        ++name.back();
    return name;
}

// Writes the encoded message into the datagram it goes out as, damaged as asked.
void Damage(std::vector<u_char>& packet, FaultSwitches::Damage damage) {
    // Truncation keeps the first half, rounding down: 61 bytes leave 30. Garbage keeps the first
    // two bytes, and a message of two bytes or fewer stays as it is.
    if (damage == FaultSwitches::Damage::Truncated) packet.resize(packet.size() / 2);
    // Everything after the outer tag and length: no field of the message can be read.
    if (damage == FaultSwitches::Damage::Garbage && packet.size() > 2)
        std::fill(packet.begin() + 2, packet.end(), u_char{0xff});
}

}  // namespace

SimAgent::SimAgent(const SimOptions& options, MibStore& store) : options_(options), store_(store), animator_(store) {
    agent = this;
}

SimAgent::~SimAgent() { agent = nullptr; }

std::string SimAgent::StatePath(const std::string& name) const { return options_.stateDir + "/" + name; }

// A ready file left by an earlier run is removed first, so its presence means this run has got as
// far as MarkReady.
void SimAgent::PrepareStateDir() const {
    namespace fs = std::filesystem;
    // conf must exist before WriteConfig writes into it and StartLibrary points the library at it.
    fs::create_directories(StatePath("conf"));
    fs::create_directories(StatePath("persist"));
    fs::remove(StatePath(kReadyFile));
}

void SimAgent::WriteConfig() const {
    // The file is named after the application so that init_snmp, given the same name and the conf
    // directory, reads it.
    std::ofstream conf(StatePath(std::string("conf/") + kAppName + ".conf"));
    conf << "# Written by " << kAppName << " at every start; edits are lost.\n"
         << "rocommunity public 127.0.0.1\n"
         << "rwcommunity private 127.0.0.1\n"
         << "rocommunity6 public ::1\n"
         << "rwcommunity6 private ::1\n";
    // Each user gets "createUser NAME [AUTH -m 0xKEY] [PRIV -m 0xKEY]" and "rwuser NAME LEVEL";
    // noauth has neither part.
    for (const UserEntry& user : kUsers) {
        conf << "createUser " << user.name;
        if (user.auth) conf << " " << user.auth << " -m 0x" << user.authKey;
        if (user.priv) conf << " " << user.priv << " -m 0x" << user.privKey;
        conf << "\n"
             << "rwuser " << user.name << " " << user.level << "\n";
    }
    // The stream's failure state accumulates, so any write that failed since opening is caught
    // here.
    if (!conf) throw std::runtime_error("cannot write the agent configuration in " + options_.stateDir);
}

void SimAgent::StartLibrary() {
    // Only the state dir: no system or user configuration, no MIB files.
    unsetenv("SNMP_PERSISTENT_FILE");
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", StatePath("conf").c_str(), 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, StatePath("conf").c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, StatePath("persist").c_str());
    // Role 0 makes this process the master agent; the ports string below gives its only address,
    // the IPv4 loopback.
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_NO_ROOT_ACCESS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
    const std::string ports = "udp:127.0.0.1:" + std::to_string(options_.port);
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, ports.c_str());
    // Log output goes to the state directory's log file; 0 makes the log start empty at each run.
    snmp_enable_filelog(StatePath(kLogFile).c_str(), 0);

    init_agent(kAppName);
    InitFrameworkModules();
    // Registration comes after the framework modules and before init_snmp; the roots are those of
    // the store as loaded at this point.
    RegisterSubtrees();
    // After vacm: the journal sees every PDU, whatever vacm decided. No client
    // argument: the library frees those at shutdown.
    snmp_register_callback(SNMP_CALLBACK_APPLICATION, SNMPD_CALLBACK_ACM_CHECK_INITIAL, OnAccessCheck, nullptr);
    // Reads the generated configuration, which creates the communities, users and access rules.
    init_snmp(kAppName);
    // init_master_agent opens the port set above; a nonzero result means it could not, for example
    // when another process holds the port.
    if (init_master_agent() != 0) throw std::runtime_error("cannot listen on " + ports);
    ListenOnIpv6Loopback();
}

void SimAgent::ListenOnIpv6Loopback() {
    // On the same port, so that one port number reaches the switch over
    // either protocol. A machine without IPv6 keeps the switch on IPv4.
    const std::string address = "udp6:[::1]:" + std::to_string(options_.port);
    // Opened and registered apart from the ports string, which covers IPv4 only.
    netsnmp_transport* transport = netsnmp_transport_open_server(kAppName, address.c_str());
    if (!transport) {
        snmp_log(LOG_WARNING, "cannot listen on %s: IPv4 only\n", address.c_str());
        return;
    }
    if (netsnmp_register_agent_nsap(transport) < 0) {
        snmp_log(LOG_WARNING, "cannot serve %s: IPv4 only\n", address.c_str());
        return;
    }
    // Set only after both steps succeed; TransportOf treats null as IPv4 only.
    ipv6Transport_ = transport;
}

void SimAgent::RegisterSubtrees() {
    int n = 0;
    for (const Oid& root : store_.Roots()) {
        const std::vector<oid> arcs = ToNetSnmp(root);
        // Each registration needs its own name, so a counter is appended: -1, -2 and so on.
        const std::string name = std::string(kAppName) + "-" + std::to_string(++n);
        // HANDLER_CAN_RWRITE lets the set phases reach OnRequest.
        netsnmp_handler_registration* registration =
            netsnmp_create_handler_registration(name.c_str(), OnRequest, arcs.data(), arcs.size(), HANDLER_CAN_RWRITE);
        // A failed registration leaves that subtree unserved but does not stop the agent.
        if (!registration || netsnmp_register_handler(registration) != MIB_REGISTERED_OK)
            snmp_log(LOG_WARNING, "cannot register %s\n", OidText::Format(root).c_str());
    }
}

void SimAgent::MarkReady() const {
    std::ofstream ready(StatePath(kReadyFile));
    // The process id lets a test signal this agent; the file appears only once the ports are open
    // and the LED timer is set.
    ready << getpid() << "\n";
}

int SimAgent::Run() {
    // The order matters: the state directory must exist before the journal and config are written,
    // the config before the library reads it, and the stop handlers before the loop starts
    // waiting.
    PrepareStateDir();
    journal_.Open(StatePath(JournalFile));
    WriteConfig();
    InstallStopHandlers();
    StartLibrary();
    if (options_.ledPeriodMs > 0) {
        // Milliseconds are split into seconds and microseconds: 1500 ms gives 1 s and 500000 µs.
        timeval period{options_.ledPeriodMs / 1000, (options_.ledPeriodMs % 1000) * 1000};
        snmp_alarm_register_hr(period, SA_REPEAT, OnLedTimer, nullptr);
    }
    MarkReady();
    while (!stopRequested) agent_check_and_process(1);
    // Reached once SIGTERM or SIGINT has set the flag; agent_check_and_process(1) blocks until a
    // packet, a timer or a signal arrives.
    snmp_shutdown(kAppName);
    shutdown_agent();
    return 0;
}

// Runs inside the agent's own loop, so a step never overlaps the handling of a request.
void SimAgent::OnLedTimer(unsigned int, void*) { agent->animator_.Step(); }

// Journals the PDU before any fault acts on it, so dropped, delayed and refused requests are
// recorded as received.
int SimAgent::OnAccessCheck(int, int, void* serverArg, void*) {
    SimAgent* self = agent;
    auto* view = static_cast<view_parameters*>(serverArg);
    self->journal_.Record(RecordOf(view->pdu));
    // The control file is read again for each PDU, so a test can change faults between requests
    // without restarting the agent.
    self->faults_.Load(self->StatePath(kFaultsFile));
    // The sleep holds the agent's only loop, so every other request and the LED timer wait as
    // well.
    if (self->faults_.DelayMs() > 0) usleep(static_cast<useconds_t>(self->faults_.DelayMs()) * 1000);
    // BulkRefusal holding any value, 0 included, counts as refused; AnswerRaw then sends the error
    // status or nothing.
    const bool refused = view->pdu->command == SNMP_MSG_GETBULK && self->faults_.BulkRefusal();
    const bool damaged = self->faults_.ResponseDamage() != FaultSwitches::Damage::None;
    bool drop = self->faults_.Silent();
    // silent wins over refusal and damage; an SNMPv3 PDU passed to AnswerRaw gets no answer at
    // all.
    if (!drop && (refused || damaged)) {
        self->AnswerRaw(*view->pdu);
        drop = true;  // answered by hand, or not at all
    }
    // The one refusal after which the agent drops the PDU unanswered in every version.
    if (drop) view->errorcode = VACM_NOSUCHCONTEXT;
    return SNMPERR_SUCCESS;
}

int SimAgent::OnRequest(netsnmp_mib_handler*, netsnmp_handler_registration* registration,
                        netsnmp_agent_request_info* info, netsnmp_request_info* requests) {
    // The library calls this once per phase with the requests that fall under one registration.
    switch (info->mode) {
        case MODE_GET:
            agent->ServeGet(info, requests);
            break;
        case MODE_GETNEXT:
            agent->ServeGetNext(registration, info, requests);
            break;
        // An error set in this phase ends the set before COMMIT, so CommitSets sees only bindings
        // every check accepted.
        case MODE_SET_RESERVE1:
            agent->CheckSets(info, requests);
            break;
        case MODE_SET_COMMIT:
            agent->CommitSets(requests);
            break;
        default:  // RESERVE2, ACTION, FREE, UNDO: values change only at COMMIT
            break;
    }
    return SNMP_ERR_NOERROR;
}

void SimAgent::ServeGet(netsnmp_agent_request_info* info, netsnmp_request_info* requests) {
    for (netsnmp_request_info* request = requests; request; request = request->next) {
        // Requests another handler has already answered are left alone.
        if (request->processed) continue;
        netsnmp_variable_list* vb = request->requestvb;
        const Oid name = ToOid(vb->name, vb->name_length);
        // An error switch is checked before the value, so it works for objects that do not exist
        // as well.
        if (const int status = faults_.ErrorFor(name)) {
            netsnmp_set_request_error(info, request, status);
        } else if (const auto value = ValueOf(name)) {
            SetVarbindValue(vb, *value);
        } else {
            // noSuchInstance when the object's parent has other instances, as when .1 is asked and
            // only .0 exists; noSuchObject otherwise.
            const Oid parent(name.begin(), name.end() - 1);
            netsnmp_set_request_error(info, request,
                                      store_.HasChildren(parent) ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
        }
    }
}

void SimAgent::ServeGetNext(netsnmp_handler_registration* registration, netsnmp_agent_request_info* info,
                            netsnmp_request_info* requests) {
    // The walk of this handler stays inside its registration's subtree.
    const Oid root = ToOid(registration->rootoid, registration->rootoid_len);
    for (netsnmp_request_info* request = requests; request; request = request->next) {
        if (request->processed) continue;
        netsnmp_variable_list* vb = request->requestvb;
        const Oid asked = ToOid(vb->name, vb->name_length);
        const auto next = NextOf(root, asked);
        if (!next) continue;  // the agent asks the next subtree
        const std::vector<oid> arcs = ToNetSnmp(next->first);
        snmp_set_var_objid(vb, arcs.data(), arcs.size());
        // An error switch on the asked name applies first, then one on the answer; the binding
        // already carries the answer's name either way.
        const int askedStatus = faults_.ErrorFor(asked);
        if (const int status = askedStatus ? askedStatus : faults_.ErrorFor(next->first))
            netsnmp_set_request_error(info, request, status);
        else
            SetVarbindValue(vb, next->second);
    }
}

std::optional<SimValue> SimAgent::ValueOf(const Oid& name) const {
    std::optional<SimValue> value;
    // sysUpTime comes from the library's clock; any other value is the stored one, evaluated by At
    // at the current uptime.
    if (name == kSysUpTime)
        value = SimValue{SimType::TimeTicks, static_cast<int64_t>(netsnmp_get_agent_uptime()), {}, {}};
    else if (const MibCell* cell = store_.Find(name))
        value = cell->value.At(netsnmp_get_agent_uptime());
    // Faults change only objects that exist; a missing object stays missing.
    if (!value) return value;
    if (const std::size_t bytes = faults_.BigValueAt(name))
        value = SimValue{SimType::OctetString, 0, std::string(bytes, 'x'), {}};
    // Applied after bigvalue, so an object under both switches answers INTEGER 7.
    if (faults_.WrongTypeAt(name)) value = OfAnotherType(*value);
    return value;
}

std::optional<std::pair<Oid, SimValue>> SimAgent::NextOf(const Oid& root, const Oid& asked) const {
    // The endless switch answers without the store and without the subtree check, so the walk
    // never ends; the value is that of the first object under the column, or INTEGER 1 when there
    // is none.
    if (const Oid* column = faults_.EndlessAt(asked)) {
        const auto* model = store_.AtOrAfter(*column);
        SimValue value{SimType::Integer, 1, {}, {}};
        if (model && OidText::StartsWith(model->first, *column)) value = model->second.value;
        return std::make_pair(EndlessSuccessor(*column, asked), value);
    }
    // A name before the subtree starts the walk at the subtree itself.
    const auto* next = asked < root ? store_.AtOrAfter(root) : store_.Next(asked);
    // Leaving the subtree ends this handler's part of the walk; with the empty root FillResponse
    // passes, every object qualifies.
    if (!next || !OidText::StartsWith(next->first, root)) return std::nullopt;
    // backwards replaces the answer with the object before the asked one, only when that object
    // lies under the same switch.
    if (const Oid* prefix = faults_.BackwardsAt(asked)) {
        const auto* before = store_.Before(asked);
        if (before && OidText::StartsWith(before->first, *prefix)) next = before;
    }
    // With cycle C 3 and C.1, C.2 and C.3 stored, a get-next from C.2 finds C.3 at position 3,
    // which reaches 3, so C.1 is answered.
    if (const auto* cycle = faults_.CycleAt(next->first))
        if (store_.PositionUnder(cycle->first, next->first) >= static_cast<std::size_t>(cycle->second))
            next = store_.AtOrAfter(cycle->first);
    return std::make_pair(next->first, *ValueOf(next->first));
}

void SimAgent::FillResponse(netsnmp_pdu* response, const netsnmp_pdu& request) const {
    const bool bulk = request.command == SNMP_MSG_GETBULK;
    // An empty root: the raw responder walks the whole store, not one registration.
    const Oid root{};
    if (bulk) {
        // A bulk response is built anew: its bindings are not the request's.
        netsnmp_variable_list* asked = response->variables;
        response->variables = nullptr;
        // A negative non-repeaters counts as 0.
        const long nonRepeaters = std::max(0L, request.non_repeaters);
        std::vector<Oid> names;
        for (const netsnmp_variable_list* v = asked; v; v = v->next_variable)
            names.push_back(ToOid(v->name, v->name_length));
        long added = 0;
        // Each name is advanced in place, so the next repetition continues from the last answer;
        // at the end of the store the name stays, and every later round adds another endOfMibView
        // for it.
        auto append = [&](Oid& name) {
            const auto next = NextOf(root, name);
            std::vector<oid> arcs = ToNetSnmp(next ? next->first : name);
            netsnmp_variable_list* vb = snmp_pdu_add_variable(response, arcs.data(), arcs.size(), ASN_NULL, nullptr, 0);
            if (next) {
                SetVarbindValue(vb, next->second);
                name = next->first;
            } else {
                vb->type = SNMP_ENDOFMIBVIEW;
            }
            ++added;
        };
        for (long i = 0; i < nonRepeaters && i < static_cast<long>(names.size()); ++i) append(names[i]);
        // The cap is checked only before each round, so a round runs to its end: with three
        // repeaters and 100 repetitions, rounds stop after the 67th, at 201 bindings.
        for (long r = 0; r < request.max_repetitions && added < kMaxBulkBindings; ++r)
            for (std::size_t i = static_cast<std::size_t>(nonRepeaters); i < names.size(); ++i) append(names[i]);
        // The request's bindings were detached above; the response now holds only the new list.
        snmp_free_varbind(asked);
        return;
    }
    // Non-bulk responses reuse the cloned request bindings; sets and other commands keep them as
    // sent, and error switches are not consulted on this path.
    for (netsnmp_variable_list* vb = response->variables; vb; vb = vb->next_variable) {
        const Oid name = ToOid(vb->name, vb->name_length);
        if (request.command == SNMP_MSG_GETNEXT) {
            const auto next = NextOf(root, name);
            if (!next) {
                vb->type = SNMP_ENDOFMIBVIEW;
                continue;
            }
            const std::vector<oid> arcs = ToNetSnmp(next->first);
            snmp_set_var_objid(vb, arcs.data(), arcs.size());
            SetVarbindValue(vb, next->second);
        } else if (request.command == SNMP_MSG_GET) {
            if (const auto value = ValueOf(name))
                SetVarbindValue(vb, *value);
            else
                vb->type = SNMP_NOSUCHINSTANCE;
        }
    }
}

void SimAgent::AnswerRaw(const netsnmp_pdu& request) const {
    // Only the community versions: an SNMPv3 response needs the security
    // state of the agent library. Such a request stays unanswered.
    if (request.version == SNMP_VERSION_3) return;
    const bool bulk = request.command == SNMP_MSG_GETBULK;
    const std::optional<int> refusal = bulk ? faults_.BulkRefusal() : std::nullopt;
    // A refusal status of 0 means the GetBulk is dropped unanswered.
    if (refusal && *refusal == 0) return;
    // Send answers through the response's own transport data, taken over from the request together
    // with its id, version and community.
    netsnmp_pdu* response = snmp_clone_pdu(const_cast<netsnmp_pdu*>(&request));
    if (!response) return;
    response->command = SNMP_MSG_RESPONSE;
    response->errstat = refusal ? *refusal : 0;
    // On a refusal the bindings stay as requested and the error index points at the first of them.
    response->errindex = refusal ? 1 : 0;
    if (!refusal) FillResponse(response, request);
    const FaultSwitches::Damage damage = faults_.ResponseDamage();
    // Bindings and request id are damaged on the PDU; truncation and garbage are applied to the
    // encoded bytes in Send.
    if (damage == FaultSwitches::Damage::NoBindings) {
        snmp_free_varbind(response->variables);
        response->variables = nullptr;
    }
    if (damage == FaultSwitches::Damage::WrongId) response->reqid += kWrongIdOffset;
    Send(response, damage);
    snmp_free_pdu(response);
}

void SimAgent::Send(netsnmp_pdu* response, FaultSwitches::Damage damage) const {
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = response->version;
    // offset counts the bytes written, so the message is the last offset bytes of the buffer: a
    // 40-byte message lies in bytes 65496 to 65535.
    size_t size = 65536, offset = 0;
    auto* buffer = static_cast<u_char*>(malloc(size));
    // The library encodes from the end of the buffer towards its start.
    if (buffer && snmp_build(&buffer, &size, &offset, &session, response) == 0) {
        std::vector<u_char> packet(buffer + size - offset, buffer + size);
        Damage(packet, damage);
        netsnmp_transport* transport = TransportOf(*response);
        // A failed build or no transport leaves the manager without an answer.
        if (transport)
            netsnmp_transport_send(transport, packet.data(), static_cast<int>(packet.size()), &response->transport_data,
                                   &response->transport_data_length);
    }
    free(buffer);
}

netsnmp_transport* SimAgent::TransportOf(const netsnmp_pdu& request) const {
    // A request whose transport domain matches the IPv6 server's came in over IPv6; every other
    // reply goes out through the main IPv4 session.
    const bool overIpv6 =
        ipv6Transport_ && netsnmp_oid_equals(request.tDomain, request.tDomainLen, ipv6Transport_->domain,
                                             ipv6Transport_->domain_length) == 0;
    return overIpv6 ? ipv6Transport_ : snmp_sess_transport(snmp_sess_pointer(main_session));
}

void SimAgent::CheckSets(netsnmp_agent_request_info* info, netsnmp_request_info* requests) {
    std::vector<SetBinding> pdu;
    // The whole PDU is gathered from the request's packet, not only this registration's requests,
    // so row rules also see bindings served by other subtrees.
    for (const netsnmp_variable_list* vb = info->asp->pdu->variables; vb; vb = vb->next_variable)
        pdu.emplace_back(ToOid(vb->name, vb->name_length), FromVarbind(vb));
    for (netsnmp_request_info* request = requests; request; request = request->next) {
        if (request->processed) continue;
        const netsnmp_variable_list* vb = request->requestvb;
        const Oid name = ToOid(vb->name, vb->name_length);
        // An error switch refuses the binding before the store judges it.
        int status = faults_.ErrorFor(name);
        if (status == 0) status = store_.CheckSet(name, FromVarbind(vb), pdu);
        if (status != 0) netsnmp_set_request_error(info, request, status);
    }
}

void SimAgent::CommitSets(netsnmp_request_info* requests) {
    // Every binding is applied in PDU order, none skipped; the first binding into a new row is the
    // one that builds it.
    for (netsnmp_request_info* request = requests; request; request = request->next) {
        const netsnmp_variable_list* vb = request->requestvb;
        store_.ApplySet(ToOid(vb->name, vb->name_length), FromVarbind(vb));
    }
}

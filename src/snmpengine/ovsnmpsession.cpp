/*
 * Wraps the SNMP library behind one process-wide session object. CreateGlobalSession initialises
 * the library, advances the boot counter and installs the global instance. SendSync, SendAsync and
 * Post then route requests to library sessions that are opened on demand, one per target and per
 * kind (synchronous or asynchronous). An asynchronous request is recorded in outstanding_ under a
 * numeric id, which the library hands back to OnResponse; OnResponse erases the entry and runs its
 * completion at most once. ProcessPendingEvents is driven by the event pump through
 * SocketDescriptors and NextTimeout: it delivers posted responses first, then polls each
 * asynchronous library session without blocking. Closing a session or the whole object ends its
 * outstanding requests with SessionClosing, and a close during a tick is deferred until the tick
 * ends.
 */
#include "ovsnmpsession.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "ovbootcounter.h"
#include "ovexception.h"
#include "ovnetsnmpresult.h"
#include "ovnetsnmpvb.h"
#include "ovusmprotocols.h"
#include "snmpeventprocessor.h"

namespace {

// Set only by CreateGlobalSession and cleared by DestroyGlobal. OnResponse and the checks after
// completions compare against it to notice that a completion has destroyed the session.
OvSNMPSession* g_session = nullptr;

// A security failure the library gives no number for: the user-based
// security model's general error.
constexpr int32_t kUsmError = 1401;

// The library reads the environment for its MIB search path at start-up;
// with both lists empty it loads no MIB file and writes no MIB index.
class EmptyMibEnvironment {
public:
    // The variables are blanked in the constructor and restored in the destructor, so they stay
    // empty exactly for the scope that holds the object: InitialiseLibraryOnce's call to
    // init_snmp.
    EmptyMibEnvironment() {
        Save("MIBS", mibs_);
        Save("MIBDIRS", mibdirs_);
    }
    ~EmptyMibEnvironment() {
        Restore("MIBS", mibs_);
        Restore("MIBDIRS", mibdirs_);
    }

private:
    // The earlier value is kept only when the variable existed. A variable that was set, even to
    // an empty string, is put back, and one that was absent is removed again.
    static void Save(const char* name, std::optional<std::string>& saved) {
        if (const char* v = std::getenv(name)) saved = v;
        setenv(name, "", 1);
    }
    static void Restore(const char* name, const std::optional<std::string>& saved) {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> mibs_, mibdirs_;
};

// The static flag makes later calls, such as those from a second CreateGlobalSession, return at
// once. The switches must be set before init_snmp, because init_snmp is what reads configuration
// and persistent state.
void InitialiseLibraryOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    snmp_disable_log();
    // With no handler on, the library writes its complaints (about a datagram
    // it cannot decode, say) to stderr all the same; this one drops them.
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_NONE, LOG_DEBUG);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_CONFIG_LOAD, 1);
    // Some subsystems create folders in the persistent directory whatever
    // the switches say; one below a device file can never be created.
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, "/dev/null");
    EmptyMibEnvironment noMibs;
    init_snmp("ovsnmp");
}

// Probes whether the process may open and bind an IPv4 UDP socket at all. The zero-filled address
// means any local interface and an ephemeral port. The socket is closed again at once and only the
// outcome is kept.
bool CanBindUdp() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    sockaddr_in any{};
    any.sin_family = AF_INET;
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) == 0;
    close(fd);
    return bound;
}

// Adds a "/" unless the directory already ends in "/" or "\". For example, "" gives the bare file
// name, "/var/ov" gives "/var/ov/" plus the name, and "/var/ov/" is used as it is.
std::string BootCounterPath(const std::string& directory) {
    if (directory.empty()) return OvSNMPSession::BootCounterFile;
    const bool endsWithSeparator = directory.back() == '/' || directory.back() == '\\';
    return directory + (endsWithSeparator ? "" : "/") + OvSNMPSession::BootCounterFile;
}

// Returns the count that Advance reports. A failed write becomes one exception and every other
// non-Ok status another, so no session is created when the count cannot be kept.
uint32_t CountEngineBoot(const std::string& directory) {
    uint32_t boots = 0;
    switch (OvBootCounter::Advance(BootCounterPath(directory), OvSNMPSession::EngineId, boots)) {
        case OvBootCounter::Status::Ok:
            return boots;
        case OvBootCounter::Status::WriteFailed:
            throw OvException::Own(OvBootCounterNotSaved);
        default:
            throw OvException::Own(OvBootCounterNotLoaded);
    }
}

// A context engine ID given as hexadecimal digits ("800007E5...", with or
// without "0x") is sent as those bytes; any other text as its characters.
std::string ContextEngineIdBytes(const std::string& text) {
    // Example: "0x0a0B" loses its prefix, passes the even-length and hex-digit checks and becomes
    // the two bytes 10 and 11. "abc" fails the even-length check and is returned as text. "0x"
    // alone keeps its prefix, because the prefix is stripped only when digits follow, so it fails
    // the digit check and is also returned as text.
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits = digits.substr(2);
    if (digits.empty() || digits.size() % 2 != 0 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return text;
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The library takes the boots value as a configuration line and counts the
// start it stands for itself.
void SetLocalEngineBoots(uint32_t boots) {
    // Example: a counted boot of 5 becomes the line "engineBoots 4", which the library raises to 5
    // when it counts this start.
    std::string line = "engineBoots " + std::to_string(boots - 1);
    netsnmp_config(line.data());
}

// Maps the PDU kind to the library's command code. The final return only covers a value outside
// the listed kinds.
int PduCommand(OvPdu::Kind kind) {
    switch (kind) {
        case OvPdu::Kind::Get:
            return SNMP_MSG_GET;
        case OvPdu::Kind::GetNext:
            return SNMP_MSG_GETNEXT;
        case OvPdu::Kind::GetBulk:
            return SNMP_MSG_GETBULK;
        case OvPdu::Kind::Set:
            return SNMP_MSG_SET;
        case OvPdu::Kind::Response:
            return SNMP_MSG_RESPONSE;
    }
    return SNMP_MSG_GET;
}

// Copies into a malloc'd buffer with one extra NUL byte that the length does not count. The buffer
// becomes a field of the PDU, and snmp_free_pdu releases such fields with free.
void CopyBytes(u_char*& dest, size_t& destLen, const std::string& bytes) {
    dest = static_cast<u_char*>(malloc(bytes.size() + 1));
    std::memcpy(dest, bytes.data(), bytes.size());
    dest[bytes.size()] = 0;
    destLen = bytes.size();
}

// For GetBulk only, non-repeaters and max-repetitions are copied. User targets carry the security
// level and an optional context name and context engine ID. Community targets send the write
// community for Set and the read community otherwise. When any binding cannot be appended, the
// half-built PDU is freed and null is returned, which both senders report as InvalidPdu.
netsnmp_pdu* BuildLibraryPdu(const OvSNMPTarget& target, const OvPdu& pdu) {
    netsnmp_pdu* p = snmp_pdu_create(PduCommand(pdu.Type));
    if (pdu.Type == OvPdu::Kind::GetBulk) {
        p->non_repeaters = pdu.NonRepeaters;
        p->max_repetitions = pdu.MaxRepetitions;
    }
    if (target.IsUserTarget()) {
        p->securityLevel = pdu.SecurityLevel;
        if (!pdu.ContextName.empty())
            CopyBytes(reinterpret_cast<u_char*&>(p->contextName), p->contextNameLen, pdu.ContextName);
        if (!pdu.ContextEngineID.empty())
            CopyBytes(p->contextEngineID, p->contextEngineIDLen, ContextEngineIdBytes(pdu.ContextEngineID));
    } else {
        const std::string& community = pdu.Type == OvPdu::Kind::Set ? target.WriteCommunity : target.ReadCommunity;
        CopyBytes(p->community, p->community_len, community);
    }
    for (const OvVb& vb : pdu.Vbs) {
        if (!AppendToLibraryPdu(p, vb)) {
            snmp_free_pdu(p);
            return nullptr;
        }
    }
    return p;
}

// What a callback that brings no response stands for. A security failure
// comes with the agent's report, which names it as a synchronous request
// would see it, or else with the session's error number.
int32_t CallbackResult(int operation, const netsnmp_session* session, const netsnmp_pdu* report) {
    // A security error that arrives with an agent REPORT is mapped like a synchronous response. A
    // timeout and a failed send each give their own result. A security error without a report uses
    // the session's error number, or kUsmError when that number is 0. Any other operation counts
    // as SessionClosing.
    if (operation == NETSNMP_CALLBACK_OP_SEC_ERROR && report && report->command == SNMP_MSG_REPORT)
        return ResponseResult(report);
    switch (operation) {
        case NETSNMP_CALLBACK_OP_TIMED_OUT:
            return OvSnmpResult::Timeout;
        case NETSNMP_CALLBACK_OP_SEND_FAILED:
            return OvSnmpResult::TransportFailed;
        case NETSNMP_CALLBACK_OP_SEC_ERROR:
            return session && session->s_snmp_errno != 0 ? NetSnmpErrorToResult(session->s_snmp_errno) : kUsmError;
        default:
            return OvSnmpResult::SessionClosing;
    }
}

// snmp_sess_error hands back a heap string, which is freed unread. When the library set no SNMP
// error number, the generic error is reported, so a failure never turns into success.
int32_t SessionError(void* handle) {
    int systemError = 0, snmpError = 0;
    char* text = nullptr;
    snmp_sess_error(handle, &systemError, &snmpError, &text);
    free(text);
    return NetSnmpErrorToResult(snmpError != 0 ? snmpError : SNMPERR_GENERR);
}

}  // namespace

// Owns one library session handle and closes it on destruction, so removing the owner from
// sessions_ or closing_ is what closes the library session. securityName is empty for community
// targets and is what ForgetUserKeys matches on.
struct OvSNMPSession::LibrarySession {
    void* handle = nullptr;
    std::string securityName;
    ~LibrarySession() {
        if (handle) snmp_sess_close(handle);
    }
};

// One pending asynchronous request or posted response, stored under its id in outstanding_.
// cancelled suppresses the completion but leaves the entry in place until the library answers, the
// request times out or its session closes. posted holds the response that DeliverPosted hands
// over.
struct OvSNMPSession::Outstanding {
    Completion completion;
    std::string sessionKey;  // empty for a posted response
    bool cancelled = false;
    std::optional<OvPdu> posted;
};

OvSNMPSession::OvSNMPSession() : pump_(std::make_unique<SnmpEventProcessor>()) {}

// The pump is stopped first so that no tick runs during teardown. outstanding_ is emptied before
// the completions run, so a completion that calls Cancel or IsOutstanding sees nothing pending.
// Clearing sessions_ afterwards closes every library session.
OvSNMPSession::~OvSNMPSession() {
    pump_->Stop();
    // Closing with requests outstanding: their owners only count them off.
    auto outstanding = std::move(outstanding_);
    for (auto& [id, entry] : outstanding)
        if (!entry->cancelled && entry->completion) entry->completion(OvSnmpResult::SessionClosing, nullptr);
    sessions_.clear();
}

OvSNMPSession* OvSNMPSession::Global() { return g_session; }

// g_session is cleared before the delete, so completions run from the destructor, and any late
// library callback, already find no global session.
void OvSNMPSession::DestroyGlobal() {
    OvSNMPSession* session = g_session;
    g_session = nullptr;
    delete session;
}

// Any previous session is torn down first. The bind probe and the boot counter can throw before a
// new object exists. The engine ID and the boots value must reach the library before any session
// opens. The defaults are reset and the walk settings reloaded only once the new session is
// global, and the pump starts last.
void CreateGlobalSession(const std::string& directory) {
    OvSNMPSession::DestroyGlobal();
    InitialiseLibraryOnce();
    if (!CanBindUdp()) throw OvException::Own(OvSessionNotCreated);
    const uint32_t boots = CountEngineBoot(directory);
    setup_engineID(nullptr, OvSNMPSession::EngineId);
    SetLocalEngineBoots(boots);
    auto* session = new OvSNMPSession();
    session->engineBoots_ = boots;
    g_session = session;
    ResetDefaultSettings();
    DefaultSettings().Walk = WalkSettingsFromStore();
    session->pump_->Start();
}

// CloseSession returns the next iterator, which keeps this erase loop valid. In the user list,
// next is read before the current user is removed and freed.
void OvSNMPSession::ForgetUserKeys(const std::string& securityName) {
    // The library keeps one key set per user and engine. A session with new
    // pass phrases must not meet the keys of an older one.
    for (auto it = sessions_.begin(); it != sessions_.end();)
        it = it->second->securityName == securityName ? CloseSession(it) : std::next(it);
    for (usmUser* user = usm_get_userList(); user;) {
        usmUser* next = user->next;
        if (user->name && securityName == user->name) {
            usm_remove_user(user);
            usm_free_user(user);
        }
        user = next;
    }
}

// Library sessions are cached under "sync|" or "async|" plus the target's session key, so a target
// gets at most one session of each kind. For a user target, the keys of that security name are
// dropped unless a session of either kind with the same session key, and so the same pass phrases,
// is open. An asynchronous open beside a matching synchronous session keeps its keys, while a
// changed pass phrase first closes the older sessions of that name.
OvSNMPSession::LibrarySession* OvSNMPSession::SessionFor(const OvSNMPTarget& target, bool synchronous,
                                                         int32_t& result) {
    result = OvSnmpResult::Success;
    const std::string key = (synchronous ? "sync|" : "async|") + target.SessionKey();
    if (auto it = sessions_.find(key); it != sessions_.end()) return it->second.get();

    if (target.IsUserTarget()) {
        const std::string keyPrefix = target.SessionKey();
        bool sameKeysInUse = false;
        for (const auto& [k, s] : sessions_)
            if (s->securityName == target.SecurityName && k.substr(k.find('|') + 1) == keyPrefix) sameKeysInUse = true;
        if (!sameKeysInUse) ForgetUserKeys(target.SecurityName);
    }

    netsnmp_session init;
    snmp_sess_init(&init);
    const std::string peer = target.Transport();
    init.peername = const_cast<char*>(peer.c_str());
    init.retries = target.Retries;
    // Timeout is in hundredths of a second, and the library takes microseconds: the default 100
    // becomes 1,000,000 µs, one second.
    init.timeout = static_cast<long>(target.Timeout) * 10000L;
    // Version codes follow the settings: 3 opens SNMPv3, 1 opens SNMPv2c, and any other value
    // opens SNMPv1.
    init.version = target.Version == 3 ? SNMP_VERSION_3 : target.Version == 1 ? SNMP_VERSION_2c : SNMP_VERSION_1;
    // The community and security name are held in locals whose buffers init points at; the locals
    // stay alive until snmp_sess_open has run.
    std::string community = target.ReadCommunity;
    init.community = reinterpret_cast<u_char*>(community.data());
    init.community_len = community.size();

    std::string securityName = target.SecurityName;
    if (target.IsUserTarget()) {
        init.securityModel = target.SecurityModel;
        init.securityLevel = target.SecurityLevel;
        init.securityName = securityName.data();
        init.securityNameLen = securityName.size();
        // When the keys cannot be applied, null is returned with result holding the code from
        // ApplyKeys, and nothing is cached.
        if ((result = OvUsmProtocols::ApplyKeys(target, init)) != OvSnmpResult::Success) return nullptr;
    }

    // Opening an SNMPv3 session discovers the agent's engine ID; a silent
    // agent times out here.
    void* handle = snmp_sess_open(&init);
    if (!handle) {
        // The error number in init is used, or the generic error when none was set.
        result = NetSnmpErrorToResult(init.s_snmp_errno ? init.s_snmp_errno : SNMPERR_GENERR);
        return nullptr;
    }
    auto session = std::make_unique<LibrarySession>();
    session->handle = handle;
    session->securityName = target.IsUserTarget() ? target.SecurityName : std::string();
    return sessions_.emplace(key, std::move(session)).first->second.get();
}

// A failed session open returns its result, and a PDU that cannot be built gives InvalidPdu;
// otherwise the call blocks in the library. On a received response, the result is its
// ResponseResult and pdu is overwritten with the converted response. A timeout gives Timeout and
// any other failure gives the session's error, leaving pdu unchanged.
int32_t OvSNMPSession::SendSync(const OvSNMPTarget& target, OvPdu& pdu) {
    int32_t result = OvSnmpResult::Success;
    LibrarySession* session = SessionFor(target, true, result);
    if (!session) return result;
    netsnmp_pdu* request = BuildLibraryPdu(target, pdu);
    if (!request) return OvSnmpResult::InvalidPdu;
    netsnmp_pdu* response = nullptr;
    const int status = snmp_sess_synch_response(session->handle, request, &response);
    if (status == STAT_SUCCESS && response) {
        result = ResponseResult(response);
        pdu = FromLibraryPdu(response);
    } else if (status == STAT_TIMEOUT) {
        result = OvSnmpResult::Timeout;
    } else {
        result = SessionError(session->handle);
    }
    if (response) snmp_free_pdu(response);
    return result;
}

int32_t OvSNMPSession::SendAsync(const OvSNMPTarget& target, const OvPdu& pdu, Completion completion, RequestId& id) {
    int32_t result = OvSnmpResult::Success;
    LibrarySession* session = SessionFor(target, false, result);
    if (!session) return result;
    netsnmp_pdu* request = BuildLibraryPdu(target, pdu);
    if (!request) return OvSnmpResult::InvalidPdu;
    // The id is taken before the send, so a failed send still uses up a number.
    id = nextId_++;
    // The library gets the request's number, never a pointer, so a cancelled
    // or finished entry cannot be reached through a late callback.
    if (snmp_sess_async_send(session->handle, request, &OvSNMPSession::OnResponse,
                             reinterpret_cast<void*>(static_cast<uintptr_t>(id))) == 0) {
        // snmp_sess_async_send returns 0 on failure without taking the PDU, so it is freed here.
        snmp_free_pdu(request);
        return SessionError(session->handle);
    }
    // The entry is recorded after the send returns. This works because the callback only runs
    // later, from the reads and timeouts in ProcessPendingEvents. The pump is rescheduled so that
    // it waits on the new request's socket and timeout.
    auto entry = std::make_unique<Outstanding>();
    entry->completion = std::move(completion);
    entry->sessionKey = SessionKeyOf(*session);
    outstanding_.emplace(id, std::move(entry));
    pump_->Reschedule();
    return OvSnmpResult::Success;
}

// A posted response needs no library session. Its empty session key means CloseSession never ends
// it, and NextTimeout reports 0 so that the next tick delivers it with status Success.
void OvSNMPSession::Post(const OvPdu& response, Completion completion, RequestId& id) {
    id = nextId_++;
    auto entry = std::make_unique<Outstanding>();
    entry->completion = std::move(completion);
    entry->posted = response;
    outstanding_.emplace(id, std::move(entry));
    posted_.push_back(id);
    pump_->Reschedule();
}

void OvSNMPSession::DeliverPosted() {
    // Responses posted by these completions wait for the next turn.
    const std::vector<RequestId> due = std::exchange(posted_, {});
    for (const RequestId id : due) {
        auto it = outstanding_.find(id);
        if (it == outstanding_.end()) continue;
        // Each entry is removed before its completion runs, so the completion may post or cancel
        // freely, and a cancelled entry is dropped without a call. If a completion destroyed the
        // session, the loop stops at once because this object is gone.
        std::unique_ptr<Outstanding> entry = std::move(it->second);
        outstanding_.erase(it);
        if (!entry->cancelled && entry->completion) entry->completion(OvSnmpResult::Success, &*entry->posted);
        if (g_session != this) return;
    }
}

// Always returns 1 to the library. The magic value is the id that SendAsync passed. Unknown ids
// belong to requests that already finished, whose session was closed, or that outlived the process
// session, and are ignored. A received message is converted and passed with its ResponseResult;
// every other operation passes CallbackResult and no PDU.
int OvSNMPSession::OnResponse(int operation, snmp_session* librarySession, int, snmp_pdu* pdu, void* magic) {
    OvSNMPSession* self = g_session;
    // A retransmission is news only to the library.
    if (!self || operation == NETSNMP_CALLBACK_OP_RESEND) return 1;
    const auto id = static_cast<RequestId>(reinterpret_cast<uintptr_t>(magic));
    auto it = self->outstanding_.find(id);
    if (it == self->outstanding_.end()) return 1;
    std::unique_ptr<Outstanding> entry = std::move(it->second);
    self->outstanding_.erase(it);
    if (entry->cancelled || !entry->completion) return 1;
    if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE && pdu) {
        const auto* response = static_cast<const netsnmp_pdu*>(pdu);
        const OvPdu converted = FromLibraryPdu(response);
        entry->completion(ResponseResult(response), &converted);
    } else {
        entry->completion(CallbackResult(operation, librarySession, pdu), nullptr);
    }
    return 1;
}

// Linear search for the map key that owns this library session; the result is empty when none
// does.
std::string OvSNMPSession::SessionKeyOf(const LibrarySession& session) const {
    for (const auto& [key, s] : sessions_)
        if (s.get() == &session) return key;
    return {};
}

OvSNMPSession::SessionMap::iterator OvSNMPSession::CloseSession(SessionMap::iterator it) {
    const std::string key = it->first;
    // Inside a tick the library may still be working in this session; it is
    // closed when the tick ends.
    if (processing_) closing_.push_back(std::move(it->second));
    // Without processing_, this erase destroys the LibrarySession and closes the library session
    // at once. During a tick, the erased pointer is already empty and the handle lives on in
    // closing_.
    it = sessions_.erase(it);
    // Requests the closed session still owed an answer end as if the whole
    // session closed.
    std::vector<std::unique_ptr<Outstanding>> orphans;
    // Orphans are collected first and completed afterwards, so a completion that sends or cancels
    // cannot change outstanding_ while it is being iterated. Posted entries have an empty key and
    // never match.
    for (auto o = outstanding_.begin(); o != outstanding_.end();) {
        if (o->second->sessionKey == key) {
            orphans.push_back(std::move(o->second));
            o = outstanding_.erase(o);
        } else {
            ++o;
        }
    }
    for (auto& orphan : orphans)
        if (!orphan->cancelled && orphan->completion) orphan->completion(OvSnmpResult::SessionClosing, nullptr);
    return it;
}

// Only marks the entry. It stays in outstanding_, and IsOutstanding keeps reporting it, until the
// library answers or times it out or its session closes. Unknown ids are ignored.
void OvSNMPSession::Cancel(RequestId id) {
    if (auto it = outstanding_.find(id); it != outstanding_.end()) it->second->cancelled = true;
}

bool OvSNMPSession::IsOutstanding(RequestId id) const { return outstanding_.count(id) != 0; }

namespace {

// True when the key starts with "async|"; rfind at position 0 is a prefix test.
bool IsAsynchronous(const std::string& sessionKey) { return sessionKey.rfind("async|", 0) == 0; }

}  // namespace

std::vector<int> OvSNMPSession::SocketDescriptors() const {
    // A synchronous session reads its own socket while it waits.
    std::vector<int> fds;
    for (const auto& [key, session] : sessions_)
        if (IsAsynchronous(key))
            if (netsnmp_transport* t = snmp_sess_transport(session->handle)) fds.push_back(t->sock);
    return fds;
}

// Returns the smallest timeout any asynchronous session reports: sessions due in 300000 µs and
// 1200000 µs give 300000. block starts at 1, so a session with nothing pending is skipped, and
// with no session left the result is empty.
std::optional<std::chrono::microseconds> OvSNMPSession::NextTimeout() const {
    if (!posted_.empty()) return std::chrono::microseconds(0);
    std::optional<std::chrono::microseconds> earliest;
    for (const auto& [key, session] : sessions_) {
        if (!IsAsynchronous(key)) continue;
        int fds = 0, block = 1;
        fd_set readable;
        FD_ZERO(&readable);
        timeval tv{};
        snmp_sess_select_info(session->handle, &fds, &readable, &tv, &block);
        // The library leaves block set while nothing of this session waits.
        if (block) continue;
        const std::chrono::microseconds due(static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec);
        if (!earliest || due < *earliest) earliest = due;
    }
    return earliest;
}

// processing_ makes CloseSession defer library closes until closing_ is cleared at the end. Posted
// responses go first, and if a completion among them destroyed the session, the method returns at
// once. Each asynchronous session is then polled, read when its socket is readable (which runs
// OnResponse), and handed to snmp_sess_timeout to retransmit or expire its requests.
void OvSNMPSession::ProcessPendingEvents() {
    processing_ = true;
    DeliverPosted();
    if (g_session != this) return;
    // Completions may open and close sessions; walk a snapshot of the keys.
    std::vector<std::string> keys;
    for (const auto& [key, session] : sessions_)
        if (IsAsynchronous(key)) keys.push_back(key);
    for (const std::string& key : keys) {
        const auto found = sessions_.find(key);
        // A completion run for an earlier session may have closed this one, so keys no longer in
        // the map are skipped.
        if (found == sessions_.end()) continue;
        void* handle = found->second->handle;
        int fds = 0, block = 0;
        fd_set readable;
        FD_ZERO(&readable);
        timeval tv{};
        snmp_sess_select_info(handle, &fds, &readable, &tv, &block);
        timeval zero{};
        // The zero timeval makes select return at once, which keeps the tick from blocking.
        if (fds > 0 && select(fds, &readable, nullptr, nullptr, &zero) > 0) snmp_sess_read(handle, &readable);
        snmp_sess_timeout(handle);
    }
    processing_ = false;
    closing_.clear();
}

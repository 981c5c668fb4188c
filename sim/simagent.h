#pragma once

#include "faultswitches.h"
#include "frontpanelanimator.h"
#include "mibstore.h"
#include "requestjournal.h"
#include "simoptions.h"

#include <optional>
#include <string>
#include <utility>

struct netsnmp_mib_handler_s;
struct netsnmp_handler_registration_s;
struct netsnmp_agent_request_info_s;
struct netsnmp_request_info_s;
struct snmp_pdu;
struct netsnmp_transport_s;

// The simulated switch's SNMP agent: Net-SNMP's agent library with the
// SNMPv3 framework modules, the switch's objects served from a MibStore, a
// request journal and test faults. Everything it writes lies in the state dir.
class SimAgent {
public:
    SimAgent(const SimOptions& options, MibStore& store);
    ~SimAgent();
    SimAgent(const SimAgent&) = delete;
    SimAgent& operator=(const SimAgent&) = delete;

    // Serves until SIGTERM or SIGINT; returns the process exit code.
    int Run();

    // Files in the state dir.
    static constexpr const char* JournalFile = "journal.txt";
    static constexpr const char* kFaultsFile = "faults.txt";
    static constexpr const char* kReadyFile = "ready";
    static constexpr const char* kLogFile = "agent.log";

private:
    void PrepareStateDir() const;
    void WriteConfig() const;
    void StartLibrary();
    void ListenOnIpv6Loopback();
    void RegisterSubtrees();
    void MarkReady() const;

    static int OnAccessCheck(int major, int minor, void* serverArg, void* clientArg);
    static int OnRequest(netsnmp_mib_handler_s* handler, netsnmp_handler_registration_s* registration,
                         netsnmp_agent_request_info_s* info, netsnmp_request_info_s* requests);
    static void OnLedTimer(unsigned int clientReg, void* clientArg);

    void ServeGet(netsnmp_agent_request_info_s* info, netsnmp_request_info_s* requests);
    void ServeGetNext(netsnmp_handler_registration_s* registration, netsnmp_agent_request_info_s* info,
                      netsnmp_request_info_s* requests);
    // The value an object answers with, as the faults make it; empty for none.
    std::optional<SimValue> ValueOf(const Oid& name) const;
    // What a get-next of `asked` inside the subtree `root` answers.
    std::optional<std::pair<Oid, SimValue>> NextOf(const Oid& root, const Oid& asked) const;
    // The raw responder of the response faults: answers a v1/v2c request
    // from the store with a message it encodes itself.
    void AnswerRaw(const snmp_pdu& request) const;
    void FillResponse(snmp_pdu* response, const snmp_pdu& request) const;
    void Send(snmp_pdu* response, FaultSwitches::Damage damage) const;
    // The transport a request came in on, for answering it.
    netsnmp_transport_s* TransportOf(const snmp_pdu& request) const;
    void CheckSets(netsnmp_agent_request_info_s* info, netsnmp_request_info_s* requests);
    void CommitSets(netsnmp_request_info_s* requests);

    std::string StatePath(const std::string& name) const;

    SimOptions options_;
    MibStore& store_;
    RequestJournal journal_;
    FaultSwitches faults_;
    FrontPanelAnimator animator_;
    netsnmp_transport_s* ipv6Transport_ = nullptr;  // the agent library's; null without IPv6
};

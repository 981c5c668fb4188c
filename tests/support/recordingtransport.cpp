/*
 * Provides an in-memory SNMP agent and a transport that records each sent PDU with its target.
 * Synchronous sends are answered from the agent at once. Asynchronous sends and posted responses
 * wait in a queue until DeliverAll runs their completions, or until FailAll or Cancel disposes of
 * them. After recording, a nonzero ForcedStatus short-circuits both send paths.
 */
#include "recordingtransport.h"

// Objects are keyed by parsed arcs rather than text, so 1.10 sorts after 1.9; putting an OID again
// replaces its value.
void MemoryAgent::Put(const std::string& oid, int32_t value) {
    OvVb vb;
    vb.Oid = oid;
    vb.SetInteger(value);
    std::vector<uint32_t> arcs;
    OvVb::ParseArcs(oid, arcs);
    objects_[arcs] = vb;
}

void MemoryAgent::PutText(const std::string& oid, const std::string& text) {
    OvVb vb;
    vb.Oid = oid;
    vb.SetOctets(text);
    std::vector<uint32_t> arcs;
    OvVb::ParseArcs(oid, arcs);
    objects_[arcs] = vb;
}

// Answers each varbind in order. GetNext gives the first stored object after the asked OID, and
// Get gives the exact object or NoSuchInstance. Any other type stores the asked varbind and echoes
// it.
int32_t MemoryAgent::Answer(const OvPdu& request, OvPdu& response) {
    response = OvPdu{};
    response.Type = OvPdu::Kind::Response;
    int index = 0;
    for (const OvVb& asked : request.Vbs) {
        ++index;
        std::vector<uint32_t> arcs;
        OvVb::ParseArcs(asked.Oid, arcs);
        OvVb answer = asked;
        if (request.Type == OvPdu::Kind::GetNext) {
            const auto it = objects_.upper_bound(arcs);
            if (it == objects_.end()) {
                // Version1 has no end-of-view marker. The whole response becomes the request's
                // varbinds with error status 2 and the 1-based position of the varbind that ran
                // off the end, and answers built so far are dropped.
                if (Version1) {
                    response.Vbs = request.Vbs;
                    response.ErrorStatus = 2;
                    response.ErrorIndex = index;
                    return 2;
                }
                answer.Syntax = OvVb::EndOfMibView;
            } else {
                answer = it->second;
            }
        } else if (request.Type == OvPdu::Kind::Get) {
            const auto it = objects_.find(arcs);
            if (it == objects_.end())
                answer.Syntax = OvVb::NoSuchInstance;
            else
                answer = it->second;
        } else {
            objects_[arcs] = asked;
        }
        response.Vbs.push_back(answer);
    }
    return 0;
}

// Records before checking ForcedStatus, so forced failures still show in Sent and Targets;
// otherwise the caller's PDU is overwritten by the response.
int32_t RecordingTransport::SendSync(const OvSNMPTarget& target, OvPdu& pdu) {
    Sent.push_back(pdu);
    Targets.push_back(target);
    if (ForcedStatus != 0) return ForcedStatus;
    OvPdu response;
    const int32_t status = agent_.Answer(pdu, response);
    pdu = response;
    return status;
}

int32_t RecordingTransport::SendAsync(const OvSNMPTarget& target, const OvPdu& pdu, Completion completion,
                                      RequestId& id) {
    Sent.push_back(pdu);
    Targets.push_back(target);
    if (ForcedStatus != 0) return ForcedStatus;
    // Ids come from a running counter, and the agent is only asked at delivery, so objects put
    // after sending are seen.
    id = next_++;
    outstanding_[id] = {pdu, std::move(completion)};
    return 0;
}

// Queues a ready response with an empty request; DeliverAll passes it with status 0 without asking
// the agent.
void RecordingTransport::Post(const OvPdu& response, Completion completion, RequestId& id) {
    id = next_++;
    outstanding_[id] = {OvPdu{}, std::move(completion), response};
}

// A cancelled request is never completed, but its id stays in Cancelled for checks.
void RecordingTransport::Cancel(RequestId id) {
    Cancelled.insert(id);
    outstanding_.erase(id);
}

int RecordingTransport::DeliverAll() {
    // The queue is moved out and cleared before completions run, so a request sent from a
    // completion lands in the next batch. The return value counts only this batch.
    auto batch = std::move(outstanding_);
    outstanding_.clear();
    for (auto& [id, o] : batch) {
        if (o.posted) {
            o.completion(0, &*o.posted);
            continue;
        }
        OvPdu response;
        const int32_t status = agent_.Answer(o.request, response);
        o.completion(status, &response);
    }
    return static_cast<int>(batch.size());
}

// Every queued completion, posted ones included, gets the status and a null response.
void RecordingTransport::FailAll(int32_t status) {
    auto batch = std::move(outstanding_);
    outstanding_.clear();
    for (auto& [id, o] : batch) o.completion(status, nullptr);
}

// Collects the varbind OIDs in order for comparing sent PDUs.
std::vector<std::string> Oids(const OvPdu& pdu) {
    std::vector<std::string> oids;
    for (const OvVb& vb : pdu.Vbs) oids.push_back(vb.Oid);
    return oids;
}

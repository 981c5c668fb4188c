#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ovpdu.h"

// The read-ahead of one table walk: a GetBulk asks for the rows after the
// ones a get-next would ask for, and each following get-next of the walk is
// answered from them exactly as the agent answered, until one asks for
// something they do not tell. Then the next GetBulk goes out.
//
// How many rows one GetBulk asks for: as many as fit, by the size of the
// largest row of the last response (before the first, a conservative guess
// per binding), into the payload of one Ethernet frame with room for the
// message headers, and at most MaxRepetitionsLimit.
class OvBulkWalk {
public:
    static constexpr int DatagramBytes = 1472;    // 1500-byte MTU less the IPv4 and UDP headers
    static constexpr int HeaderAllowance = 160;   // message, PDU and SNMPv3 security headers
    static constexpr int GuessedIndexBytes = 12;  // an instance of a few arcs
    static constexpr int GuessedValueBytes = 40;  // a value with its type and length
    static constexpr int MaxRepetitionsLimit = 50;

    // A new walk; bulk requests when allowed, nothing read ahead.
    void Restart(bool allowed);
    bool Active() const { return active_; }
    // The rest of this walk uses get-next.
    void FallBack();

    // The response the agent would give to a get-next PDU, when what was read
    // ahead tells every binding of it.
    std::optional<OvPdu> Answer(const OvPdu& getNext) const;
    // The GetBulk request for the same bindings and the rows after them.
    OvPdu BulkRequest(const OvPdu& getNext) const;
    // Keeps the rows of the response to BulkRequest(getNext); false when it
    // holds no complete row or reports an error.
    bool Learn(const OvPdu& getNext, const OvPdu& response);
    int MaxRepetitions(const OvPdu& getNext) const;

private:
    struct Column {
        std::vector<uint32_t> start;              // what the bulk request asked for
        std::vector<OvVb> answers;                // each the agent's get-next of the one before
        std::vector<std::vector<uint32_t>> arcs;  // the answers' OIDs
    };
    static std::optional<OvVb> Lookup(const Column& column, const std::string& oid);

    std::vector<Column> columns_;
    bool active_ = false;
    int rowBytes_ = 0;  // 0 until a response was measured
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ovbulkwalk.h"
#include "ovpdu.h"
#include "ovsnmperror.h"
#include "ovsnmpsettings.h"
#include "ovsnmptransport.h"
#include "ovsnmpvarlist.h"
#include "ovvb.h"

class OvSNMPRequest;

// Called once per asynchronous request with the caller's user data.
using OvSNMPCompletion = void (*)(void* userData, OvSNMPError& record, OvSNMPVarList& list);

// Yields the value to write for a position in a write's selection.
class OvSNMPValueSource {
public:
    virtual ~OvSNMPValueSource() = default;
    virtual std::string ValueAt(int position) const = 0;
};

// Reads and writes the variable list it owns through the SNMP session: a
// scalar group with one get, a table row by row with get-next, a write with
// one set. The settings are copied from the defaults when it is built.
//
// With SNMPv2c and SNMPv3 a table walk reads its rows ahead with GetBulk
// and still hands them over one get-next row at a time; an agent that
// answers a GetBulk with an error, with no complete row or not at all is
// walked with get-next for the rest of the walk. A walk ends with an error
// when a column's next OID does not follow the one asked for, and when it
// has read more than Walk.MaxTableRows rows.
class OvSNMPRequest : public OvSNMPRequestSettings {
public:
    static constexpr int DestroyWaitMs = 6000;

    bool UseGetNext = false;
    OvSNMPVarList List;
    std::string Condition;
    bool Alive = true;
    int32_t Pending = 0;

    OvSNMPRequest();
    virtual ~OvSNMPRequest();
    OvSNMPRequest(const OvSNMPRequest&) = delete;
    OvSNMPRequest& operator=(const OvSNMPRequest&) = delete;

    // Synchronous read; for a table the first or the next row, true while a
    // row was read. Other lists read with first true and give false.
    bool FetchRow(bool first);
    void GetAsync(OvSNMPCompletion completion, void* userData, bool first);
    // selection: comma-separated variable indexes, empty for all.
    bool SetSync(bool readBack, const std::string& selection, const OvSNMPValueSource* source = nullptr);
    void SetAsync(OvSNMPCompletion completion, void* userData, bool readBack, const std::string& selection,
                  const OvSNMPValueSource* source = nullptr);

    virtual std::string SubstituteVariables(const std::string& text, bool quoteStrings, char marker);
    virtual std::string DecodeIndex(int index, const std::string& suffix);
    virtual std::string EncodeIndex(int index);
    virtual void ValueFromVb(int index, const OvVb& vb);
    virtual void ValueToVb(int index, OvVb& vb);
    virtual void EvaluateExpression(int index, bool afterRead);
    virtual bool EvaluateCondition(const std::string& text);
    virtual bool IsColumnEnd(const std::string& baseOid, const std::string& previousInstanceOid,
                             const std::string& responseOid);

    // The variable's OID with the list's Instance appended.
    std::string BaseOid(int index) const;
    // The index columns' instance sub-identifiers, joined with ".".
    std::string RowIndex();

    // Sends through another transport than the process's session (tests).
    void SetTransport(OvSNMPTransport* transport) { transport_ = transport; }

private:
    enum class PduKind { ReadFirst, ReadNext, Write };
    using Handler = OvSNMPTransport::Completion;
    struct Outcome {
        bool rowRead = false;
        bool endOfView = false;
        bool allEnded = false;
    };

    bool IsTable() const;
    OvPdu::Kind ReadOperation() const;
    OvPdu BuildPdu(PduKind kind);
    // What one asynchronous send has to tell its completion.
    struct AsyncCall {
        OvSNMPTarget target;
        std::size_t asked = 0;  // bindings sent
        OvSNMPCompletion completion = nullptr;
        void* userData = nullptr;
        bool readBack = false;
        bool read = false;
    };

    // walk: the response answers a read, whose OIDs must go forward.
    Outcome ProcessResponse(const OvPdu& response, int32_t code, bool walk);
    bool Increases(const std::string& asked, const std::string& answered) const;
    void StartWalk(bool first);
    void CountRow(const Outcome& outcome);
    bool ReadsAhead(const OvSNMPTarget& target, const OvPdu& pdu) const;
    int32_t ReadSync(const OvSNMPTarget& target, OvPdu& pdu);
    void ReadAsync(const OvSNMPTarget& target, const OvPdu& pdu, Handler handler);
    int32_t Dispatch(const OvSNMPTarget& target, const OvPdu& pdu, Handler handler);
    void Track(std::shared_ptr<OvSNMPTransport::RequestId> id);
    Handler Counted(Handler handler, std::shared_ptr<OvSNMPTransport::RequestId> id);
    void DecodeRowSuffix(const std::string& suffix);
    void MarkSelection(const std::string& selection, const OvSNMPValueSource* source);
    OvSNMPTransport& Transport() const;
    void Complete(const AsyncCall& call, int32_t status, const OvPdu* response);

    OvSNMPTransport* transport_ = nullptr;
    std::vector<OvSNMPTransport::RequestId> outstanding_;
    OvBulkWalk bulk_;
    int32_t walkRows_ = 0;
};

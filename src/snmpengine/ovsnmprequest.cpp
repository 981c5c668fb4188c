/*
 * Reads and writes one variable list (List) against an agent, either blocking or through a
 * completion. BuildPdu turns the readable or settable items into a Get, GetNext or Set PDU, and
 * ProcessResponse pairs the answers back with the items, stores their values and moves each table
 * column's InstanceOid on. Table walks also decode the row's key values from the OID suffix. Walks
 * of targets with Version 1 or 3 may be answered from an OvBulkWalk read-ahead, which StartWalk
 * resets on a first row. Asynchronous sends are counted in Pending and outstanding_ so the
 * destructor can wait for them and cancel what remains. Writes apply a selection and values to
 * List only while the PDU is built; ListRestorer puts the list back afterwards.
 */
#include "ovsnmprequest.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "ovboundedwait.h"
#include "ovexception.h"
#include "ovexpression.h"
#include "ovnetsnmpresult.h"
#include "ovnumlist.h"
#include "ovresultmap.h"
#include "ovsnmpsession.h"
#include "ovsnmpvalueconverter.h"

namespace {

// Compared with the mapped result code; on a table it means the walk may have reached the end of
// the agent's view and is not raised by itself.
constexpr int32_t kNoSuchName = -102;

// Restores a list from its copy when a write leaves, by return or by raise.
class ListRestorer {
public:
    // Copies the list when created and puts it back when it goes out of scope, so an exception
    // while building a write still restores it.
    explicit ListRestorer(OvSNMPVarList& list) : list_(list), saved_(list) {}
    ~ListRestorer() { Restore(); }
    void Restore() {
        // Only the first call assigns; after an early Restore, changes made to the list later
        // (such as read-back values) survive the destructor.
        if (!restored_) list_.Assign(saved_);
        restored_ = true;
    }

private:
    OvSNMPVarList& list_;
    OvSNMPVarList saved_;
    bool restored_ = false;
};

[[noreturn]] void Raise(const OvMappedResult& mapped) { throw OvException(mapped.Text, mapped.Code); }

// An agent answers every binding it was asked for; a response with fewer
// is malformed, whatever its error status says.
void CheckAnswered(const OvPdu& response, std::size_t asked) {
    if (response.Vbs.size() < asked) throw OvException::FromSnmpResult(OvSnmpResult::InvalidPdu);
}

// Arc vectors compare numerically arc by arc, which text comparison does not: "1.10" sorts before
// "1.9" as text, but {1,9} < {1,10}.
std::vector<uint32_t> ArcsOf(const std::string& oid) {
    std::vector<uint32_t> arcs;
    OvVb::ParseArcs(oid, arcs);
    return arcs;
}

}  // namespace

// Settings start from FromDefaults.
OvSNMPRequest::OvSNMPRequest() : OvSNMPRequestSettings(OvSNMPRequestSettings::FromDefaults()) {}

OvSNMPRequest::~OvSNMPRequest() {
    // Cleared first so completions that run while waiting send nothing further.
    Alive = false;
    // Waits at most DestroyWaitMs for Pending to reach zero; requests still in outstanding_
    // afterwards are then cancelled on the transport.
    OvBoundedWait::Until([this] { return Pending <= 0; }, DestroyWaitMs);
    // Whatever is still outstanding must never reach this object.
    if (!outstanding_.empty() && (transport_ || OvSNMPSession::Global()))
        for (const auto id : outstanding_) Transport().Cancel(id);
}

// Uses the transport given to this request, else the global session; throws OvSessionNotCreated
// when there is neither.
OvSNMPTransport& OvSNMPRequest::Transport() const {
    if (transport_) return *transport_;
    OvSNMPSession* session = OvSNMPSession::Global();
    if (!session) throw OvException::Own(OvSessionNotCreated);
    return *session;
}

bool OvSNMPRequest::IsTable() const { return List.ItemType == MVT_FMV || List.ItemType == MVT_UMV; }

std::string OvSNMPRequest::BaseOid(int index) const {
    const std::string& oid = List.Item(index).Oid;
    return List.Instance.empty() ? oid : oid + "." + List.Instance;
}

// Encodes key items 0 to KeyCount-1 and joins them with dots; with KeyCount 0 the index is empty.
std::string OvSNMPRequest::RowIndex() {
    std::string index;
    for (int k = 0; k < List.KeyCount; ++k) {
        if (k) index += ".";
        index += EncodeIndex(k);
    }
    return index;
}

// SVT_SV always uses Get, MVT_SV uses GetNext only when UseGetNext is set, and both table types
// always use GetNext; any other type throws OvBadItemType.
OvPdu::Kind OvSNMPRequest::ReadOperation() const {
    switch (List.ItemType) {
        case SVT_SV:
            return OvPdu::Kind::Get;
        case MVT_SV:
            return UseGetNext ? OvPdu::Kind::GetNext : OvPdu::Kind::Get;
        case MVT_FMV:
        case MVT_UMV:
            return OvPdu::Kind::GetNext;
        default:
            throw OvException::Own(OvBadItemType);
    }
}

// Items that are skipped leave no binding, so binding positions differ from item indexes;
// ProcessResponse skips unreadable items the same way to pair them up again.
OvPdu OvSNMPRequest::BuildPdu(PduKind kind) {
    OvPdu pdu;
    pdu.Type = kind == PduKind::Write ? OvPdu::Kind::Set : ReadOperation();
    pdu.SecurityLevel = Security.SecurityLevel;
    pdu.ContextName = Scope.ContextName;
    pdu.ContextEngineID = Scope.ContextEngineID;
    const bool table = IsTable();
    for (int i = 0; i < List.Count(); ++i) {
        OvVb vb;
        switch (kind) {
            case PduKind::ReadFirst:
                if (!List.IsReadable(i)) continue;
                // Clearing InstanceOid starts each column's walk at its base, which Increases and
                // IsColumnEnd compare against.
                List.Item(i).InstanceOid.clear();
                vb.Oid = List.ItemType == SVT_SV ? BaseOid(i) + ".0" : BaseOid(i);
                break;
            case PduKind::ReadNext:
                if (!List.IsReadable(i)) continue;
                if (!table) throw OvException::Own(OvGetNextOnSingleValue);
                // Each column continues from the last instance it reached, which can differ
                // between columns after one has ended.
                vb.Oid = List.Item(i).InstanceOid;
                break;
            case PduKind::Write:
                // Key columns of a table get no binding because their values are already in the
                // row index of every other column's OID.
                if ((table && i < List.KeyCount) || !List.IsSettable(i)) continue;
                if (List.ItemType == SVT_SV)
                    vb.Oid = BaseOid(i) + ".0";
                else if (List.ItemType == MVT_SV)
                    vb.Oid = BaseOid(i);
                else if (table)
                    vb.Oid = BaseOid(i) + "." + RowIndex();
                else
                    throw OvException::Own(OvBadItemType);
                vb.Syntax = static_cast<uint8_t>(List.Item(i).Syntax);
                ValueToVb(i, vb);
                break;
        }
        pdu.Vbs.push_back(std::move(vb));
    }
    return pdu;
}

// The response's bindings are paired in order with the readable items, and the loop stops early
// when the response runs out.
OvSNMPRequest::Outcome OvSNMPRequest::ProcessResponse(const OvPdu& response, int32_t code, bool walk) {
    Outcome outcome;
    const bool table = IsTable();
    std::string rowSuffix;
    bool suffixFound = false;
    int processed = 0, ended = 0;
    std::size_t next = 0;
    for (int i = 0; i < List.Count() && next < response.Vbs.size(); ++i) {
        if (!List.IsReadable(i)) continue;
        const OvVb& vb = response.Vbs[next++];
        OvSNMPVarItem& item = List.Item(i);
        const std::string base = BaseOid(i);
        if (code == kNoSuchName && table) {
            // SNMPv1 answers the end of the agent's view with the request
            // echoed and no-such-name.
            if (item.InstanceOid == vb.Oid) {
                outcome.endOfView = true;
                return outcome;
            }
            // No-such-name on any other binding, or on a request that is not a table, becomes an
            // error.
            throw OvException(MapSnmpResult(2).Text, kNoSuchName);
        }
        ++processed;
        // An ended column gets the not-done value and points at its base plus the index of the
        // current key values, so later rows do not read on into another column.
        if (IsColumnEnd(base, item.InstanceOid, vb.Oid)) {
            ++ended;
            item.Value = OV_NOTDONE_VALUE;
            item.InstanceOid = base + "." + RowIndex();
            continue;
        }
        // An agent that goes back, or round in a circle, would keep the walk
        // going for ever.
        if (walk && table && !Increases(item.InstanceOid.empty() ? base : item.InstanceOid, vb.Oid))
            throw OvException::Own(OvOidNotIncreasing);
        ValueFromVb(i, vb);
        item.InstanceOid = vb.Oid;
        // The row is named by a column that is still inside itself; an ended
        // column's answer belongs to another column.
        if (!suffixFound && vb.Oid.size() > base.size()) {
            rowSuffix = vb.Oid.substr(base.size() + 1);
            suffixFound = true;
        }
    }
    // Also true when no binding was processed, since 0 equals 0.
    outcome.allEnded = processed == ended;
    if (outcome.allEnded) return outcome;
    if (table) DecodeRowSuffix(rowSuffix);
    // Runs after the keys are decoded, so expressions see the new row's values for every item.
    for (int i = 0; i < List.Count(); ++i) EvaluateExpression(i, true);
    outcome.rowRead = table;
    return outcome;
}

bool OvSNMPRequest::Increases(const std::string& asked, const std::string& answered) const {
    return ArcsOf(asked) < ArcsOf(answered);
}

// Only the first row of a walk resets the row count and the read-ahead, which is set up for bulk
// requests only when Walk.BulkWalks allows.
void OvSNMPRequest::StartWalk(bool first) {
    if (!first) return;
    walkRows_ = 0;
    bulk_.Restart(Walk.BulkWalks);
}

// With MaxTableRows 100 the 101st row read throws OvTooManyRows.
void OvSNMPRequest::CountRow(const Outcome& outcome) {
    if (outcome.rowRead && ++walkRows_ > Walk.MaxTableRows) throw OvException::Own(OvTooManyRows);
}

bool OvSNMPRequest::ReadsAhead(const OvSNMPTarget& target, const OvPdu& pdu) const {
    const bool bulkVersion = target.Version == 1 || target.Version == 3;
    return bulkVersion && IsTable() && pdu.Type == OvPdu::Kind::GetNext && bulk_.Active();
}

// The PDU is replaced in place by the response. A failed or unusable bulk request switches the
// read-ahead off for the rest of the walk and sends the plain get-next.
int32_t OvSNMPRequest::ReadSync(const OvSNMPTarget& target, OvPdu& pdu) {
    if (ReadsAhead(target, pdu)) {
        std::optional<OvPdu> row = bulk_.Answer(pdu);
        if (!row) {
            OvPdu bulk = bulk_.BulkRequest(pdu);
            if (Transport().SendSync(target, bulk) == OvSnmpResult::Success && bulk_.Learn(pdu, bulk))
                row = bulk_.Answer(pdu);
        }
        if (row) {
            pdu = std::move(*row);
            return OvSnmpResult::Success;
        }
        bulk_.FallBack();
    }
    return Transport().SendSync(target, pdu);
}

// Three paths: a plain send, an answer already read ahead, or a bulk request whose handler answers
// the get-next.
void OvSNMPRequest::ReadAsync(const OvSNMPTarget& target, const OvPdu& pdu, Handler handler) {
    if (!ReadsAhead(target, pdu)) {
        if (const int32_t result = Dispatch(target, pdu, std::move(handler))) Raise(MapSnmpResult(result));
        return;
    }
    // The read-ahead answer goes through the transport's Post with the same counting as a sent
    // request, so Pending and outstanding_ include it.
    if (const std::optional<OvPdu> row = bulk_.Answer(pdu)) {
        auto id = std::make_shared<OvSNMPTransport::RequestId>(0);
        Transport().Post(*row, Counted(std::move(handler), id), *id);
        Track(id);
        return;
    }
    // The get-next PDU is copied in so it can still be answered or sent once the bulk response
    // arrives.
    auto onBulk = [this, target, pdu, handler](int32_t status, const OvPdu* response) {
        if (status == OvSnmpResult::Success && response && bulk_.Learn(pdu, *response)) {
            const std::optional<OvPdu> row = bulk_.Answer(pdu);
            return handler(status, &*row);
        }
        bulk_.FallBack();
        // A request on its way out sends nothing more and reports what it got.
        if (!Alive) return handler(status, response);
        // A send that fails here cannot raise to a caller, so it is reported through the handler
        // with no response.
        if (const int32_t result = Dispatch(target, pdu, handler)) handler(result, nullptr);
    };
    if (const int32_t result = Dispatch(target, bulk_.BulkRequest(pdu), std::move(onBulk)))
        Raise(MapSnmpResult(result));
}

int32_t OvSNMPRequest::Dispatch(const OvSNMPTarget& target, const OvPdu& pdu, Handler handler) {
    // The transport hands out the request's number only once it has sent.
    auto id = std::make_shared<OvSNMPTransport::RequestId>(0);
    // SendAsync fills *id; a nonzero result is returned for the caller to raise, and only a
    // successful send is tracked.
    const int32_t result = Transport().SendAsync(target, pdu, Counted(std::move(handler), id), *id);
    if (result == OvSnmpResult::Success) Track(id);
    return result;
}

void OvSNMPRequest::Track(std::shared_ptr<OvSNMPTransport::RequestId> id) {
    outstanding_.push_back(*id);
    ++Pending;
}

OvSNMPRequest::Handler OvSNMPRequest::Counted(Handler handler, std::shared_ptr<OvSNMPTransport::RequestId> id) {
    // The destructor detaches what is still outstanding, so capturing this is safe.
    return [this, handler = std::move(handler), id](int32_t status, const OvPdu* response) {
        outstanding_.erase(std::remove(outstanding_.begin(), outstanding_.end(), *id), outstanding_.end());
        // Counted off before the caller's completion runs: it may destroy this request.
        --Pending;
        handler(status, response);
    };
}

// Each key consumes its part of the suffix in turn; an empty remainder before every key is decoded
// throws OvBadKeyCount. Unreadable key columns were not fetched, so their InstanceOid is rebuilt
// from the whole suffix.
void OvSNMPRequest::DecodeRowSuffix(const std::string& suffix) {
    std::string rest = suffix;
    for (int k = 0; k < List.KeyCount; ++k) {
        if (rest.empty()) throw OvException::Own(OvBadKeyCount);
        if (!List.IsReadable(k)) List.Item(k).InstanceOid = BaseOid(k) + "." + suffix;
        rest = DecodeIndex(k, rest);
    }
}

// Returns true when a table row was read, false at the end of a walk or for a request that is
// being destroyed.
bool OvSNMPRequest::FetchRow(bool first) {
    if (!Alive) return false;
    const OvSNMPTarget target = BuildTarget(*this);
    OvPdu pdu = BuildPdu(first ? PduKind::ReadFirst : PduKind::ReadNext);
    StartWalk(first);
    const std::size_t asked = pdu.Vbs.size();
    const OvMappedResult mapped = MapSnmpResult(ReadSync(target, pdu));
    // No-such-name on a table is passed on so ProcessResponse can tell the end of the view from an
    // error.
    if (mapped.Code != 0 && !(mapped.Code == kNoSuchName && IsTable())) Raise(mapped);
    CheckAnswered(pdu, asked);
    const Outcome outcome = ProcessResponse(pdu, mapped.Code, true);
    CountRow(outcome);
    return outcome.rowRead;
}

// Items missing from the comma-separated selection are marked ACC_INVALID so BuildPdu skips them;
// selected items take source's value at the position IndexOf reports.
void OvSNMPRequest::MarkSelection(const std::string& selection, const OvSNMPValueSource* source) {
    if (selection.empty()) return;
    OvNumList<int32_t> selected;
    selected.Delimiter = ',';
    selected.Parse(selection);
    for (int i = 0; i < List.Count(); ++i) {
        OvSNMPVarItem& item = List.Item(i);
        const int position = selected.IndexOf(i);
        if (position < 0) {
            item.Access |= ACC_INVALID;
            continue;
        }
        item.Access &= ~ACC_INVALID;
        if (source) item.Value = source->ValueAt(position);
    }
}

bool OvSNMPRequest::SetSync(bool readBack, const std::string& selection, const OvSNMPValueSource* source) {
    if (!Alive) return false;
    ListRestorer restorer(List);
    MarkSelection(selection, source);
    for (int i = 0; i < List.Count(); ++i) EvaluateExpression(i, false);
    const OvSNMPTarget target = BuildTarget(*this);
    OvPdu pdu = BuildPdu(PduKind::Write);
    const std::size_t asked = pdu.Vbs.size();
    const OvMappedResult mapped = MapSnmpResult(Transport().SendSync(target, pdu));
    // The list is restored before any read-back, so the read-back values written by
    // ProcessResponse are kept.
    restorer.Restore();
    if (mapped.Code != 0) Raise(mapped);
    CheckAnswered(pdu, asked);
    // Without readBack the response's values are not stored and the result is false.
    return readBack && ProcessResponse(pdu, mapped.Code, false).rowRead;
}

void OvSNMPRequest::SetAsync(OvSNMPCompletion completion, void* userData, bool readBack, const std::string& selection,
                             const OvSNMPValueSource* source) {
    if (!Alive) return;
    OvPdu pdu;
    {
        ListRestorer restorer(List);
        MarkSelection(selection, source);
        for (int i = 0; i < List.Count(); ++i) EvaluateExpression(i, false);
        BuildTarget(*this);
        pdu = BuildPdu(PduKind::Write);
    }
    // The number of bindings asked for is kept so Complete can check the response against it.
    const AsyncCall call{BuildTarget(*this), pdu.Vbs.size(), completion, userData, readBack, false};
    auto onResponse = [this, call](int32_t status, const OvPdu* response) { Complete(call, status, response); };
    if (const int32_t result = Dispatch(call.target, pdu, std::move(onResponse))) Raise(MapSnmpResult(result));
}

void OvSNMPRequest::GetAsync(OvSNMPCompletion completion, void* userData, bool first) {
    if (!Alive) return;
    const OvSNMPTarget target = BuildTarget(*this);
    const OvPdu pdu = BuildPdu(first ? PduKind::ReadFirst : PduKind::ReadNext);
    StartWalk(first);
    const AsyncCall call{target, pdu.Vbs.size(), completion, userData, true, true};
    ReadAsync(target, pdu, [this, call](int32_t status, const OvPdu* response) { Complete(call, status, response); });
}

// A closing session produces no completion at all. Finished starts true and stays so except after
// a table row that was read with the walk not yet over.
void OvSNMPRequest::Complete(const AsyncCall& call, int32_t status, const OvPdu* response) {
    if (status == OvSnmpResult::SessionClosing) return;
    const OvMappedResult mapped = MapSnmpResult(status);
    OvSNMPError record;
    record.Code = mapped.Code;
    record.Text = mapped.Text;
    record.ErrorIndex = response ? response->ErrorIndex : 0;
    record.AgentAddress = call.target.IpAddress;
    record.AgentPort = call.target.Port;
    record.Finished = true;
    const bool table = IsTable();
    // No-such-name on a table is processed as a possible end of view instead of being reported
    // straight away.
    const bool endOfView = record.Code == kNoSuchName && table;
    if (response && (record.Code == 0 || endOfView)) {
        try {
            CheckAnswered(*response, call.asked);
            if (call.readBack || endOfView) {
                const Outcome outcome = ProcessResponse(*response, record.Code, call.read);
                if (call.read) CountRow(outcome);
                if (outcome.endOfView) {
                    record.Code = 0;
                    record.Text = MapSnmpResult(0).Text;
                }
                record.Finished = outcome.endOfView || outcome.allEnded || !table;
            }
        } catch (const OvException& e) {
            record.Code = e.Code();
            record.Text = e.Text();
            record.Finished = true;
        }
    }
    // The completion receives the list in every case, including errors.
    if (call.completion) call.completion(call.userData, record, List);
}

// These wrappers pass List to the value converter and expression helpers.
std::string OvSNMPRequest::SubstituteVariables(const std::string& text, bool quoteStrings, char marker) {
    return OvExpression::SubstituteVariables(List, text, quoteStrings, marker);
}

std::string OvSNMPRequest::DecodeIndex(int index, const std::string& suffix) {
    return OvSNMPValueConverter::DecodeIndex(List, index, suffix);
}

std::string OvSNMPRequest::EncodeIndex(int index) { return OvSNMPValueConverter::EncodeIndex(List, index); }

void OvSNMPRequest::ValueFromVb(int index, const OvVb& vb) { OvSNMPValueConverter::ValueFromVb(List, index, vb); }

void OvSNMPRequest::ValueToVb(int index, OvVb& vb) { OvSNMPValueConverter::ValueToVb(List, index, vb); }

void OvSNMPRequest::EvaluateExpression(int index, bool afterRead) {
    OvExpression::EvaluateExpression(List, index, afterRead);
}

bool OvSNMPRequest::EvaluateCondition(const std::string& text) { return OvExpression::EvaluateCondition(List, text); }

bool OvSNMPRequest::IsColumnEnd(const std::string& baseOid, const std::string& previousInstanceOid,
                                const std::string& responseOid) {
    if (!IsTable()) return false;
    // The base must be followed by a dot: column 1's walk must not run on
    // into column 10.
    const bool insideColumn = responseOid.size() > baseOid.size() + 1 &&
                              responseOid.compare(0, baseOid.size(), baseOid) == 0 &&
                              responseOid[baseOid.size()] == '.';
    return !insideColumn || responseOid == previousInstanceOid;
}

/*
 * Turns a get-next walk into get-bulk requests and answers later get-nexts from the cached bulk
 * response. Learn splits a response into one column per requested varbind. Answer serves get-nexts
 * whose OIDs fall within what the agent already reported. MaxRepetitions sizes each bulk from the
 * largest learned row, or from a guess before any, to fit a datagram. FallBack turns caching off
 * until the next Restart.
 */
#include "ovbulkwalk.h"

#include <algorithm>

namespace {

// Seven bits per byte: 127 takes 1 byte, 128 takes 2, and 16384 takes 3.
int Base128Bytes(uint64_t value) {
    int bytes = 1;
    while (value >>= 7) ++bytes;
    return bytes;
}

int EncodedOidBytes(const std::vector<uint32_t>& arcs) {
    // The first two arcs encode as one value, 40 × first + second, so 1.3 gives 43 in one byte;
    // fewer than two arcs count as one byte.
    if (arcs.size() < 2) return 1;
    int bytes = Base128Bytes(uint64_t{arcs[0]} * 40 + arcs[1]);
    for (std::size_t i = 2; i < arcs.size(); ++i) bytes += Base128Bytes(arcs[i]);
    return bytes;
}

int EncodedOidBytes(const std::string& oid) {
    std::vector<uint32_t> arcs;
    OvVb::ParseArcs(oid, arcs);
    return EncodedOidBytes(arcs);
}

// Tag, length and contents of one BER element.
int ElementBytes(int contents) {
    // Short form up to 127 bytes; longer contents add one byte per length byte, so 200 contents
    // bytes take 1 + 2 + 200 = 203.
    int lengthBytes = 1;
    if (contents > 127)
        for (int rest = contents; rest; rest >>= 8) ++lengthBytes;
    return 1 + lengthBytes + contents;
}

int IntegerBytes(int64_t value) {
    // Smallest two's-complement width: 127 takes 1 byte, 128 takes 2, and -128 takes 1.
    int bytes = 1;
    while (bytes < 9 && !(value >= -(int64_t{1} << (8 * bytes - 1)) && value < (int64_t{1} << (8 * bytes - 1))))
        ++bytes;
    return bytes;
}

int UnsignedBytes(uint64_t value) {
    // The top bit must stay zero, so 255 takes 2 bytes, since 255 >> 7 is nonzero.
    int bytes = 1;
    while (bytes < 9 && (value >> (8 * bytes - 1)) != 0) ++bytes;
    return bytes;
}

int ValueBytes(const OvVb& vb) {
    if (vb.IsException() || vb.Syntax == OvVb::Null) return 0;
    if (vb.Syntax == OvVb::Counter64Tag) return UnsignedBytes(vb.Counter64);
    if (vb.Syntax == OvVb::ObjectId) return EncodedOidBytes(vb.Arcs);
    if (vb.IsInteger32Family()) return IntegerBytes(vb.Integer);
    return static_cast<int>(vb.Bytes.size());
}

int VarbindBytes(const OvVb& vb) {
    // A varbind is a SEQUENCE of the OID element and the value element.
    return ElementBytes(ElementBytes(EncodedOidBytes(vb.Oid)) + ElementBytes(ValueBytes(vb)));
}

int GuessedVarbindBytes(const OvVb& asked) {
    // Before any row has been measured, fixed allowances for the row index and the value are added
    // to the requested OID.
    return ElementBytes(ElementBytes(EncodedOidBytes(asked.Oid) + OvBulkWalk::GuessedIndexBytes) +
                        OvBulkWalk::GuessedValueBytes);
}

std::vector<uint32_t> ArcsOf(const std::string& oid) {
    std::vector<uint32_t> arcs;
    OvVb::ParseArcs(oid, arcs);
    return arcs;
}

}  // namespace

void OvBulkWalk::Restart(bool allowed) {
    active_ = allowed;
    columns_.clear();
    rowBytes_ = 0;
}

void OvBulkWalk::FallBack() {
    active_ = false;
    columns_.clear();
}

int OvBulkWalk::MaxRepetitions(const OvPdu& getNext) const {
    int row = rowBytes_;
    // rowBytes_ is zero until Learn has measured a row.
    if (row == 0)
        for (const OvVb& vb : getNext.Vbs) row += GuessedVarbindBytes(vb);
    // The space left after the header allowance is divided by the row size and held between 1 and
    // MaxRepetitionsLimit, so even an oversized row asks for one repetition.
    return std::clamp((DatagramBytes - HeaderAllowance) / std::max(row, 1), 1, MaxRepetitionsLimit);
}

OvPdu OvBulkWalk::BulkRequest(const OvPdu& getNext) const {
    OvPdu bulk = getNext;
    bulk.Type = OvPdu::Kind::GetBulk;
    bulk.NonRepeaters = 0;
    bulk.MaxRepetitions = MaxRepetitions(getNext);
    return bulk;
}

bool OvBulkWalk::Learn(const OvPdu& getNext, const OvPdu& response) {
    columns_.clear();
    const std::size_t width = getNext.Vbs.size();
    // An error, an empty request or fewer varbinds than one row leaves the cache empty.
    if (response.ErrorStatus != 0 || width == 0 || response.Vbs.size() < width) return false;
    // A trailing partial row is ignored: 7 varbinds for 3 columns give 2 rows.
    const std::size_t rows = response.Vbs.size() / width;
    columns_.resize(width);
    for (std::size_t c = 0; c < width; ++c) columns_[c].start = ArcsOf(getNext.Vbs[c].Oid);
    int largest = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        int bytes = 0;
        for (std::size_t c = 0; c < width; ++c) {
            const OvVb& vb = response.Vbs[r * width + c];
            columns_[c].answers.push_back(vb);
            columns_[c].arcs.push_back(ArcsOf(vb.Oid));
            bytes += VarbindBytes(vb);
        }
        largest = std::max(largest, bytes);
    }
    rowBytes_ = largest;
    return true;
}

std::optional<OvVb> OvBulkWalk::Lookup(const Column& column, const std::string& oid) {
    const std::vector<uint32_t> asked = ArcsOf(oid);
    // Each answer becomes the lower bound for the next one, starting from the OID the column was
    // requested from.
    const std::vector<uint32_t>* previous = &column.start;
    for (std::size_t i = 0; i < column.answers.size(); ++i) {
        const OvVb& answer = column.answers[i];
        const std::vector<uint32_t>& next = column.arcs[i];
        // The agent said nothing lies between the OID it was asked for and
        // its answer, so a get-next of anything between gets that answer;
        // after the end of its view everything answers the end, named as asked.
        const bool between = *previous < asked && asked < next;
        const bool pastTheEnd = answer.Syntax == OvVb::EndOfMibView && *previous < asked;
        // With a column started at a and answers b then c, a get-next of a gives b, of anything
        // between a and b gives b, and of b gives c.
        if (asked == *previous || between || pastTheEnd) {
            OvVb vb = answer;
            // Real values keep the agent's OID; only exceptions take the requested one.
            if (vb.IsException()) vb.Oid = oid;
            return vb;
        }
        previous = &next;
    }
    // An OID beyond the last answer, with no end of view before it, is not served from the cache.
    return std::nullopt;
}

std::optional<OvPdu> OvBulkWalk::Answer(const OvPdu& getNext) const {
    // Only a get-next with as many varbinds as learned columns can be served, and only when every
    // column finds an answer.
    if (!active_ || columns_.size() != getNext.Vbs.size()) return std::nullopt;
    OvPdu response;
    response.Type = OvPdu::Kind::Response;
    response.SecurityLevel = getNext.SecurityLevel;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        std::optional<OvVb> vb = Lookup(columns_[c], getNext.Vbs[c].Oid);
        if (!vb) return std::nullopt;
        response.Vbs.push_back(std::move(*vb));
    }
    return response;
}

/*
 * Converts between the engine's bindings and PDUs (OvVb, OvPdu) and Net-SNMP's netsnmp_pdu and
 * variable lists. Outgoing bindings have their dotted OID text parsed into library arcs and their
 * value chosen by ASN syntax. Incoming variables have their arcs rendered back to dotted text and
 * their value unpacked the same way. ResponseResult gives the outcome of a response from its
 * report type or its error status.
 */
#include "ovnetsnmpvb.h"

#include <cstring>
#include <vector>

#include "ovnetsnmpresult.h"

namespace {

// Takes an optional leading dot, then decimal arcs split by single dots, so ".1.3.6" gives
// {1,3,6}; a doubled dot, any other character, an arc above 32 bits or more than MAX_OID_LEN arcs
// fails. arcs is cleared on entry and may hold a partial result after a failure.
bool ParseOid(const std::string& dotted, std::vector<oid>& arcs) {
    arcs.clear();
    const char* p = dotted.c_str();
    if (*p == '.') ++p;
    while (*p) {
        if (*p < '0' || *p > '9') return false;
        unsigned long long arc = 0;
        while (*p >= '0' && *p <= '9') {
            arc = arc * 10 + static_cast<unsigned>(*p - '0');
            // Checked after every digit, so the accumulator stays far below its own limit while
            // each arc is held to 32 bits.
            if (arc > 0xFFFFFFFFull) return false;
            ++p;
        }
        arcs.push_back(static_cast<oid>(arc));
        if (*p == '.')
            ++p;
        else if (*p)
            return false;
    }
    return !arcs.empty() && arcs.size() <= MAX_OID_LEN;
}

// Renders arcs without a leading dot, so {1,3,6} becomes "1.3.6"; a count of zero gives an empty
// string.
std::string OidText(const oid* arcs, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) text.push_back('.');
        text += std::to_string(arcs[i]);
    }
    return text;
}

}  // namespace

// False when the OID text does not parse; otherwise true only when snmp_pdu_add_variable returns
// the variable it added.
bool AppendToLibraryPdu(netsnmp_pdu* pdu, const OvVb& vb) {
    std::vector<oid> name;
    if (!ParseOid(vb.Oid, name)) return false;
    switch (vb.Syntax) {
        case ASN_INTEGER: {
            // Cut to 32 bits and sign-extended into the long the library reads, so a value whose
            // low 32 bits are all ones goes out as -1.
            const long v = static_cast<long>(static_cast<int32_t>(vb.Integer));
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_INTEGER, &v, sizeof v);
        }
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
        case ASN_UINTEGER: {
            // Cut to 32 bits and zero-extended, so the same bits give 4294967295 for these
            // unsigned syntaxes.
            const u_long v = static_cast<u_long>(static_cast<uint32_t>(vb.Integer));
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), vb.Syntax, &v, sizeof v);
        }
        case ASN_COUNTER64: {
            counter64 v{};
            // Split into 32-bit halves, so 0x100000002 becomes high 1 and low 2.
            v.high = static_cast<u_long>(vb.Counter64 >> 32);
            v.low = static_cast<u_long>(vb.Counter64 & 0xFFFFFFFFu);
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_COUNTER64, &v, sizeof v);
        }
        case ASN_OCTET_STR:
        case ASN_OPAQUE:
        case ASN_IPADDRESS:
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), vb.Syntax, vb.Bytes.data(), vb.Bytes.size());
        case ASN_OBJECT_ID: {
            // The binding holds 32-bit arcs while the library's oid type may be wider, so the arcs
            // are widened into a vector of oid first.
            std::vector<oid> arcs(vb.Arcs.begin(), vb.Arcs.end());
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_OBJECT_ID, arcs.data(),
                                         arcs.size() * sizeof(oid));
        }
        default:
            // Any other syntax, including the empty value a read carries, goes out as a NULL
            // binding.
            return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_NULL, nullptr, 0);
    }
}

OvVb FromLibraryVariable(const netsnmp_variable_list* v) {
    OvVb vb;
    vb.Oid = OidText(v->name, v->name_length);
    vb.Syntax = v->type;
    switch (v->type) {
        case ASN_INTEGER:
            vb.Integer = static_cast<int32_t>(*v->val.integer);
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
        case ASN_UINTEGER:
            vb.Integer = static_cast<uint32_t>(*v->val.integer);
            break;
        case ASN_COUNTER64:
            // Each half is masked to 32 bits because u_long may be wider, then the two are
            // rejoined as high << 32 | low.
            vb.Counter64 = (static_cast<uint64_t>(v->val.counter64->high & 0xFFFFFFFFu) << 32) |
                           (v->val.counter64->low & 0xFFFFFFFFu);
            break;
        case ASN_OCTET_STR:
        case ASN_OPAQUE:
        case ASN_IPADDRESS:
            // Exactly val_len bytes are copied, so embedded zero bytes are kept.
            vb.Bytes.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
            break;
        case ASN_OBJECT_ID:
            // val_len counts bytes, so the number of arcs is val_len divided by sizeof(oid).
            for (std::size_t i = 0; i < v->val_len / sizeof(oid); ++i)
                vb.Arcs.push_back(static_cast<uint32_t>(v->val.objid[i]));
            break;
        // Any other type keeps only its OID and syntax.
        default:
            break;
    }
    return vb;
}

OvPdu FromLibraryPdu(const netsnmp_pdu* p) {
    OvPdu pdu;
    // Marked Response whatever the library's command was, so a report also reaches the engine as a
    // Response.
    pdu.Type = OvPdu::Kind::Response;
    pdu.ErrorStatus = static_cast<int32_t>(p->errstat);
    pdu.ErrorIndex = static_cast<int32_t>(p->errindex);
    pdu.SecurityLevel = p->securityLevel;
    // Bindings keep the order of the library's list.
    for (const netsnmp_variable_list* v = p->variables; v; v = v->next_variable)
        pdu.Vbs.push_back(FromLibraryVariable(v));
    return pdu;
}

int32_t ResponseResult(const netsnmp_pdu* response) {
    // snmpv3_get_report_type takes a non-const PDU, hence the cast; a report type missing from the
    // translation table comes out as OperationFailed.
    if (response->command == SNMP_MSG_REPORT)
        return NetSnmpErrorToResult(snmpv3_get_report_type(const_cast<netsnmp_pdu*>(response)));
    return static_cast<int32_t>(response->errstat);
}

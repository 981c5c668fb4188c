#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "ovexception.h"
#include "ovnetsnmpresult.h"
#include "ovnetsnmpvb.h"
#include "ovsnmprequest.h"
#include "ovsnmpsession.h"
#include "pagecatalog.h"

namespace {

// The pages whose variables a request reads: every editor and table page.
std::vector<const PageDefinition*> Pages() {
    std::vector<const PageDefinition*> pages;
    for (const PageEntry& entry : PageCatalog())
        if (entry.Definition) pages.push_back(entry.Definition);
    return pages;
}

// The library is set up the module's way (no configuration files, no MIBs),
// by creating the module's session once; requests then send through the
// stand-in below.
void PrepareLibrary() {
    static const bool prepared = [] {
        static int argc = 1;
        static char name[] = "ovfuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        CreateGlobalSession(FuzzScratchDir());
        return true;
    }();
    (void)prepared;
}

// Answers each request with the next datagram of the input, decoded by the
// SNMP library as it decodes what arrives from an agent; a datagram it
// cannot decode is dropped, as it would be, and the request times out.
class DatagramTransport : public OvSNMPTransport {
public:
    explicit DatagramTransport(std::vector<std::string> datagrams) : datagrams_(std::move(datagrams)) {}

    int32_t SendSync(const OvSNMPTarget&, OvPdu& pdu) override { return Answer(pdu); }
    int32_t SendAsync(const OvSNMPTarget&, const OvPdu&, Completion completion, RequestId& id) override {
        Queued queued{++lastId_, std::move(completion), OvSnmpResult::Success, OvPdu{}};
        queued.status = Answer(queued.response);
        queued.answered = queued.status != OvSnmpResult::Timeout;
        id = queued.id;
        queue_.push_back(std::move(queued));
        return OvSnmpResult::Success;
    }
    void Post(const OvPdu& response, Completion completion, RequestId& id) override {
        id = ++lastId_;
        queue_.push_back({id, std::move(completion), OvSnmpResult::Success, response, true});
    }
    void Cancel(RequestId id) override {
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (it->id == id) {
                queue_.erase(it);
                return;
            }
    }
    // Runs the completions in the order their answers came.
    void Deliver() {
        while (!queue_.empty()) {
            Queued next = std::move(queue_.front());
            queue_.pop_front();
            next.completion(next.status, next.answered ? &next.response : nullptr);
        }
    }

private:
    struct Queued {
        RequestId id;
        Completion completion;
        int32_t status;
        OvPdu response;
        bool answered = false;
    };

    int32_t Answer(OvPdu& pdu) {
        if (next_ >= datagrams_.size()) return OvSnmpResult::Timeout;
        std::string& datagram = datagrams_[next_++];
        netsnmp_session session{};
        snmp_sess_init(&session);
        netsnmp_pdu* response = snmp_pdu_create(SNMP_MSG_RESPONSE);
        const int parsed =
            snmp_parse(nullptr, &session, response, reinterpret_cast<u_char*>(datagram.data()), datagram.size());
        int32_t result = OvSnmpResult::Timeout;
        if (parsed == SNMPERR_SUCCESS &&
            (response->command == SNMP_MSG_RESPONSE || response->command == SNMP_MSG_REPORT)) {
            result = ResponseResult(response);
            pdu = FromLibraryPdu(response);
        }
        snmp_free_pdu(response);
        return result;
    }

    std::vector<std::string> datagrams_;
    std::size_t next_ = 0;
    std::deque<Queued> queue_;
    RequestId lastId_ = 0;
};

// Each datagram: two bytes of length, big end first, then its bytes.
std::vector<std::string> Datagrams(const uint8_t* data, size_t size) {
    std::vector<std::string> datagrams;
    while (size >= 2) {
        const size_t length = std::min<size_t>((size_t{data[0]} << 8) | data[1], size - 2);
        datagrams.emplace_back(reinterpret_cast<const char*>(data + 2), length);
        data += 2 + length;
        size -= 2 + length;
    }
    return datagrams;
}

struct AsyncWalk {
    OvSNMPRequest* request;
    int rows = 0;
    bool finished = false;
    static void Row(void* self, OvSNMPError& record, OvSNMPVarList&) {
        auto* walk = static_cast<AsyncWalk*>(self);
        OV_FUZZ_CHECK(!walk->finished);
        if (record.Code != 0 || record.Finished) {
            walk->finished = true;
            return;
        }
        ++walk->rows;
        walk->request->GetAsync(&AsyncWalk::Row, walk, false);
    }
};

}  // namespace

// First byte: the page; second: SNMPv2c (bit 0), bulk walks (bit 1), the
// asynchronous read (bit 2), a write with read-back first (bit 3); then the
// datagrams the agent answers with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    PrepareLibrary();
    static const std::vector<const PageDefinition*> pages = Pages();
    const PageDefinition& page = *pages[data[0] % pages.size()];
    const uint8_t flags = data[1];
    const std::vector<std::string> datagrams = Datagrams(data + 2, size - 2);
    DatagramTransport transport(datagrams);
    DefaultSettings().Security.Version = flags & 1;
    OvSNMPRequest request;
    request.SetTransport(&transport);
    request.Walk.BulkWalks = (flags & 2) != 0;
    request.List.Assign(
        OvSNMPVarList(page.Vars, static_cast<uint8_t>(page.ItemType), static_cast<uint8_t>(page.KeyCount)));
    try {
        if (flags & 8) request.SetSync(true, "");
    } catch (const OvException&) {}
    int rows = 0;
    if (flags & 4) {
        AsyncWalk walk{&request};
        try {
            request.GetAsync(&AsyncWalk::Row, &walk, true);
        } catch (const OvException&) {
            walk.finished = true;
        }
        transport.Deliver();
        rows = walk.rows;
    } else {
        try {
            for (bool more = request.FetchRow(true); more; more = request.FetchRow(false)) ++rows;
        } catch (const OvException&) {}
    }
    // A walk reads at most a row per datagram and waits for nothing more.
    OV_FUZZ_CHECK(rows <= static_cast<int>(datagrams.size()) * 50);
    OV_FUZZ_CHECK(request.Pending == 0);
    return 0;
}

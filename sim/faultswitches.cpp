/*
 * Reads a fault control file into a few flags and numbers, lists of OID prefixes, and one damage
 * mode, then answers lookups against those lists. Parse resets everything and treats each line on
 * its own. A line with an unknown keyword or bad arguments is skipped rather than rejected. Each
 * lookup scans its list in file order and returns the first prefix that covers the OID.
 */
#include "faultswitches.h"

#include <sstream>

#include "ovboundedfile.h"

namespace {

constexpr std::pair<const char*, FaultSwitches::Damage> kDamages[] = {
    {"nobindings", FaultSwitches::Damage::NoBindings},
    {"wrongid", FaultSwitches::Damage::WrongId},
    {"truncated", FaultSwitches::Damage::Truncated},
    {"garbage", FaultSwitches::Damage::Garbage},
};

// A half-written or mistyped line switches nothing on.
bool ReadOid(std::istringstream& words, Oid& oid) {
    std::string text;
    // A missing word or an OID that OidText::Parse rejects both give false, so the caller drops
    // the whole line.
    if (!(words >> text)) return false;
    try {
        oid = OidText::Parse(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void FaultSwitches::Load(const std::string& path) {
    // A control file that is missing, no regular file or far too long
    // switches nothing on.
    constexpr std::size_t kMaxBytes = 64 * 1024;
    std::string text;
    OvBoundedFile::Read(path, kMaxBytes, text);
    Parse(text);
}

void FaultSwitches::Parse(const std::string& text) {
    *this = FaultSwitches{};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        Oid oid;
        long number = 0;
        if (keyword == "silent") {
            silent_ = true;
        } else if (keyword == "delay") {
            words >> delayMs_;
        } else if (keyword == "error") {
            if (ReadOid(words, oid) && words >> number) errors_.emplace_back(oid, static_cast<int>(number));
        } else if (keyword == "cycle") {
            // A cycle needs a length of at least 2; "cycle 1.3.6 1" is ignored.
            if (ReadOid(words, oid) && words >> number && number >= 2)
                cycles_.emplace_back(oid, static_cast<int>(number));
        } else if (keyword == "backwards") {
            if (ReadOid(words, oid)) backwards_.push_back(oid);
        } else if (keyword == "endless") {
            if (ReadOid(words, oid)) endless_.push_back(oid);
        } else if (keyword == "bigvalue") {
            // Negative sizes are dropped, so the size_t cast never wraps.
            if (ReadOid(words, oid) && words >> number && number >= 0)
                bigValues_.emplace_back(oid, static_cast<std::size_t>(number));
        } else if (keyword == "wrongtype") {
            if (ReadOid(words, oid)) wrongTypes_.push_back(oid);
        } else if (keyword == "nobulk") {
            // Without a readable number, bulkRefusal_ keeps its reset value.
            if (words >> number) bulkRefusal_ = static_cast<int>(number);
        } else {
            // Unknown keywords change nothing; of several damage lines, the last one wins.
            for (const auto& [name, damage] : kDamages)
                if (keyword == name) damage_ = damage;
        }
    }
}

// Where prefixes overlap, the first one listed wins. The pointer refers into prefixes and is valid
// only while that vector is unchanged.
const Oid* FaultSwitches::Covering(const std::vector<Oid>& prefixes, const Oid& oid) {
    for (const Oid& prefix : prefixes)
        if (OidText::StartsWith(oid, prefix)) return &prefix;
    return nullptr;
}

int FaultSwitches::ErrorFor(const Oid& oid) const {
    for (const auto& [prefix, status] : errors_)
        if (OidText::StartsWith(oid, prefix)) return status;
    return 0;
}

const std::pair<Oid, int>* FaultSwitches::CycleAt(const Oid& oid) const {
    for (const auto& cycle : cycles_)
        if (OidText::StartsWith(oid, cycle.first)) return &cycle;
    return nullptr;
}

std::size_t FaultSwitches::BigValueAt(const Oid& oid) const {
    for (const auto& [prefix, bytes] : bigValues_)
        if (OidText::StartsWith(oid, prefix)) return bytes;
    return 0;
}

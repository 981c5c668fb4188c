/*
 * Lists the EtherLike-MIB dot3StatsTable columns as one statistics page and hands it out through
 * EtherLikeToolPages. Two local option lists give names to the duplex and rate-control integers.
 * Rate Control Ability uses the shared OptTrueFalse list. The arrays nest: the variable list sits
 * inside a section, and the section array sits inside the page entry, so each must be defined
 * before the one that refers to it.
 */
#include "mibtoolpages.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

// The page of "EthernetLike" (EtherLike-MIB, RFC 3635).

namespace {

const OvOptionDef kDuplexStatusOptions[] = {{1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}, {}};
const OvOptionList OptDuplexStatus(kDuplexStatusOptions, OvOptionList::IntegerValues);
const OvOptionDef kRateControlStatusOptions[] = {{1, "rateControlOff"}, {2, "rateControlOn"}, {3, "unknown"}, {}};
const OvOptionList OptRateControlStatus(kRateControlStatusOptions, OvOptionList::IntegerValues);

// Column order here is display order. Entries 12, 14, 15 and 17 of the dot3StatsEntry subtree are
// not read. Like every variable and option list in these files, the list closes with an empty
// entry.
constexpr OvSNMPVarDef kDot3Stats[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.2", "Alignment Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.3", "FCS Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.4", "Single Collision Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.5", "Multiple Collision Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.6", "SQE Test Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.7", "Deferred Transmissions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.8", "Late Collisions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.9", "Excessive Collisions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.10", "Internal MAC Transmit Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.11", "Carrier Sense Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.13", "Frame Too Longs", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.16", "Internal MAC Receive Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.18", "Symbol Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.2.1.19", "Duplex Status", SYN_INTEGER, ACC_READONLY, &OptDuplexStatus},
    {"1.3.6.1.2.1.10.7.2.1.20", "Rate Control Ability", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {"1.3.6.1.2.1.10.7.2.1.21", "Rate Control Status", SYN_INTEGER, ACC_READONLY, &OptRateControlStatus},
    {},
};

const MibToolSection kDot3StatsSections[] = {{"Dot3 Statistics", {MVT_FMV, 1, kDot3Stats}}};

const MibToolPage kPages[] = {
    {"EthernetLike", "dot3StatsTable", "Dot3 Statistics", kDot3StatsSections, true},
};

}  // namespace

// The span views the namespace-scope kPages array, so it stays valid for the whole run of the
// program.
std::span<const MibToolPage> EtherLikeToolPages() { return kPages; }

/*
 * Declares the RMON pages and returns them through RmonToolPages. The statistics page is
 * read-only. The history page pairs a writable control table with the history rows it produces.
 * The alarm and event page holds two writable tables. Every Status column shares OptEntryStatus.
 * Each writable section names its Status position as RowStatus and takes AddValue "createRequest"
 * and DeleteValue "invalid" from that list's names.
 */
#include "mibtoolpages.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// The pages of "Rmon" (RMON-MIB, RFC 2819).

namespace {

// EntryStatus: a row is made with createRequest, filled while it is
// underCreation, put to work with valid and removed with invalid.
const OvOptionDef kEntryStatusOptions[] = {
    {1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}, {}};
// Shared by the Status columns of all four RMON variable lists. In kEtherStats the column is
// read-only.
const OvOptionList OptEntryStatus(kEntryStatusOptions, OvOptionList::IntegerValues);
// Used by Sample Type in kAlarms.
const OvOptionDef kSampleTypeOptions[] = {{1, "absoluteValue"}, {2, "deltaValue"}, {}};
const OvOptionList OptSampleType(kSampleTypeOptions, OvOptionList::IntegerValues);
// Used by Startup Alarm in kAlarms.
const OvOptionDef kStartupAlarmOptions[] = {{1, "risingAlarm"}, {2, "fallingAlarm"}, {3, "risingOrFallingAlarm"}, {}};
const OvOptionList OptStartupAlarm(kStartupAlarmOptions, OvOptionList::IntegerValues);
// Used by Type in kEvents.
const OvOptionDef kEventTypeOptions[] = {{1, "none"}, {2, "log"}, {3, "snmptrap"}, {4, "logandtrap"}, {}};
const OvOptionList OptEventType(kEventTypeOptions, OvOptionList::IntegerValues);

// Owner and Status are read-only here, and the statistics section names no RowStatus, so
// etherStatsTable rows are only viewed on this page.
constexpr OvSNMPVarDef kEtherStats[] = {
    {"1.3.6.1.2.1.16.1.1.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.2", "Data Source", SYN_OBJECTID, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.3", "Drop Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.4", "Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.5", "Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.6", "Broadcast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.7", "Multicast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.8", "CRC Align Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.9", "Undersize", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.10", "Oversize", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.11", "Fragments", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.12", "Jabbers", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.13", "Collisions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.14", "64 Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.15", "65-127 Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.16", "128-255 Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.17", "256-511 Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.18", "512-1023 Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.19", "1024-1518 Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.20", "Owner", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.16.1.1.1.21", "Status", SYN_INTEGER, ACC_READONLY, &OptEntryStatus},
    {},
};

// Data Source, Buckets Requested, Interval, Owner and Status are writable. Buckets Granted is
// read-only beside the request it answers.
constexpr OvSNMPVarDef kHistoryControl[] = {
    {"1.3.6.1.2.1.16.2.1.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.1.1.2", "Data Source", SYN_OBJECTID, ACC_READWRITE},
    {"1.3.6.1.2.1.16.2.1.1.3", "Buckets Requested", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.16.2.1.1.4", "Buckets Granted", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.1.1.5", "Interval (s)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.16.2.1.1.6", "Owner", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.16.2.1.1.7", "Status", SYN_INTEGER, ACC_READWRITE, &OptEntryStatus},
    {},
};
// Positions 0 (Index), 2 (Buckets Requested), 4 (Interval) and 5 (Owner). Data Source at position
// 1 and Status at position 6 have none.
constexpr PageFormat kHistoryControlFormats[] = {
    {0, "%i{n1x65535l5}"}, {2, "%i{n1x65535l5}"}, {4, "%i{n1x3600l4}"}, {5, "%s{l127}"}};

// Read-only rows of etherHistoryTable. All columns are counters except Index, Sample, Interval
// Start and Utilization.
constexpr OvSNMPVarDef kEtherHistory[] = {
    {"1.3.6.1.2.1.16.2.2.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.2", "Sample", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.3", "Interval Start", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.4", "Drop Events", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.5", "Octets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.6", "Packets", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.7", "Broadcast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.8", "Multicast", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.9", "CRC Align Errors", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.10", "Undersize", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.11", "Oversize", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.12", "Fragments", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.13", "Jabbers", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.14", "Collisions", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.16.2.2.1.15", "Utilization (0.01 %)", SYN_INTEGER, ACC_READONLY},
    {},
};

// Writable except Index and Value. Status is last, at position 11, which is what the Alarms
// section gives as RowStatus.
constexpr OvSNMPVarDef kAlarms[] = {
    {"1.3.6.1.2.1.16.3.1.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.3.1.1.2", "Interval (s)", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.16.3.1.1.3", "Variable", SYN_OBJECTID, ACC_READWRITE},
    {"1.3.6.1.2.1.16.3.1.1.4", "Sample Type", SYN_INTEGER, ACC_READWRITE, &OptSampleType},
    {"1.3.6.1.2.1.16.3.1.1.5", "Value", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.3.1.1.6", "Startup Alarm", SYN_INTEGER, ACC_READWRITE, &OptStartupAlarm},
    {"1.3.6.1.2.1.16.3.1.1.7", "Rising Threshold", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.16.3.1.1.8", "Falling Threshold", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.16.3.1.1.9", "Rising Event", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.16.3.1.1.10", "Falling Event", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.16.3.1.1.11", "Owner", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.16.3.1.1.12", "Status", SYN_INTEGER, ACC_READWRITE, &OptEntryStatus},
    {},
};
// Positions 0 (Index), 8 and 9 (Rising and Falling Event) and 10 (Owner). Interval and the two
// thresholds have no format.
constexpr PageFormat kAlarmFormats[] = {
    {0, "%i{n1x65535l5}"}, {8, "%i{n0x65535l5}"}, {9, "%i{n0x65535l5}"}, {10, "%s{l127}"}};

// Writable except Index and Last Time Sent. Status sits at position 6.
constexpr OvSNMPVarDef kEvents[] = {
    {"1.3.6.1.2.1.16.9.1.1.1", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.16.9.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.16.9.1.1.3", "Type", SYN_INTEGER, ACC_READWRITE, &OptEventType},
    {"1.3.6.1.2.1.16.9.1.1.4", "Community", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.16.9.1.1.5", "Last Time Sent", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.2.1.16.9.1.1.6", "Owner", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.16.9.1.1.7", "Status", SYN_INTEGER, ACC_READWRITE, &OptEntryStatus},
    {},
};
// Positions 0 (Index), 1 (Description), 3 (Community) and 5 (Owner): the index plus the three
// string columns.
constexpr PageFormat kEventFormats[] = {{0, "%i{n1x65535l5}"}, {1, "%s{l127}"}, {3, "%s{l127}"}, {5, "%s{l127}"}};

const MibToolSection kStatisticsSections[] = {{"Ethernet Statistics", {MVT_FMV, 1, kEtherStats}}};
// RowStatus 6 is Status in kHistoryControl. The second section reads etherHistoryTable with
// MVT_FMV and 2, and has no row-status settings.
const MibToolSection kHistorySections[] = {
    {.Caption = "History Control",
     .Definition = {MVT_UMV, 1, kHistoryControl, kHistoryControlFormats},
     .RowStatus = 6,
     .AddValue = "createRequest",
     .DeleteValue = "invalid"},
    {.Caption = "Ethernet History", .Definition = {MVT_FMV, 2, kEtherHistory}},
};
// RowStatus 11 and 6 are the Status positions of kAlarms and kEvents. Moving a column in either
// list means moving these numbers and the format positions with it.
const MibToolSection kAlarmEventSections[] = {
    {.Caption = "Alarms",
     .Definition = {MVT_UMV, 1, kAlarms, kAlarmFormats},
     .RowStatus = 11,
     .AddValue = "createRequest",
     .DeleteValue = "invalid"},
    {.Caption = "Events",
     .Definition = {MVT_UMV, 1, kEvents, kEventFormats},
     .RowStatus = 6,
     .AddValue = "createRequest",
     .DeleteValue = "invalid"},
};

// Only the statistics page carries the trailing true.
const MibToolPage kPages[] = {
    {"Rmon", "Statistics", "RMON Statistics", kStatisticsSections, true},
    {"Rmon", "History", "RMON History", kHistorySections},
    {"Rmon", "AlarmEvent", "RMON Alarms and Events", kAlarmEventSections},
};

}  // namespace

// The span views the namespace-scope kPages array, so it stays valid for the whole program.
std::span<const MibToolPage> RmonToolPages() { return kPages; }

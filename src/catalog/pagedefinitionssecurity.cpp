/*
 * Builds the constant tables behind the Security Management pages: named integer option lists,
 * SNMP variable tables and optional per-field format arrays, combined into exported PageDefinition
 * objects. Each variable entry gives an OID (often formed by string-literal concatenation onto
 * VENDOR_ARC), a label, a syntax code, an access code and, for enumerated integers, a pointer to
 * an option list. Option lists and tables sit in an anonymous namespace, so only the Pd objects at
 * the bottom are visible to other files. Format arrays and index counts refer to positions inside
 * a table, so reordering entries means updating both.
 */
#include "pagedefinitions.h"

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

// Definition tables of the "Security Management" menu.

namespace {

// Each value is written explicitly, so the gap between 2 and 4 stays as written; a list need not
// start at 1 or be contiguous. Like every option array here, it ends with an empty {} entry, and
// new options go before that entry.
const OvOptionDef kAuthProtocolOptions[] = {{2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}, {}};
// Wraps the array above. Every list in this file passes IntegerValues, and the Auth Protocol entry
// of kAuthenticationModeSettings points at this object.
const OvOptionList OptAuthProtocol(kAuthProtocolOptions, OvOptionList::IntegerValues);
// Only two values, 1 and 2. Auth Mode in kAuthenticationModeSettings uses this list.
const OvOptionDef kPortBaseMacBaseOptions[] = {{1, "portBase"}, {2, "macBase"}, {}};
const OvOptionList OptPortBaseMacBase(kPortBaseMacBaseOptions, OvOptionList::IntegerValues);
// The nine PAE states, 1 to 9. Both the port-based kAuthConfiguration and the MAC-based
// kMacBasedStateTable use this list, so one edit changes both pages.
const OvOptionDef kPAEStateOptions[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"},
    {6, "aborting"},   {7, "held"},         {8, "forceAuth"},  {9, "forceUnauth"},    {}};
const OvOptionList OptPAEState(kPAEStateOptions, OvOptionList::IntegerValues);
// Backend states 1 to 7, shared in the same way between the port-based and MAC-based state tables.
const OvOptionDef kBackendAuthStateOptions[] = {{1, "request"}, {2, "response"}, {3, "success"},    {4, "fail"},
                                                {5, "timeout"}, {6, "idle"},     {7, "initialize"}, {}};
const OvOptionList OptBackendAuthState(kBackendAuthStateOptions, OvOptionList::IntegerValues);
// Starts at 0, unlike most lists here. The writable Admin Controlled Directions and the read-only
// Operation Controlled Directions both use it.
const OvOptionDef kBothInOptions[] = {{0, "both"}, {1, "in"}, {}};
const OvOptionList OptBothIn(kBothInOptions, OvOptionList::IntegerValues);
// Port status labels, used read-only by both kAuthConfiguration and kMacBasedStateTable.
const OvOptionDef kAuthorizedUnauthorizedOptions[] = {{1, "authorized"}, {2, "unauthorized"}, {}};
const OvOptionList OptAuthorizedUnauthorized(kAuthorizedUnauthorizedOptions, OvOptionList::IntegerValues);
// Used by the writable Port Control column. The middle value 2 is "auto" and the forced states sit
// at 1 and 3.
const OvOptionDef kForceUnauthorizedAutoForceAuthorizedOptions[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {}};
const OvOptionList OptForceUnauthorizedAutoForceAuthorized(kForceUnauthorizedAutoForceAuthorizedOptions,
                                                           OvOptionList::IntegerValues);
// Shared by the Auth Session Authentic Method column of both session tables, the per-port one and
// the MAC-based one.
const OvOptionDef kRemoteAuthServerLocalAuthServerOptions[] = {{1, "remoteAuthServer"}, {2, "localAuthServer"}, {}};
const OvOptionList OptRemoteAuthServerLocalAuthServer(kRemoteAuthServerLocalAuthServerOptions,
                                                      OvOptionList::IntegerValues);
// Value 999 lies far outside the 1 to 7 run. Because values are explicit, this entry needs no
// filler entries for 8 to 998. Both session tables use this list for Terminate Cause.
const OvOptionDef kAuthSessionTerminateCauseOptions[] = {{1, "supplicantLogoff"},
                                                         {2, "portFailure"},
                                                         {3, "supplicantRestart"},
                                                         {4, "reauthFailed"},
                                                         {5, "authControlForceUnauth"},
                                                         {6, "portReInit"},
                                                         {7, "portAdminDisabled"},
                                                         {999, "notTerminatedYet"},
                                                         {}};
const OvOptionList OptAuthSessionTerminateCause(kAuthSessionTerminateCauseOptions, OvOptionList::IntegerValues);
// Attached to the ACC_NOTACCESS index entry of kAccountingServiceTable, not to a writable column,
// so its labels name the row key.
const OvOptionDef kRADIUSAccountingTableServiceIndexOptions[] = {
    {1, "acctServiceIndex-network"}, {2, "acctServiceIndex-exec"}, {3, "acctServiceIndex-system"}, {}};
const OvOptionList OptRADIUSAccountingTableServiceIndex(kRADIUSAccountingTableServiceIndexOptions,
                                                        OvOptionList::IntegerValues);
// Two values for the writable Service Method column of kAccountingServiceTable.
const OvOptionDef kRADIUSAccountingTableServiceMethodOptions[] = {
    {1, "swRadiusAcctServiceMethodNone"}, {2, "swRadiusAcctServiceMethodRadius"}, {}};
const OvOptionList OptRADIUSAccountingTableServiceMethod(kRADIUSAccountingTableServiceMethodOptions,
                                                         OvOptionList::IntegerValues);
// Three values for the writable Service Mode column of the same table.
const OvOptionDef kRADIUSAccountingTableServiceModeOptions[] = {
    {1, "radiusAcctServiceModeNone"}, {2, "radiusAcctServiceModeStartStop"}, {3, "radiusAcctServiceModeStopOnly"}, {}};
const OvOptionList OptRADIUSAccountingTableServiceMode(kRADIUSAccountingTableServiceModeOptions,
                                                       OvOptionList::IntegerValues);
// Values 1 to 6. kServerGroup uses it eight times, once for each Auth Protocol column.
const OvOptionDef kAuthServerProtocolOptions[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"}, {}};
const OvOptionList OptAuthServerProtocol(kAuthServerProtocolOptions, OvOptionList::IntegerValues);
// The option values are 0, 10, 30 and 60 rather than list positions. SSH Session Key Rekeying uses
// this list, so a new entry needs its own explicit number.
const OvOptionDef kNeverTenMinThirtyMinSixtyMinOptions[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {}};
const OvOptionList OptNeverTenMinThirtyMinSixtyMin(kNeverTenMinThirtyMinSixtyMinOptions, OvOptionList::IntegerValues);
// Values 1 to 4, used only by the writable Port State column of kIPMACBindingPortStateControl.
const OvOptionDef kOtherEnableStrictDisableEnableLooseOptions[] = {
    {1, "other"}, {2, "enable-strict"}, {3, "disable"}, {4, "enable-loose"}, {}};
const OvOptionList OptOtherEnableStrictDisableEnableLoose(kOtherEnableStrictDisableEnableLooseOptions,
                                                          OvOptionList::IntegerValues);
// Holds only the values 2 and 3, for the writable Blocked Type column of
// kIPMACBindingBlockedTable.
const OvOptionDef kBlockByAddrBindDeleteOptions[] = {{2, "blockByAddrBind"}, {3, "delete"}, {}};
const OvOptionList OptBlockByAddrBindDelete(kBlockByAddrBindDeleteOptions, OvOptionList::IntegerValues);
// Values 1 to 3 for DOS Trap Log in kDOSPreventionManagement.
const OvOptionDef kEnableDisableOtherOptions[] = {{1, "enable"}, {2, "disable"}, {3, "other"}, {}};
const OvOptionList OptEnableDisableOther(kEnableDisableOtherOptions, OvOptionList::IntegerValues);
// Values 1 to 7 match kDOSControlTypeOptions one for one. This list adds 8 "all" and 9 "other",
// and it belongs to the writable DOS Clear Counters scalar.
const OvOptionDef kDOSClearCountersOptions[] = {{1, "land-attack"},
                                                {2, "blat-attack"},
                                                {3, "smurf-attack"},
                                                {4, "tcp-null-scan"},
                                                {5, "tcp-xmascan"},
                                                {6, "tcp-synfin"},
                                                {7, "tcp-syn-srcport-less-1024"},
                                                {8, "all"},
                                                {9, "other"},
                                                {}};
const OvOptionList OptDOSClearCounters(kDOSClearCountersOptions, OvOptionList::IntegerValues);
// The seven attack types only. These are the labels of the ACC_NOTACCESS DOS Control Type key in
// kDOSPrevertionControlTable.
const OvOptionDef kDOSControlTypeOptions[] = {{1, "land-attack"},
                                              {2, "blat-attack"},
                                              {3, "smurf-attack"},
                                              {4, "tcp-null-scan"},
                                              {5, "tcp-xmascan"},
                                              {6, "tcp-synfin"},
                                              {7, "tcp-syn-srcport-less-1024"},
                                              {}};
const OvOptionList OptDOSControlType(kDOSControlTypeOptions, OvOptionList::IntegerValues);
// Two values for the writable DOS Control Action Type column.
const OvOptionDef kDropMirrorOptions[] = {{1, "drop"}, {2, "mirror"}, {}};
const OvOptionList OptDropMirror(kDropMirrorOptions, OvOptionList::IntegerValues);

// Two writable vendor scalars, each limited by an option list from above. It has no index entries,
// and PdAuthenticationModeSettings uses count 0.
constexpr OvSNMPVarDef kAuthenticationModeSettings[] = {
    {VENDOR_ARC ".12.3.1.1", "Auth Protocol", SYN_INTEGER, ACC_READWRITE, &OptAuthProtocol},
    {VENDOR_ARC ".12.3.1.2", "Auth Mode", SYN_INTEGER, ACC_READWRITE, &OptPortBaseMacBase},
    {},
};
// A single writable scalar whose OID is written in full, not built from VENDOR_ARC. It uses
// OptEnabledDisabled from the included headers.
constexpr OvSNMPVarDef kDot1xConfiguration[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Auth Control", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {},
};
// Port Number is the only ACC_NOTACCESS entry and it comes first, which is what the 1 in
// PdDot1xPortTable counts. Port Initialize and Port Reauthenticate are writable and take
// OptTrueFalse.
constexpr OvSNMPVarDef kDot1xPortTable[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Port Protocol Version", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Port Capabilities", SYN_OCTETSTR, ACC_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Port Initialize", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Port Reauthenticate", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {},
};
// The index entry has a blank OID string, unlike kDot1xPortTable, where Port Number has its own
// OID. The thirteen entries after it follow column numbers .1 to .13 in order, so each entry's
// position equals its column number.
constexpr OvSNMPVarDef kAuthConfiguration[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", SYN_INTEGER, ACC_READONLY, &OptPAEState},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend Auth State", SYN_INTEGER, ACC_READONLY, &OptBackendAuthState},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Admin Controlled Directions", SYN_INTEGER, ACC_READWRITE, &OptBothIn},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operation Controlled Directions", SYN_INTEGER, ACC_READONLY, &OptBothIn},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", SYN_INTEGER, ACC_READONLY, &OptAuthorizedUnauthorized},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", SYN_INTEGER, ACC_READWRITE, &OptForceUnauthorizedAutoForceAuthorized},
    {"1.0.8802.1.1.1.1.2.1.1.7", " Quiet Period", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Req", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.12", "Re Auth Period", SYN_GUAGE, ACC_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.13", "Re Auth Enabled", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {},
};
// Each pair is a zero-based position in kAuthConfiguration and a format string. Position 0 is the
// blank-OID Port Number, so 7 is Quiet Period and 12 is Re Auth Period, which covers the six
// writable SYN_GUAGE entries. Position 7 and position 11 (Max Req) use strings that differ from
// the one shared by 8, 9, 10 and 12. Inserting an entry above position 7 shifts those fields, and
// these numbers must move with them.
constexpr PageFormat kAuthConfigurationFormats[] = {{7, "%i{n0x65535l5}"}, {8, "%i{n1x65535l5}"},
                                                    {9, "%i{n1x65535l5}"}, {10, "%i{n1x65535l5}"},
                                                    {11, "%i{n1x10l2}"},   {12, "%i{n1x65535l5}"}};
// Thirteen read-only entries per port, keyed by the same blank-OID Port Number as
// kAuthConfiguration. Since nothing is writable, there are no option lists or formats.
constexpr OvSNMPVarDef kAuthStatistics[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Resp/ID Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Req/ID Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL ResponseFrames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.10", "Eap Length Error Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", SYN_GUAGE, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", SYN_MACADDRESS, ACC_READONLY},
    {},
};
// Eighteen read-only SYN_COUNTER columns, .1 to .18, after the blank-OID Port Number index.
// PdAuthDiagnostics uses the same index count of 1.
constexpr OvSNMPVarDef kAuthDiagnostics[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Auth Success While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Auth Timeouts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Auth Fail While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Auth Reauths While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Auth Eap Starts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Auth Eap Logoff While Authenticating", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Auth Reauths While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Auth Eap Starts While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Auth Eap Logoff While Authenticated", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend Non Nak Responses From Supplicant", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Auth Successes", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Auth Fails", SYN_COUNTER, ACC_READONLY},
    {},
};
// Octet totals use SYN_COUNTER64 and frame totals use SYN_COUNTER. Its PageDefinition uses
// MVT_FMV, unlike the three port tables before it, although the index count is still 1.
constexpr OvSNMPVarDef kAuthSessionStatistics[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Auth Session Octets RX", SYN_COUNTER64, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Auth Session Octets TX", SYN_COUNTER64, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Auth Session Frames RX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Auth Session Frames TX", SYN_COUNTER, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.5", "Auth Session ID", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Auth Session Authentic Method", SYN_INTEGER, ACC_READONLY,
     &OptRemoteAuthServerLocalAuthServer},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Auth Session Time", SYN_TIMETICKS, ACC_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Auth Session Terminate Cause", SYN_INTEGER, ACC_READONLY,
     &OptAuthSessionTerminateCause},
    {"1.0.8802.1.1.1.1.2.4.1.9", "Auth Session User Name", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
// Rows are keyed by two ACC_NOTACCESS columns, MAC address then port number, which is why
// PdMacBasedStateTable uses 2. Its three read-only columns reuse the PAE, backend and port status
// lists of the port-based tables.
constexpr OvSNMPVarDef kMacBasedStateTable[] = {
    {VENDOR_ARC ".12.3.6.1.1.1", "PAE MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.3.6.1.1.2", "PAE Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.3.6.1.1.3", "Auth PAE State", SYN_INTEGER, ACC_READONLY, &OptPAEState},
    {VENDOR_ARC ".12.3.6.1.1.4", "Auth Backend Auth State", SYN_INTEGER, ACC_READONLY, &OptBackendAuthState},
    {VENDOR_ARC ".12.3.6.1.1.5", "Auth Controlled Port Status", SYN_INTEGER, ACC_READONLY, &OptAuthorizedUnauthorized},
    {},
};
// Follows kAuthSessionStatistics column for column under VENDOR_ARC .12.3.6.4.1, with the same
// option lists. It starts with two blank-OID index entries instead of one, matching the 2 in
// PdMacBasedSessionInformation.
constexpr OvSNMPVarDef kMacBasedSessionInformation[] = {
    {" ", "PAE MAC Address", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {" ", "PAE Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.3.6.4.1.1", "Auth Session Octets RX", SYN_COUNTER64, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.4.1.2", "Auth Session Octets TX", SYN_COUNTER64, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.4.1.3", "Auth Session Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.4.1.4", "Auth Session Frames TX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.4.1.5", "Auth Session ID", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.4.1.6", "Auth Session Authentic Method", SYN_INTEGER, ACC_READONLY,
     &OptRemoteAuthServerLocalAuthServer},
    {VENDOR_ARC ".12.3.6.4.1.7", "Auth Session Time", SYN_TIMETICKS, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.4.1.8", "Auth Session Terminate Cause", SYN_INTEGER, ACC_READONLY,
     &OptAuthSessionTerminateCause},
    {VENDOR_ARC ".12.3.6.4.1.9", "Auth Session User Name", SYN_DISPLAYSTR, ACC_READONLY},
    {},
};
// Two writable SYN_GUAGE scalars. Their permitted input comes from kRADIUSControlFormats, not from
// option lists.
constexpr OvSNMPVarDef kRADIUSControl[] = {
    {VENDOR_ARC ".12.3.2.2", "RADIUS Timeout", SYN_GUAGE, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.3", "RADIUS Retransmit Attempts", SYN_GUAGE, ACC_READWRITE},
    {},
};
// Position 0 is RADIUS Timeout and position 1 is RADIUS Retransmit Attempts, so both writable
// fields share one format string.
constexpr PageFormat kRADIUSControlFormats[] = {{0, "%i{n1x255l3}"}, {1, "%i{n1x255l3}"}};
// Two writable scalars: the port as SYN_GUAGE and the MAC as SYN_MACADDRESS. It has no format
// array, so neither field gets a PageFormat.
constexpr OvSNMPVarDef kRADUISCommand[] = {
    {VENDOR_ARC ".12.3.7.1", "RADIUS Force Down Port Number", SYN_GUAGE, ACC_READWRITE},
    {VENDOR_ARC ".12.3.7.2", "RADIUS Force Down MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {},
};
// Two read-only scalars: a display string and a counter.
constexpr OvSNMPVarDef kAuthenticationInformation[] = {
    {VENDOR_ARC ".12.3.3.1", "RADIUS Auth Client Identifier", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.2", "RADIUS Auth Client Invalid Server Addresses", SYN_COUNTER, ACC_READONLY},
    {},
};
// Keyed by the single ACC_NOTACCESS server index. The fourteen columns .2 to .15 are all
// read-only: the address, the port number as SYN_GUAGE, and twelve SYN_COUNTER values.
constexpr OvSNMPVarDef kAuthenticationTable[] = {
    {VENDOR_ARC ".12.3.3.3.1.1", "RADIUS Auth Server Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.3.3.3.1.2", "RADIUS Auth Server Address", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.3", "RADIUS Auth Client Server Port Number", SYN_GUAGE, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.4", "RADIUS Auth Client Round Trip Time", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.5", "RADIUS Auth Client Access Requests", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.6", "RADIUS Auth Client Access Retransmissions", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.7", "RADIUS Auth Client Access Accepts", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.8", "RADIUS Auth Client Access Rejects", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.9", "RADIUS Auth Client Access Challenges", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.10", "RADIUS Auth Client Malformed Access Responses", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.11", "RADIUS Auth Client Bad Authenticators", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.12", "RADIUS Auth Client Pending Requests", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.13", "RADIUS Auth Client Timeouts", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.14", "RADIUS Auth Client Unknown Types", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.3.3.1.15", "RADIUS Auth Client Packets Dropped", SYN_COUNTER, ACC_READONLY},
    {},
};
// The first two OIDs are written in full, outside VENDOR_ARC, and appear with .1.1.2 before
// .1.1.1. Entry order, not OID order, sets each position, and
// kAccountingManagementBasicInformationFormats depends on that order.
constexpr OvSNMPVarDef kAccountingManagementBasicInformation[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.2", "RADIUS Accounting Table Client Identifier", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.1", "RADIUS Accounting Table Client Invalid Server Addresses", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.4.1", "RADIUS Accounting Table Update Interval", SYN_GUAGE, ACC_READWRITE},
    {VENDOR_ARC ".12.3.4.2", "RADIUS Accounting Table Suppress Null User Name", SYN_INTEGER, ACC_READWRITE,
     &OptTrueFalse},
    {},
};
// Position 2 is Update Interval, the first writable entry. Suppress Null User Name at position 3
// is limited by OptTrueFalse and has no format.
constexpr PageFormat kAccountingManagementBasicInformationFormats[] = {{2, "%i{n1x65535l5}"}};
// Keyed by the ACC_NOTACCESS server index, followed by twelve read-only columns, .2 to .13.
// PdAccountingServerTable has an index count of 1.
constexpr OvSNMPVarDef kAccountingServerTable[] = {
    {VENDOR_ARC ".12.3.5.3.1.1", "RADIUS Accounting Table Server Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.3.5.3.1.2", "RADIUS Accounting Table Server Address", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.3", "RADIUS Accounting Table Client Server Port Number", SYN_GUAGE, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.4", "RADIUS Accounting Table Client Round Trip Time", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.5", "RADIUS Accounting Table Client Requests", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.6", "RADIUS Accounting Table Client Retransmissions", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.7", "RADIUS Accounting Table Client Responses", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.8", "RADIUS Accounting Table Client Malformed Responses", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.9", "RADIUS Accounting Table Client Bad Authenticators", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.10", "RADIUS Accounting Table Client Pending Requests", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.11", "RADIUS Accounting Table Client Timeouts", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.12", "RADIUS Accounting Table Client Unknown Types", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.5.3.1.13", "RADIUS Accounting Table Client Packets Dropped", SYN_COUNTER, ACC_READONLY},
    {},
};
// Three entries. The ACC_NOTACCESS index carries the service index labels, and the two writable
// columns choose method and mode through their own lists.
constexpr OvSNMPVarDef kAccountingServiceTable[] = {
    {VENDOR_ARC ".12.3.4.3.1.1", "RADIUS Accounting Table Service Index", SYN_INTEGER, ACC_NOTACCESS,
     &OptRADIUSAccountingTableServiceIndex},
    {VENDOR_ARC ".12.3.4.3.1.2", "RADIUS Accounting Table Service Method", SYN_INTEGER, ACC_READWRITE,
     &OptRADIUSAccountingTableServiceMethod},
    {VENDOR_ARC ".12.3.4.3.1.3", "RADIUS Accounting Table Service Mode", SYN_INTEGER, ACC_READWRITE,
     &OptRADIUSAccountingTableServiceMode},
    {},
};
// A single writable switch using OptDisabled2Enabled3.
constexpr OvSNMPVarDef kAACControl[] = {
    {VENDOR_ARC ".12.5.1.1", "Admin State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};
// Four read-only limits under .12.5.2, followed by two writable settings under .12.5.8 whose
// labels carry a 1..255 range.
constexpr OvSNMPVarDef kAACInformation[] = {
    {VENDOR_ARC ".12.5.2.1", "Max Login Method List", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.5.2.2", "Max Enable Method List", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.5.2.3", "Max Server Group", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.5.2.4", "Max Server", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.5.8.1", "AAC Response Timeout[1..255]", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.5.8.2", "AAC Attempt[1..255]", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Positions 4 and 5 are AAC Response Timeout and AAC Attempt, the two writable entries. The four
// read-only entries before them get no format.
constexpr PageFormat kAACInformationFormats[] = {{4, "%i{n1x255l3}"}, {5, "%i{n1x255l3}"}};
// Entries alternate login and enable for each access path. In the OID, the next-to-last arc picks
// the list (.1 login, .2 enable) and the last arc picks the path (1 console through 4 HTTP). As a
// result, entry order differs from OID order.
constexpr OvSNMPVarDef kAPPAuthMethodGroup[] = {
    {VENDOR_ARC ".12.5.7.1.1", "Console Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.7.2.1", "Console Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.7.1.2", "Telnet Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.7.2.2", "Telnet Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.7.1.3", "SSH Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.7.2.3", "SSH Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.7.1.4", "HTTP Login Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.7.2.4", "HTTP Enable Method", SYN_DISPLAYSTR, ACC_READWRITE},
    {},
};
// Keyed by the ACC_NOTACCESS Name column. The eight address and protocol pairs fill columns 2 to
// 17, so pair k uses columns 2k and 2k+1; for example, pair 8 is columns 16 and 17. Row Status at
// .18 is the only writable column.
constexpr OvSNMPVarDef kServerGroup[] = {
    {VENDOR_ARC ".12.5.9.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {VENDOR_ARC ".12.5.9.1.2", "IP Address1", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.3", "Auth Protocol1", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.4", "IP Address2", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.5", "Auth Protocol2", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.6", "IP Address3", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.7", "Auth Protocol3", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.8", "IP Address4", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.9", "Auth Protocol4", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.10", "IP Address5", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.11", "Auth Protocol5", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.12", "IP Address6", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.13", "Auth Protocol6", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.14", "IP Address7", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.15", "Auth Protocol7", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.16", "IP Address8", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.5.9.1.17", "Auth Protocol8", SYN_INTEGER, ACC_READONLY, &OptAuthServerProtocol},
    {VENDOR_ARC ".12.5.9.1.18", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};
// Seven vendor scalars. Three are writable: SSH Admin, SSH Max Auth Fail Attempts, and SSH Session
// Key Rekeying with its non-sequential values.
constexpr OvSNMPVarDef kSSHManagement[] = {
    {VENDOR_ARC ".12.6.1.1", "SSH Version", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.6.1.2", "SSH Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.1.3", "SSH Max Auth Fail Attempts", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.6.1.4", "SSH Session Key Rekeying", SYN_INTEGER, ACC_READWRITE, &OptNeverTenMinThirtyMinSixtyMin},
    {VENDOR_ARC ".12.6.1.5", "SSH Max Session", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.6.1.6", "SSH Connection Timeout", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.6.1.7", "SSH Listened Port", SYN_INTEGER, ACC_READONLY},
    {},
};
// Position 2 is SSH Max Auth Fail Attempts, the only writable entry without an option list. SSH
// Admin and Session Key Rekeying are limited by their lists instead.
constexpr PageFormat kSSHManagementFormats[] = {{2, "%i{n1x99l2}"}};
// Fourteen writable OptDisabled2Enabled3 switches. Encryption algorithms sit under .12.6.2.1, data
// integrity under .12.6.2.3 and public key under .12.6.2.4; .12.6.2.2 belongs to
// kAuthenticationMethod.
constexpr OvSNMPVarDef kAlgorithmControl[] = {
    {VENDOR_ARC ".12.6.2.1.1", "Encryption Algorithm 3DES Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.2", "Encryption Algorithm Blowfish Admin", SYN_INTEGER, ACC_READWRITE,
     &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.3", "Encryption Algorithm AES128 Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.4", "Encryption Algorithm AES192 Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.5", "Encryption Algorithm AES256 Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.6", "Encryption Algorithm Arcfour Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.7", "Encryption Algorithm CAST28 Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.8", "Encryption Algorithm Twofish128 Admin", SYN_INTEGER, ACC_READWRITE,
     &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.9", "Encryption Algorithm Twofish192 Admin", SYN_INTEGER, ACC_READWRITE,
     &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.1.10", "Encryption Algorithm Twofish256 Admin", SYN_INTEGER, ACC_READWRITE,
     &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.3.1", "Data Integrity Algorithm SHA1 Admin", SYN_INTEGER, ACC_READWRITE,
     &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.3.2", "Data Integrity Algorithm MD5 Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.4.1", "Public Key Algorithm RSA Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.4.2", "Public Key Algorithm DSA Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};
// Three writable switches that fill the .12.6.2.2 branch skipped by kAlgorithmControl.
constexpr OvSNMPVarDef kAuthenticationMethod[] = {
    {VENDOR_ARC ".12.6.2.2.1", "Password Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.2.2", "Public Key Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.6.2.2.3", "Host Key Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};
// A single writable switch.
constexpr OvSNMPVarDef kSafeguardGlobalManagement[] = {
    {VENDOR_ARC ".12.19.1.1", "Safeguard Admin State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {},
};
// Each of the four writable scalars uses a different option list, so a value valid for one is not
// automatically valid for another.
constexpr OvSNMPVarDef kIPMACBindingControl[] = {
    {VENDOR_ARC ".12.23.1.1", "IP-MAC Binding Trap Log State", SYN_INTEGER, ACC_READWRITE, &OptEnable2Disable3},
    {VENDOR_ARC ".12.23.1.4", "IP-MAC Binding DHCP Snooping State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.23.1.5", "IP-MAC Binding DHCP Snoop Entry Clear All State", SYN_INTEGER, ACC_READWRITE,
     &OptOtherStart},
    {VENDOR_ARC ".12.23.3.1", "IP-MAC Binding All Port State", SYN_INTEGER, ACC_READWRITE, &OptOtherEnableDisable},
    {},
};
// Keyed by Port Index. Port DHCP Snooping MAX Entry is a writable integer with no option list and
// no PageFormat. Entry Clear Action reuses OptOtherStart, the same list as the global clear-all
// scalar.
constexpr OvSNMPVarDef kIPMACBindingPortStateControl[] = {
    {VENDOR_ARC ".12.23.3.2.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.23.3.2.1.2", "Port State", SYN_INTEGER, ACC_READWRITE, &OptOtherEnableStrictDisableEnableLoose},
    {VENDOR_ARC ".12.23.3.2.1.3", "Port Zero IP State", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.23.3.2.1.4", "Port Forward DHCP Packet", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.23.3.2.1.5", "Port DHCP Snooping MAX Entry", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.23.3.2.1.6", "Port DHCP Snooping Entry Clear Action", SYN_INTEGER, ACC_READWRITE, &OptOtherStart},
    {},
};
// Two ACC_NOTACCESS keys, VLAN ID then MAC, give PdIPMACBindingBlockedTable its index count of 2.
// Blocked Type and Blocked Status are the writable columns, each limited by an option list.
constexpr OvSNMPVarDef kIPMACBindingBlockedTable[] = {
    {VENDOR_ARC ".12.23.4.2.1.1", "Blocked VLAN ID", SYN_GUAGE, ACC_NOTACCESS},
    {VENDOR_ARC ".12.23.4.2.1.2", "Blocked MAC ", SYN_MACADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.23.4.2.1.3", "Blocked VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.23.4.2.1.4", "Blocked Port", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.23.4.2.1.5", "Blocked Type", SYN_INTEGER, ACC_READWRITE, &OptBlockByAddrBindDelete},
    {VENDOR_ARC ".12.23.4.2.1.7", "Blocked Status", SYN_INTEGER, ACC_READWRITE, &OptRowStatus},
    {},
};
// Keyed by the ACC_NOTACCESS IP address. All four remaining columns are read-only, and Status uses
// OptInactiveActive.
constexpr OvSNMPVarDef kIPMACBindingDHCPSnoopTable[] = {
    {VENDOR_ARC ".12.23.4.3.1.1", "DHCP Snoop IP Index", SYN_IPADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.23.4.3.1.2", "DHCP Snoop MAC", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.23.4.3.1.3", "DHCP Snoop Lease Time", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.23.4.3.1.4", "DHCP Snoop Port", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.23.4.3.1.5", "DHCP Snoop Status", SYN_INTEGER, ACC_READONLY, &OptInactiveActive},
    {},
};
// Two writable scalars. The clear-counters list accepts the seven attack types plus "all" and
// "other".
constexpr OvSNMPVarDef kDOSPreventionManagement[] = {
    {VENDOR_ARC ".12.59.1.1", "DOS Trap Log", SYN_INTEGER, ACC_READWRITE, &OptEnableDisableOther},
    {VENDOR_ARC ".12.59.1.2", "DOS Clear Counters", SYN_INTEGER, ACC_READWRITE, &OptDOSClearCounters},
    {},
};
// Keyed by DOS Control Type, whose labels come from kDOSControlTypeOptions. The mirror port,
// priority and RX rate are writable plain integers with no format, and Frame Count is the only
// read-only column.
constexpr OvSNMPVarDef kDOSPrevertionControlTable[] = {
    {VENDOR_ARC ".12.59.1.3.1.1", "DOS Control Type", SYN_INTEGER, ACC_NOTACCESS, &OptDOSControlType},
    {VENDOR_ARC ".12.59.1.3.1.2", "DOS Control State", SYN_INTEGER, ACC_READWRITE, &OptEnable1Disable2},
    {VENDOR_ARC ".12.59.1.3.1.3", "DOS Control Action Type", SYN_INTEGER, ACC_READWRITE, &OptDropMirror},
    {VENDOR_ARC ".12.59.1.3.1.4", "DOS Control Mirror Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.59.1.3.1.5", "DOS Control Mirror Priority", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.59.1.3.1.6", "DOS Control Mirror RX Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.59.1.3.1.7", "DOS Control Frame Count", SYN_INTEGER, ACC_READONLY},
    {},
};

}  // namespace

// In every definition below, the second field equals the number of ACC_NOTACCESS entries at the
// head of its table, which is 0 for each SVT_SV page. An optional fourth field points at that
// table's PageFormat array.
const PageDefinition PdAuthenticationModeSettings = {SVT_SV, 0, kAuthenticationModeSettings};
const PageDefinition PdDot1xConfiguration = {SVT_SV, 0, kDot1xConfiguration};
// The four port-keyed 802.1X tables each use 1, for their single Port Number entry.
const PageDefinition PdDot1xPortTable = {MVT_UMV, 1, kDot1xPortTable};
const PageDefinition PdAuthConfiguration = {MVT_UMV, 1, kAuthConfiguration, kAuthConfigurationFormats};
const PageDefinition PdAuthStatistics = {MVT_UMV, 1, kAuthStatistics};
const PageDefinition PdAuthDiagnostics = {MVT_UMV, 1, kAuthDiagnostics};
// Same index count as the three definitions above, but with MVT_FMV.
const PageDefinition PdAuthSessionStatistics = {MVT_FMV, 1, kAuthSessionStatistics};
// The 2 matches the MAC address and port number keys at the head of the table.
const PageDefinition PdMacBasedStateTable = {MVT_FMV, 2, kMacBasedStateTable};
// The 2 counts the two blank-OID index entries.
const PageDefinition PdMacBasedSessionInformation = {MVT_FMV, 2, kMacBasedSessionInformation};
// One of five definitions in this file that pass a format array.
const PageDefinition PdRADIUSControl = {SVT_SV, 0, kRADIUSControl, kRADIUSControlFormats};
const PageDefinition PdRADUISCommand = {SVT_SV, 0, kRADUISCommand};
const PageDefinition PdAuthenticationInformation = {SVT_SV, 0, kAuthenticationInformation};
const PageDefinition PdAuthenticationTable = {MVT_FMV, 1, kAuthenticationTable};
// Passes the format array that targets position 2, Update Interval.
const PageDefinition PdAccountingManagementBasicInformation = {SVT_SV, 0, kAccountingManagementBasicInformation,
                                                               kAccountingManagementBasicInformationFormats};
const PageDefinition PdAccountingServerTable = {MVT_FMV, 1, kAccountingServerTable};
const PageDefinition PdAccountingServiceTable = {MVT_FMV, 1, kAccountingServiceTable};
const PageDefinition PdAACControl = {SVT_SV, 0, kAACControl};
const PageDefinition PdAACInformation = {SVT_SV, 0, kAACInformation, kAACInformationFormats};
const PageDefinition PdAPPAuthMethodGroup = {SVT_SV, 0, kAPPAuthMethodGroup};
// The 1 counts the Name key. The sixteen address and protocol columns follow it.
const PageDefinition PdServerGroup = {MVT_FMV, 1, kServerGroup};
const PageDefinition PdSSHManagement = {SVT_SV, 0, kSSHManagement, kSSHManagementFormats};
const PageDefinition PdAlgorithmControl = {SVT_SV, 0, kAlgorithmControl};
const PageDefinition PdAuthenticationMethod = {SVT_SV, 0, kAuthenticationMethod};
const PageDefinition PdSafeguardGlobalManagement = {SVT_SV, 0, kSafeguardGlobalManagement};
const PageDefinition PdIPMACBindingControl = {SVT_SV, 0, kIPMACBindingControl};
const PageDefinition PdIPMACBindingPortStateControl = {MVT_UMV, 1, kIPMACBindingPortStateControl};
// The 2 counts the VLAN ID and MAC keys.
const PageDefinition PdIPMACBindingBlockedTable = {MVT_UMV, 2, kIPMACBindingBlockedTable};
const PageDefinition PdIPMACBindingDHCPSnoopTable = {MVT_FMV, 1, kIPMACBindingDHCPSnoopTable};
const PageDefinition PdDOSPreventionManagement = {SVT_SV, 0, kDOSPreventionManagement};
// The index count of 1 is for the DOS Control Type key.
const PageDefinition PdDOSPrevertionControlTable = {MVT_UMV, 1, kDOSPrevertionControlTable};

/*
 * Lists the 802.1X authenticator's state-machine counters for each supplicant as a table.
 * TTableViewerForm is given the column list, the two key items that lead it and a synchronous
 * mode. The first two entries have a blank OID and are not accessible; they name the parts of the
 * row index, not columns to read.
 */
#include "tdiagnosticsinformationform.h"

#include "ovsnmpcodes.h"
#include "ovsnmprequest2controls.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

// The supplicant's MAC address is the first six arcs of the row's index.
constexpr OvSNMPVarDef kDiagnostics[] = {
    {" ", "PAE MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {" ", "PAE Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.3.6.3.1.1", "Enters Connecting", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.2", "Eap Logoffs While Connecting", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.3", "Enters Authenticating", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.4", "Auth Success While Authenticating", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.5", "Auth Timeouts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.6", "Auth Fail While Authenticating", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.7", "Auth Reauths While Authenticating", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.8", "Auth Eap Starts While Authenticating", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.9", "Auth Eap Logoff While Authenticating", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.10", "Auth Reauths While Authenticated", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.11", "Auth Eap Starts While Authenticated", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.12", "Auth Eap Logoff While Authenticated", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.13", "Backend Responses", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.14", "Backend Access Challenges", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.15", "Backend Other Requests To Supplicant", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.17", "Backend Auth Successes", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.3.1.18", "Backend Auth Fails", SYN_COUNTER, ACC_READONLY},
    {},
};

}  // namespace

// The key count of 2 matches the two ACC_NOTACCESS items at the head of kDiagnostics, the MAC
// address and the port number.
TDiagnosticsInformationForm::TDiagnosticsInformationForm(QWidget* owner)
    : TTableViewerForm(owner, kDiagnostics, 2, OvSNMPRequest2Controls::Synchronous) {
    // The table is read only once the base dialog has been fully built.
    FormCreate();
}

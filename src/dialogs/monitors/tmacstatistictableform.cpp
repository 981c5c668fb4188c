/*
 * Lists the EAPOL frame counters that the 802.1X authenticator keeps for each supplicant, plus the
 * version and source of the last frame. TTableViewerForm is given the column list, the two key
 * items that lead it and a synchronous mode.
 */
#include "tmacstatistictableform.h"

#include "ovsnmpcodes.h"
#include "ovsnmprequest2controls.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

// The supplicant's MAC address is the first six arcs of the row's index.
constexpr OvSNMPVarDef kMacStatistics[] = {
    {" ", "PAE MAC Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {" ", "PAE Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.3.6.2.1.1", "Auth EAPOL Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.2", "Auth EAPOL Frames TX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.3", "Auth EAPOL Start Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.4", "Auth EAPOL Logoff Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.5", "Auth EAPOL Resp ID Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.6", "Auth EAPOL Resp Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.7", "Auth EAPOL Req ID Frames TX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.8", "Auth EAPOL Req Frames TX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.9", "Auth Invalid EAPOL Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.10", "Auth EAP Length Error Frames RX", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.11", "Auth Last EAPOL Frame Version", SYN_GUAGE, ACC_READONLY},
    {VENDOR_ARC ".12.3.6.2.1.12", "Auth Last EAPOL Frame Source", SYN_MACADDRESS, ACC_READONLY},
    {},
};

}  // namespace

// The key count of 2 matches the MAC address and port number items with blank OIDs at the head of
// kMacStatistics.
TMacStatisticTableForm::TMacStatisticTableForm(QWidget* owner)
    : TTableViewerForm(owner, kMacStatistics, 2, OvSNMPRequest2Controls::Synchronous) {
    // The table is read only once the base dialog has been fully built.
    FormCreate();
}

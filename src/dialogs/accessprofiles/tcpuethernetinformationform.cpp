/*
 * Gives the CPU filter's Ethernet mask dialog its table: the mask columns, the format of the
 * profile ID and the row status a new mask starts with. The constructor hands this table to
 * TEthernetMaskForm, which does all the reading and writing. The form adds nothing of its own.
 */
#include "tcpuethernetinformationform.h"

#include "accessprofileoptions.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// Eight columns. The profile ID is first and not accessible, so it serves as the row's key, and
// the row status is last. The empty entry ends the list.
constexpr OvSNMPVarDef kCpuEthernetMasks[] = {
    {VENDOR_ARC ".12.9.4.1.1.1", "CPU ACL Ethernet Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.4.1.1.2", "CPU ACL Ethernet Use VLAN", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.4.1.1.3", "CPU ACL Ethernet MAC Address Mask State", SYN_INTEGER, ACC_READWRITE,
     &OptMacMaskState},
    {VENDOR_ARC ".12.9.4.1.1.4", "CPU ACL Ethernet Source MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.1.1.5", "CPU ACL Ethernet Destination MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.1.1.6", "CPU ACL Ethernet Use 8021P", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.4.1.1.7", "CPU ACL Ethernet Use Ethernet Type", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.4.1.1.8", "CPU ACL Ethernet Row Status", SYN_INTEGER, ACC_READWRITE,
     &OptActiveCreateAndGoDestroy},
    {},
};

// The ID format is the same one the CPU filter's rule dialogs use for their Profile ID entry.
constexpr EthernetMaskTable kTable = {.Columns = kCpuEthernetMasks, .IdFormat = "%i{n1x3}", .InitialRowStatus = 1};

}  // namespace

TCPUEthernetInformationForm::TCPUEthernetInformationForm(QWidget* owner) : TEthernetMaskForm(owner, kTable) {}

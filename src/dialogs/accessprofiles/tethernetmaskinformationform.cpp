/*
 * Gives the Ethernet mask form its forwarded-traffic table: eight SNMP columns in Item order, the
 * mask ID's input rule, and the first row-status choice.
 */
#include "tethernetmaskinformationform.h"

#include "accessprofileoptions.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// Array position matches TEthernetMaskForm::Item, and the not-accessible first column is the row's
// key; the empty entry ends the list.
constexpr OvSNMPVarDef kEthernetMasks[] = {
    {VENDOR_ARC ".12.9.2.1.1.1", "Ethernet Mask ID ", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.2.1.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.2.1.1.3", "MAC Address Mask State", SYN_INTEGER, ACC_READWRITE, &OptMacMaskState},
    {VENDOR_ARC ".12.9.2.1.1.4", "MAC Address Mask Sourcc", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.1.1.5", "MAC Address Mask Destination", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.1.1.6", "Use 802.1p", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.2.1.1.7", "Use Ethernet Type", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.2.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

constexpr EthernetMaskTable kTable = {.Columns = kEthernetMasks, .IdFormat = "%i{n1x256l3}", .InitialRowStatus = 0};

}  // namespace

// kTable is a namespace-scope constant, so it outlives the form.
TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* owner) : TEthernetMaskForm(owner, kTable) {}

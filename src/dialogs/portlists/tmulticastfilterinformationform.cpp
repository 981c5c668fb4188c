/*
 * Sets up the shared static filter form for 802.1Q static multicast entries. A row is keyed by
 * VLAN, multicast address and receive port, the three columns that cannot be accessed directly.
 * Only its egress ports and status can be written.
 */
#include "tmulticastfilterinformationform.h"

#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

namespace {

// The VLAN is the row's first index and no column of its own.
const OvSNMPVarDef kStaticMulticast[] = {
    {" ", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Static Egress Ports", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &TStaticFilterForm::StatusOptions},
    {},
};

// Several egress ports may be checked per entry; Set is offered, and deleting an entry also writes
// its ports.
constexpr StaticFilterTable kTable = {.Columns = kStaticMulticast,
                                      .PortsTitle = "Static Egress Ports",
                                      .HasSet = true,
                                      .OnePortOnly = false,
                                      .NotPermanent = "Status should be set to permanent",
                                      .DeleteWritesPorts = true};

}  // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget* owner) : TStaticFilterForm(owner, kTable) {}

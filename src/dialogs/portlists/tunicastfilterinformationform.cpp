/*
 * Supplies the static unicast variant of the static filter dialog: its columns, and a table that
 * forbids Set, allows at most one port and keeps the ports out of a delete.
 */
#include "tunicastfilterinformationform.h"

#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

namespace {

// The VLAN is the row's first index and no column of its own.
const OvSNMPVarDef kStaticUnicast[] = {
    {" ", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", SYN_MACADDRESS, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Allowed To Go To", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &TStaticFilterForm::StatusOptions},
    {},
};

// HasSet false hides the Set button, so entries can only be added or deleted. NotPermanent is the
// text shown when an add is refused for a state other than permanent.
constexpr StaticFilterTable kTable = {.Columns = kStaticUnicast,
                                      .PortsTitle = "Allowed To Go To",
                                      .HasSet = false,
                                      .OnePortOnly = true,
                                      .NotPermanent = "Status Should be permanent",
                                      .DeleteWritesPorts = false};

}  // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget* owner) : TStaticFilterForm(owner, kTable) {}

/*
 * Columns of the protocol VLAN form: the port number and VLAN ID as keys, which are not read as
 * columns, then the writable true/false transmit column.
 */
#include "tlldpconfigprotocolvlanform.h"

#include "lldpoids.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

namespace {

constexpr OvSNMPVarDef kColumns[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {LLDP_DOT1 ".1.3.1.1", "Protocol VLAN TX", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {},
};

}  // namespace

TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(QWidget* owner) : TLldpDot1ConfigForm(owner, kColumns) {}

/*
 * Columns of the protocol form: the port number and protocol index as keys, which are not read as
 * columns, then the writable true/false transmit column.
 */
#include "tlldpconfigprotocolform.h"

#include "lldpoids.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

namespace {

constexpr OvSNMPVarDef kColumns[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS},
    {LLDP_DOT1 ".1.4.1.1", "Protocol TX", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {},
};

}  // namespace

TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(QWidget* owner) : TLldpDot1ConfigForm(owner, kColumns) {}

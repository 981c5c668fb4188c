#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include "ovpdu.h"
#include "ovvb.h"

// Conversions between the engine's bindings and PDUs and the SNMP library's.
bool AppendToLibraryPdu(netsnmp_pdu* pdu, const OvVb& vb);
OvVb FromLibraryVariable(const netsnmp_variable_list* variable);
OvPdu FromLibraryPdu(const netsnmp_pdu* response);
// The outcome of a response: a report stands for the security or message
// processing failure it announces, anything else for its error status.
int32_t ResponseResult(const netsnmp_pdu* response);

/*
 * Lists each neighbour the switch has learned: its chassis and port IDs with their subtypes, its
 * port and system descriptions, its name, and the capabilities it supports and has enabled, the
 * last two shown as names. Nothing is written.
 */
#include "tlldpremoteform.h"

#include "lldpoids.h"
#include "lldpoptions.h"
#include "newrequest2edits3.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

namespace {

constexpr OvSNMPVarDef kTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {LLDP_MIB ".4.1.1.4", "Remote Chassis ID Subtype", SYN_INTEGER, ACC_READONLY, &OptChassisIdSubtype},
    {LLDP_MIB ".4.1.1.5", "Remote Chassis ID", SYN_OCTETSTR, ACC_READONLY},
    {LLDP_MIB ".4.1.1.6", "Remote Port ID Subtype", SYN_INTEGER, ACC_READONLY, &OptPortIdSubtype},
    {LLDP_MIB ".4.1.1.7", "Remote Port ID", SYN_DISPLAYSTR, ACC_READONLY},
    {LLDP_MIB ".4.1.1.8", "Remote Port Description", SYN_DISPLAYSTR, ACC_READONLY},
    {LLDP_MIB ".4.1.1.9", "Remote System Name", SYN_DISPLAYSTR, ACC_READONLY},
    {LLDP_MIB ".4.1.1.10", "Remote System Description", SYN_DISPLAYSTR, ACC_READONLY},
    {kLldpRemSysCapSupported, "Remote System Capabilities Supported", SYN_OCTETSTR, ACC_READONLY},
    {kLldpRemSysCapEnabled, "Remote System Capabilities Enabled", SYN_OCTETSTR, ACC_READONLY},
    {},
};

}  // namespace

// Three keys: the remote time mark, the local port number and the remote index. The binding names
// both capability columns.
TLLDPRemoteForm::TLLDPRemoteForm(QWidget* owner)
    : TLldpViewerForm(owner, kTable, 3, NewLldpBinding<NewRequest2Edits3>) {}

/*
 * Lists the aggregation status, shown as names, and the aggregation port ID that each neighbour
 * reports; nothing is written.
 */
#include "tlldpdot3remotelinkaggform.h"

#include "lldpoids.h"
#include "newrequest2edits2.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

namespace {

constexpr OvSNMPVarDef kTable[] = {
    {" ", "Remote Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "Remote Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {" ", "Remote Index", SYN_INTEGER, ACC_NOTACCESS},
    {kLldpXdot3RemLinkAggStatus, "Link Aggregation Status", SYN_OCTETSTR, ACC_READONLY},
    {LLDP_DOT3 ".3.3.1.2", "Link Aggregation Port ID", SYN_INTEGER, ACC_READONLY},
    {},
};

}  // namespace

// Three keys, the first three columns: the remote time mark, the local port number and the remote
// index.
TLLDPDot3RemoteLinkAggForm::TLLDPDot3RemoteLinkAggForm(QWidget* owner)
    : TLldpViewerForm(owner, kTable, 3, NewLldpBinding<NewRequest2Edits2>) {}

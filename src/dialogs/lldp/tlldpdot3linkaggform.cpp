/*
 * Lists each local port's link aggregation status, shown as names, and its aggregation port ID;
 * nothing is written.
 */
#include "tlldpdot3linkaggform.h"

#include "lldpoids.h"
#include "newrequest2edits1.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"

namespace {

constexpr OvSNMPVarDef kTable[] = {
    {" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {kLldpXdot3LocLinkAggStatus, "Link Aggregation Status", SYN_OCTETSTR, ACC_READONLY},
    {LLDP_DOT3 ".2.3.1.2", "Link Aggregation Port ID", SYN_INTEGER, ACC_READONLY},
    {},
};

}  // namespace

// One key: the local port number.
TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(QWidget* owner)
    : TLldpViewerForm(owner, kTable, 1, NewLldpBinding<NewRequest2Edits1>) {}

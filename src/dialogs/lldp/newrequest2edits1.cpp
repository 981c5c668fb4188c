/*
 * Reads the local link aggregation status column through the aggregation status bit names, showing
 * its octets as names.
 */
#include "newrequest2edits1.h"

#include "lldpbitnames.h"
#include "lldpoids.h"

namespace {

constexpr LldpBitNamesRequest2Edits::CodedColumn kColumns[] = {
    {kLldpXdot3LocLinkAggStatus, &LldpBitNames::LinkAggregationStatus},
};

}  // namespace

NewRequest2Edits1::NewRequest2Edits1(QWidget* owner) : LldpBitNamesRequest2Edits(owner, kColumns) {}

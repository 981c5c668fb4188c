/*
 * Reads the neighbours' link aggregation status column through the aggregation status bit names,
 * showing its octets as names.
 */
#include "newrequest2edits2.h"

#include "lldpbitnames.h"
#include "lldpoids.h"

namespace {

constexpr LldpBitNamesRequest2Edits::CodedColumn kColumns[] = {
    {kLldpXdot3RemLinkAggStatus, &LldpBitNames::LinkAggregationStatus},
};

}  // namespace

NewRequest2Edits2::NewRequest2Edits2(QWidget* owner) : LldpBitNamesRequest2Edits(owner, kColumns) {}

/*
 * Reads the basic-TLV transmit column through the basic TLV bit names, so its octets show as
 * names.
 */
#include "newrequest2edits.h"

#include "lldpbitnames.h"
#include "lldpoids.h"

namespace {

constexpr LldpBitNamesRequest2Edits::CodedColumn kColumns[] = {
    {kLldpPortConfigTLVsTxEnable, &LldpBitNames::BasicTlvs},
};

}  // namespace

NewRequest2Edits::NewRequest2Edits(QWidget* owner) : LldpBitNamesRequest2Edits(owner, kColumns) {}

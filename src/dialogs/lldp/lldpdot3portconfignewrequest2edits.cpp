/*
 * Binds the IEEE 802.3 port configuration; its TLVs-to-send column, the only coded one, is shown
 * as names of Dot3Tlvs bits.
 */
#include "lldpdot3portconfignewrequest2edits.h"

#include "lldpbitnames.h"
#include "lldpoids.h"

namespace {

constexpr LldpBitNamesRequest2Edits::CodedColumn kColumns[] = {
    {kLldpXdot3PortConfigTLVsTxEnable, &LldpBitNames::Dot3Tlvs},
};

}  // namespace

LLDPDot3PortConfigNewRequest2Edits::LLDPDot3PortConfigNewRequest2Edits(QWidget* owner)
    : LldpBitNamesRequest2Edits(owner, kColumns) {}

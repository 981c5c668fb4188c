#pragma once

#include "lldpbitnamesrequest2edits.h"

// The IEEE 802.3 TLVs each port sends.
class LLDPDot3PortConfigNewRequest2Edits : public LldpBitNamesRequest2Edits {
public:
    explicit LLDPDot3PortConfigNewRequest2Edits(QWidget* owner);
};

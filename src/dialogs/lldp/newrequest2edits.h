#pragma once

#include "lldpbitnamesrequest2edits.h"

// The basic TLVs each port sends.
class NewRequest2Edits : public LldpBitNamesRequest2Edits {
public:
    explicit NewRequest2Edits(QWidget* owner);
};

#pragma once

#include "lldpbitnamesrequest2edits.h"

// The aggregation status of the switch's own ports.
class NewRequest2Edits1 : public LldpBitNamesRequest2Edits {
public:
    explicit NewRequest2Edits1(QWidget* owner);
};

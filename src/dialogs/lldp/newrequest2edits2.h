#pragma once

#include "lldpbitnamesrequest2edits.h"

// The aggregation status of the neighbours' ports.
class NewRequest2Edits2 : public LldpBitNamesRequest2Edits {
public:
    explicit NewRequest2Edits2(QWidget* owner);
};

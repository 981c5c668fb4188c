#pragma once

#include "lldpbitnamesrequest2edits.h"

// The remote systems: the capabilities a neighbour supports and those it has enabled.
class NewRequest2Edits3 : public LldpBitNamesRequest2Edits {
public:
    explicit NewRequest2Edits3(QWidget* owner);
};

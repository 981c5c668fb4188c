#pragma once

#include "tlldpviewerform.h"

// The aggregation of the switch's own ports, as LLDP tells it to the neighbours.
class TLLDPDot3LinkAggForm : public TLldpViewerForm {
    Q_OBJECT
public:
    explicit TLLDPDot3LinkAggForm(QWidget* owner);
};

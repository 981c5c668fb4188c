#pragma once

#include "tlldpviewerform.h"

// The aggregation of the neighbours' ports, as they tell it.
class TLLDPDot3RemoteLinkAggForm : public TLldpViewerForm {
    Q_OBJECT
public:
    explicit TLLDPDot3RemoteLinkAggForm(QWidget* owner);
};

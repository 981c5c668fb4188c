#pragma once

#include "tlldpdot1configform.h"

// Whether each port tells its neighbours of the protocols it runs.
class TLLDPConfigProtocolForm : public TLldpDot1ConfigForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolForm(QWidget* owner);
};

#pragma once

#include "tlldpdot1configform.h"

// Whether each port tells its neighbours of its protocol VLANs.
class TLLDPConfigProtocolVLANForm : public TLldpDot1ConfigForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolVLANForm(QWidget* owner);
};

#pragma once

#include "tlldptlvportform.h"

// Which IEEE 802.3 TLVs each port sends.
class TLLDPDot3PortConfigForm : public TLldpTlvPortForm {
    Q_OBJECT
public:
    explicit TLLDPDot3PortConfigForm(QWidget* owner);
};

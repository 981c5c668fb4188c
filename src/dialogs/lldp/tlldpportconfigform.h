#pragma once

#include "tlldptlvportform.h"

// Whether each port sends and receives LLDP, tells of changes, and which basic TLVs it sends.
class TLLDPPortConfigForm : public TLldpTlvPortForm {
    Q_OBJECT
public:
    explicit TLLDPPortConfigForm(QWidget* owner);
};

#pragma once

#include "tlldpdot1configform.h"

// Whether each port tells its neighbours the names of its VLANs.
class TLLDPConfigVLANNameForm : public TLldpDot1ConfigForm {
    Q_OBJECT
public:
    explicit TLLDPConfigVLANNameForm(QWidget* owner);
};

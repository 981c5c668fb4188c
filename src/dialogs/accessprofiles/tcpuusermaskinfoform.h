#pragma once

#include "tusermaskform.h"

// The packet-content masks of the CPU filter (traffic to the switch itself).
class TCPUUserMaskInfoForm : public TUserMaskForm {
    Q_OBJECT
public:
    explicit TCPUUserMaskInfoForm(QWidget* owner);
};

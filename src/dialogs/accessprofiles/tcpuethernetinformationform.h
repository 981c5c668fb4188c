#pragma once

#include "tethernetmaskform.h"

// The Ethernet masks of the CPU filter (traffic to the switch itself).
class TCPUEthernetInformationForm : public TEthernetMaskForm {
    Q_OBJECT
public:
    explicit TCPUEthernetInformationForm(QWidget* owner);
};

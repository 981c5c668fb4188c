#pragma once

#include "tethernetmaskform.h"

// The Ethernet masks of forwarded traffic.
class TEthernetMaskInformationForm : public TEthernetMaskForm {
    Q_OBJECT
public:
    explicit TEthernetMaskInformationForm(QWidget* owner);
};

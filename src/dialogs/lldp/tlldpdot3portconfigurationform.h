#pragma once

#include "tlldptlvchoiceform.h"

// The IEEE 802.3 TLVs of one port.
class TLLDPDot3PortConfigurationForm : public TLldpTlvChoiceForm {
    Q_OBJECT
public:
    TLLDPDot3PortConfigurationForm(QWidget* owner, QLineEdit* target);
};

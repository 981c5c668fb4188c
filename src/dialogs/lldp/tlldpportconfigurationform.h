#pragma once

#include "tlldptlvchoiceform.h"

// The basic TLVs of one port.
class TLLDPPortConfigurationForm : public TLldpTlvChoiceForm {
    Q_OBJECT
public:
    TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* target);
};

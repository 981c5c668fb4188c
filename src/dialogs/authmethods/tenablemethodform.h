#pragma once

#include "tmethodlistform.h"

// The method lists of the promotion to administrator level.
class TEnableMethodForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TEnableMethodForm(QWidget* owner);

    void Type1ComboBoxChange() { TypeComboBoxChange(0); }
    void Type2ComboBoxChange() { TypeComboBoxChange(1); }
    void Type3ComboBoxChange() { TypeComboBoxChange(2); }
    void Type4ComboBoxChange() { TypeComboBoxChange(3); }
};

/*
 * Declares the login method-list dialog. Its four handlers pass a type combo's change on to
 * TypeComboBoxChange with that method's position.
 */
#pragma once

#include "tmethodlistform.h"

// The method lists of console and remote logins.
class TLoginMethodListForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TLoginMethodListForm(QWidget* owner);

    void ComboBoxType1Change() { TypeComboBoxChange(0); }
    void ComboBoxType2Change() { TypeComboBoxChange(1); }
    void ComboBoxType3Change() { TypeComboBoxChange(2); }
    void ComboBoxType4Change() { TypeComboBoxChange(3); }
};

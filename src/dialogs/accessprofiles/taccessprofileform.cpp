/*
 * Clears the entries once a click leaves no row selected. A missing row-status combo reads as no
 * choice.
 */
#include "taccessprofileform.h"

#include <QComboBox>

void TAccessProfileForm::ListView1Click() {
    TTableDialog::ListView1Click();
    if (!HasSelection()) ResetEdits();
}

bool TAccessProfileForm::RowStatusAt(int index) const { return RowStatusBox && RowStatusBox->currentIndex() == index; }

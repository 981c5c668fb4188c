/*
 * Edits one port's basic TLVs, one check box for each named bit.
 */
#include "tlldpportconfigurationform.h"

#include "lldpbitnames.h"

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(QWidget* owner, QLineEdit* target)
    : TLldpTlvChoiceForm(owner, LldpBitNames::BasicTlvs, "Port Configuration Table Setting: ", target) {}

/*
 * Edits one port's IEEE 802.3 TLVs, one check box for each named bit.
 */
#include "tlldpdot3portconfigurationform.h"

#include "lldpbitnames.h"

TLLDPDot3PortConfigurationForm::TLLDPDot3PortConfigurationForm(QWidget* owner, QLineEdit* target)
    : TLldpTlvChoiceForm(owner, LldpBitNames::Dot3Tlvs, "LLDP Dot3 Port Configuration Table Setting: ", target) {}

/*
 * Sets which IEEE 802.3 TLVs each port sends, through the shared TLV port dialog and its 802.3
 * check-box dialog.
 */
#include "tlldpdot3portconfigform.h"

#include "lldpdot3portconfignewrequest2edits.h"
#include "lldpoids.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "tlldpdot3portconfigurationform.h"

namespace {

// Only the port number key and the TLV column; the TLV column comes last, where the shared dialog
// looks for it.
constexpr OvSNMPVarDef kColumns[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {kLldpXdot3PortConfigTLVsTxEnable, "TLVs TX Enable", SYN_OCTETSTR, ACC_READWRITE},
    {},
};

constexpr TTableDialog::Entry kEntries[] = {
    {.Item = 0, .Control = TTableDialog::Entry::Edit},
};

TLldpTlvChoiceForm* NewChoiceForm(QWidget* owner, QLineEdit* target) {
    return new TLLDPDot3PortConfigurationForm(owner, target);
}

const TlvPortTable kTable = {kColumns, NewLldpBinding<LLDPDot3PortConfigNewRequest2Edits>, kEntries, NewChoiceForm};

}  // namespace

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(QWidget* owner) : TLldpTlvPortForm(owner, kTable) {}

/*
 * Sets each port's LLDP admin status, its notification setting and its basic TLVs, through the
 * shared TLV port dialog and its basic-TLV check-box dialog.
 */
#include "tlldpportconfigform.h"

#include "lldpoids.h"
#include "lldpoptions.h"
#include "newrequest2edits.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"
#include "tlldpportconfigurationform.h"

namespace {

constexpr OvSNMPVarDef kColumns[] = {
    {" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS},
    {LLDP_MIB ".1.6.1.2", "Administration Status", SYN_INTEGER, ACC_READWRITE, &OptLldpAdminStatus},
    {LLDP_MIB ".1.6.1.3", "Notification Enable", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {kLldpPortConfigTLVsTxEnable, "TLVs TX Enable", SYN_OCTETSTR, ACC_READWRITE},
    {},
};

// Controls for the key and the two combos. The TLV column comes last and gets the dialog's own
// clickable text instead.
constexpr TTableDialog::Entry kEntries[] = {
    {.Item = 0, .Control = TTableDialog::Entry::Edit},
    {.Item = 1, .Control = TTableDialog::Entry::Combo},
    {.Item = 2, .Control = TTableDialog::Entry::Combo},
};

TLldpTlvChoiceForm* NewChoiceForm(QWidget* owner, QLineEdit* target) {
    return new TLLDPPortConfigurationForm(owner, target);
}

// Ties together the columns, a binding that reads the TLV column as names, the entries and the
// check-box dialog.
const TlvPortTable kTable = {kColumns, NewLldpBinding<NewRequest2Edits>, kEntries, NewChoiceForm};

}  // namespace

TLLDPPortConfigForm::TLLDPPortConfigForm(QWidget* owner) : TLldpTlvPortForm(owner, kTable) {}

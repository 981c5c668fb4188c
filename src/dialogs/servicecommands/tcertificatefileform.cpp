/*
 * Transfers the SSL certificate and key files from a file server and shows the kind of certificate
 * the switch holds. A table of entries maps each scalar to an edit, combo or read-only field, and
 * the commands run on it.
 */
#include "tcertificatefileform.h"

#include <QPushButton>

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

const OvOptionDef kFileControlOptions[] = {{1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {}};
const OvOptionList kFileControls(kFileControlOptions, OvOptionList::IntegerValues);
const OvOptionDef kCertificateKindOptions[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {}};
const OvOptionList kCertificateKinds(kCertificateKindOptions, OvOptionList::IntegerValues);

// The order must match TCertificateFileForm::Item, since the entries and the binding address these
// rows by those values.
constexpr OvSNMPVarDef kCertificateFile[] = {
    {VENDOR_ARC ".12.7.2.1", "Certificate File IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.7.2.2", "Certificate File Path", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.7.2.3", "Certificate Key File Path", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.7.2.4", "Certificate File Control", SYN_INTEGER, ACC_READWRITE, &kFileControls},
    {VENDOR_ARC ".12.7.2.5", "Certificate File Show Status", SYN_INTEGER, ACC_READONLY, &kCertificateKinds},
    {},
};

using Entry = TScalarDialog::Entry;
// Each entry is placed at its Item's row. The format strings are passed to the edits as they
// stand. ShowStatusItem is only shown, because its scalar is read only.
constexpr Entry kEntries[] = {
    {TCertificateFileForm::ServerItem, Entry::Edit, "%s{l16}", true},
    {TCertificateFileForm::FilePathItem, Entry::Edit, "%s{l64}", true},
    {TCertificateFileForm::KeyFilePathItem, Entry::Edit, "%s{l64}", true},
    {TCertificateFileForm::ControlItem, Entry::Combo, "", true},
    {TCertificateFileForm::ShowStatusItem, Entry::ReadOnly},
};

// Status lines go to a memo.
constexpr TScalarDialog::Layout kLayout = {.Table = kCertificateFile, .Status = TScalarDialog::StatusPlace::Memo};

}  // namespace

TCertificateFileForm::TCertificateFileForm(QWidget* owner) : TScalarDialog(owner, kLayout) {
    AddEntries(kEntries);
    RefreshButton = AddCommand(QStringLiteral("Refresh"), [this] { Refresh(); });
    // Check All and Clear All act on Includes, which holds the checks that Set Checked writes.
    CheckAllButton = AddCommand(QStringLiteral("Check All"), [this] { Includes.CheckAll(); });
    ClearAllButton = AddCommand(QStringLiteral("Clear All"), [this] { Includes.ClearChecks(); });
    // ServerItem is passed on its own to SetCheckedAddresses.
    SetCheckedButton = AddCommand(QStringLiteral("Set Checked "), [this] { SetCheckedAddresses({ServerItem}); });
    CloseButton = AddCommand(QStringLiteral("Close"), [this] { close(); });
    // The scalars are read once when the dialog opens, so it does not start empty.
    Refresh();
}

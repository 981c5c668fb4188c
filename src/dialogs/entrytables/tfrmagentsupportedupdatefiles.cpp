/*
 * Edits the rows of the agent's update-file table in place. A row is selected, its entries are
 * changed, and "Set" writes the whole row, after the file address passes an IP check. Adding and
 * deleting rows are hidden. The table is read and written in the background, and the entries are
 * emptied once no row is selected.
 */
#include "tfrmagentsupportedupdatefiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// Each option pairs the integer the switch stores with the text a combo box shows.
const OvOptionDef kTransferTypeOptions[] = {{2, "network-load"}, {3, "out-of-band-load"}, {}};
const OvOptionList kTransferTypes(kTransferTypeOptions, OvOptionList::IntegerValues);
const OvOptionDef kLoadTypeOptions[] = {{2, "upload"}, {3, "download"}, {}};
const OvOptionList kLoadTypes(kLoadTypeOptions, OvOptionList::IntegerValues);
const OvOptionDef kFileControlOptions[] = {
    {2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}, {}};
const OvOptionList kFileControls(kFileControlOptions, OvOptionList::IntegerValues);

// File Index is the only key column (KeyCount 1) and is not writable. Every other column can be
// written.
constexpr OvSNMPVarDef kUpdateFiles[] = {
    {VENDOR_ARC ".12.1.2.1.1.1", "File Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.1.2.1.1.2", "File Description", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.1.2.1.1.3", "File Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.1.2.1.1.4", "File Transfer Type", SYN_INTEGER, ACC_READWRITE, &kTransferTypes},
    {VENDOR_ARC ".12.1.2.1.1.5", "File", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.1.2.1.1.6", "File Locate ID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.1.2.1.1.7", "File Load Type", SYN_INTEGER, ACC_READWRITE, &kLoadTypes},
    {VENDOR_ARC ".12.1.2.1.1.8", "File Control", SYN_INTEGER, ACC_READWRITE, &kFileControls},
    {VENDOR_ARC ".12.1.2.1.1.9", "File BIncrement", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {VENDOR_ARC ".12.1.2.1.1.10", "Multiple Image Control ID", SYN_INTEGER, ACC_READWRITE},
    {},
};

constexpr TTableDialog::Layout kLayout = {.Table = kUpdateFiles,
                                          .KeyCount = 1,
                                          .HasEdit = true,
                                          .HasCountLabel = false,
                                          .InBackground = true,
                                          .EmptyWithoutSelection = true};

using Item = TfrmAgentSupportedUpdateFiles::Item;
using Entry = TTableDialog::Entry;

// Two entries to a grid line, so these ten fill five lines. The File Index edit is a key column,
// so it becomes the key edit.
constexpr Entry kEntries[] = {
    {Item::FileIndex, Entry::Edit, "%s"},    {Item::Description, Entry::Edit, "%s{l64}"},
    {Item::Address, Entry::Edit, "%s{l16}"}, {Item::TransferType, Entry::Combo},
    {Item::File, Entry::Edit, "%s{l128}"},   {Item::LocateId, Entry::Edit, "%i{n1x16}"},
    {Item::LoadType, Entry::Combo},          {Item::Control, Entry::Combo},
    {Item::BIncrement, Entry::Combo},        {Item::MultipleImageControlId, Entry::Edit, "%s"},
};
constexpr int kEntryColumns = 2;
// A path of up to 128 characters scrolls in its edit rather than widen the dialog past the screen.
constexpr int kTextEditWidth = 260;
// Every column of this table that is shown as a combo box.
constexpr Item kCombos[] = {Item::TransferType, Item::LoadType, Item::Control, Item::BIncrement};

}  // namespace

TfrmAgentSupportedUpdateFiles::TfrmAgentSupportedUpdateFiles(QWidget* owner) : TTableDialog(owner, kLayout) {
    // Only Refresh and the relabelled Edit stay visible, so the dialog changes existing rows and
    // never creates or destroys one.
    AddButton->hide();
    DeleteButton->hide();
    EditButton->setText(QStringLiteral("Set"));
    AddEntries(kEntries, kEntryColumns);
    // Both edits exist here, because AddEntries has just created them from kEntries.
    for (Item item : {Description, File}) EntryEdit(item)->setMinimumWidth(kTextEditWidth);
    FormCreate();
}

void TfrmAgentSupportedUpdateFiles::ListView1Click() {
    // The base no-selection state keeps each combo box's choice. Without a row, the combos are
    // cleared to no choice, so that they match the emptied edits.
    TTableDialog::ListView1Click();
    if (HasSelection()) return;
    for (Item item : kCombos) EntryCombo(item)->setCurrentIndex(-1);
}

void TfrmAgentSupportedUpdateFiles::EditButtonClick() {
    // An address that fails the IP check stops the command before anything is written. Otherwise
    // every column the entries show is written, with nothing skipped.
    if (!CheckIpEdit(EntryEdit(Address))) return;
    WriteRow([](OvAccessGuard&) {});
}

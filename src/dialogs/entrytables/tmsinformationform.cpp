/*
 * Lists the member table in the background, with a memo for status lines, and hands adding,
 * editing and deleting to the entry dialog MSEdit, which writes through a binding of its own. The
 * entry panel is hidden, so no row is written from this dialog's own controls. Each of the three
 * buttons ends with GetButtonClick once the entry dialog has been used.
 */
#include "tmsinformationform.h"

#include <QComboBox>

#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tmseditform.h"

namespace {

constexpr OvSNMPVarDef kMembers[] = {
    {VENDOR_ARC ".12.8.1.3.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.8.1.3.1.2", "Device Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.3.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.3.1.4", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.3.1.5", "Capability", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.3.1.6", "Platform", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.3.1.7", "Hold Time", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.8.1.3.1.8", "Member Candidate ID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.8.1.3.1.9", "Member Password", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.8.1.3.1.10", "Member Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

constexpr TTableDialog::Layout kLayout = {
    .Table = kMembers, .KeyCount = 1, .HasEdit = true, .HasCountLabel = false, .HasMemo = true, .InBackground = true};

// What a member is, in sight without scrolling.
constexpr int kMinimumWidth = 720;
const char* const kNoSelection = "Choose the item first.";

}  // namespace

TMSInformationForm::TMSInformationForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    // RequestTimeout, 500, replaces the binding's own timeout for the table's requests.
    Binding->Request.Timeout = RequestTimeout;
    setMinimumWidth(kMinimumWidth);
    EntryPanel->hide();
    // Made before FormCreate; its constructor takes this dialog's Memo1 as the target of its
    // status lines.
    MSEdit = new TMSEditForm(this);
    FormCreate();
}

void TMSInformationForm::AddButtonClick() {
    // CheckNewMember refuses any row status but createAndGo, so that one is selected before the
    // dialog opens.
    MSEdit->RowStatusBox->setCurrentText(QStringLiteral("createAndGo"));
    MSEdit->Open(TEntryDialog::AddMode);
    GetButtonClick();
}

void TMSInformationForm::EditButtonClick() {
    // Without a selection nothing happens, whereas Delete shows a refusal.
    if (!HasSelection()) return;
    MSEdit->ShowMember(SelectedCell(Id), SelectedCell(CandidateId), SelectedCell(Password));
    MSEdit->Open(TEntryDialog::EditMode);
    GetButtonClick();
}

void TMSInformationForm::DeleteButtonClick() {
    if (!HasSelection()) return Refuse(QString::fromLatin1(kNoSelection));
    MSEdit->DeleteMember(SelectedCell(Id));
    GetButtonClick();
}

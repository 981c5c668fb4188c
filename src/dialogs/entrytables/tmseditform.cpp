/*
 * Edits one row of the member table, indexed by the member switch ID, through a synchronous
 * binding of its own whose status lines go to the owning table dialog's memo. In AddMode the ID,
 * candidate and row status are open and checked before the write; in EditMode only the password is
 * open and the row goes out as active. DeleteMember needs no opening: it selects destroy and
 * writes the ID's row. Each write first sets the list's Instance to the ID, and a failed one ends
 * with the exception's text in the status instead of leaving the call.
 */
#include "tmseditform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "skiprule.h"
#include "tmsinformationform.h"

namespace {

// One row of the member table, at the list's Instance.
constexpr OvSNMPVarDef kMember[] = {
    {VENDOR_ARC ".12.8.1.3.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.8.1.3.1.8", "Member Candidate ID", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.8.1.3.1.9", "Member Password", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.8.1.3.1.10", "Member Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

const char* const kIdFormat = "%i{n1x32l2a}";
const char* const kPasswordFormat = "%s";
const char* const kCaption = "MS Add";
const char* const kIdTaken = "There is already a record with the same Member Switch ID. Please modified it.";
const char* const kIdMissing = "Member Siwitch ID is needed.";
const char* const kCandidateMissing = "Member Candidate ID is needed.";
const char* const kNotCreateAndGo = "Member Row State must be createAndGo.";

}  // namespace

TMSEditForm::TMSEditForm(TMSInformationForm* table) : TEntryDialog(table), table_(table) {
    setWindowTitle(QString::fromLatin1(kCaption));
    SwitchIdEdit = new QLineEdit(this);
    CandidateIdEdit = new QLineEdit(this);
    PasswordEdit = new QLineEdit(this);
    RowStatusBox = new QComboBox(this);
    Fields->addRow(QStringLiteral("Member Switch ID"), SwitchIdEdit);
    Fields->addRow(QStringLiteral("Member Candidate ID"), CandidateIdEdit);
    Fields->addRow(QStringLiteral("Member Password"), PasswordEdit);
    Fields->addRow(QStringLiteral("Member Row Status"), RowStatusBox);
    SetButton = AddCommand(QStringLiteral("Set"));
    CloseButton = AddCommand(QStringLiteral("Close"));

    Binding = Adopt(new OvSNMPRequest2Edits(this));
    // The four columns are the table dialog's own OIDs, so a write here changes the rows it lists.
    Binding->Request.List.Assign(OvSNMPVarList(kMember, MVT_SV, 0));
    Binding->Mode = OvSNMPRequest2Controls::Synchronous;
    Binding->SetStatusTarget(table->Memo1);
    // The switch ID and the candidate ID use the same format.
    Binding->AssociateFormatted(Id, kIdFormat, SwitchIdEdit);
    Binding->AssociateFormatted(CandidateId, kIdFormat, CandidateIdEdit);
    Binding->AssociateFormatted(Password, kPasswordFormat, PasswordEdit);
    Binding->Associate(RowStatus, RowStatusBox);

    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TMSEditForm::ShowMember(const QString& id, const QString& candidateId, const QString& password) {
    SwitchIdEdit->setText(id);
    CandidateIdEdit->setText(candidateId);
    PasswordEdit->setText(password);
}

// Adding, every field is open; editing, only the password: the member,
// the candidate it was made of and its row status stay.
void TMSEditForm::FormActivate() {
    const bool adding = Mode == AddMode;
    SwitchIdEdit->setEnabled(adding);
    CandidateIdEdit->setEnabled(adding);
    RowStatusBox->setEnabled(adding);
    if (adding) {
        SwitchIdEdit->clear();
        CandidateIdEdit->clear();
        PasswordEdit->clear();
        SwitchIdEdit->setFocus();
    } else {
        // An edit writes the whole row, so the row status goes out as active next to the new
        // password.
        RowStatusBox->setCurrentText(QStringLiteral("active"));
        PasswordEdit->setFocus();
    }
}

bool TMSEditForm::CheckNewMember() {
    // A taken ID is checked first, against the IDs the table dialog lists, and answered with a
    // warning box rather than RefuseAt.
    if (table_->HasMember(SwitchIdEdit->text())) {
        MessageBox::Show(this, MessageBox::ExecutableName(), QString::fromLatin1(kIdTaken), MessageBox::Buttons::Ok,
                         MessageBox::Icon::Warning);
        SwitchIdEdit->setFocus();
        return false;
    }
    if (SwitchIdEdit->text().isEmpty()) {
        RefuseAt(SwitchIdEdit, QString::fromLatin1(kIdMissing));
        return false;
    }
    if (CandidateIdEdit->text().isEmpty()) {
        RefuseAt(CandidateIdEdit, QString::fromLatin1(kCandidateMissing));
        return false;
    }
    // The table dialog selects createAndGo before opening in AddMode, so this refuses a row status
    // changed since.
    if (RowStatusBox->currentText() != QLatin1String("createAndGo")) {
        RefuseAt(RowStatusBox, QString::fromLatin1(kNotCreateAndGo));
        return false;
    }
    return true;
}

void TMSEditForm::SetButtonClick() {
    // EditMode skips the checks; the dialog is accepted even after a failed write, since
    // WriteMember catches the exception and shows it in the memo.
    if (Mode == AddMode && !CheckNewMember()) return;
    WriteMember(SwitchIdEdit->text(), {});
    accept();
}

void TMSEditForm::DeleteMember(const QString& id) {
    RowStatusBox->setCurrentText(QStringLiteral("destroy"));
    // With CandidateId and Password left out, RowStatus is the only writable column sent.
    WriteMember(id, {CandidateId, Password});
}

void TMSEditForm::WriteMember(const QString& id, ItemSet left) {
    // The instance picks the row: every column of kMember is addressed at this ID.
    Binding->Request.List.Instance = FromQt(id);
    try {
        OvAccessGuard guard(Binding->Request.List);
        SkipItems(guard, left);
        Binding->Set(true, true);
    } catch (const OvException& e) {
        Binding->LastOperation = 1;
        Binding->ShowStatus(e.what());
    }
}

#include "tlldpdot1configform.h"

#include <QComboBox>
#include <QPushButton>

#include "columnfit.h"
#include "ovexception.h"
#include "ovsnmperror.h"
#include "ovsnmprequest2edits.h"

namespace {

constexpr TTableDialog::Entry kEntries[] = {
    {.Item = 0, .Control = TTableDialog::Entry::Edit},
    {.Item = 1, .Control = TTableDialog::Entry::Edit},
    {.Item = 2, .Control = TTableDialog::Entry::Combo},
};

}  // namespace

TLldpDot1ConfigForm::TLldpDot1ConfigForm(QWidget* owner, const OvSNMPVarDef* columns)
    : TLldpTableForm(owner, {.Table = columns, .KeyCount = 2, .HasEdit = false, .HasCountLabel = true}) {
    AddEntries(kEntries, 2);
    MakeKeysReadOnly();
    TxComboBox = EntryCombo(2);
    SetButton = AddCommand(QStringLiteral("Set"));
    StopButton = AddCommand(QStringLiteral("Stop"));
    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    connect(StopButton, &QPushButton::clicked, this, [this] { StopButtonClick(); });
    Binding->Mode = OvSNMPRequest2Controls::Asynchronous;
    Binding->OnSetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { SetDone(record.Code == 0); };
    FormCreate();
    WidenToColumns(this, ListView1);
}

bool TLldpDot1ConfigForm::Ready() const { return !Binding->Busy; }

void TLldpDot1ConfigForm::ListView1Click() {
    TLldpTableForm::ListView1Click();
    SetButton->setEnabled(HasSelection());
}

void TLldpDot1ConfigForm::RefreshButtonClick() {
    if (!Ready()) return Refuse(QString::fromLatin1(RefreshRefusal));
    Binding->Request.Alive = true;
    try {
        Binding->Get();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
    NoSelectionState();
}

void TLldpDot1ConfigForm::SetButtonClick() {
    if (!HasSelection()) return;
    if (!Ready()) return Refuse(QString::fromLatin1(SetRefusal));
    Binding->Request.Alive = true;
    try {
        // The table is read again once the write has succeeded.
        Binding->Set(true, true);
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

void TLldpDot1ConfigForm::SetDone(bool written) {
    // The rows are about to be read again: none stays selected.
    if (written) NoSelectionState();
}

void TLldpDot1ConfigForm::StopButtonClick() { Binding->Request.Alive = false; }

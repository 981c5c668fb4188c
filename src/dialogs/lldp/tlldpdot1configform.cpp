/*
 * Builds the shared dialog of the IEEE 802.1 transmit tables on a two-key layout that runs in the
 * background. Refresh and Set are refused with the class's messages while a read or write runs.
 * Set writes the selected row, and a write that succeeds leaves no row selected.
 */
#include "tlldpdot1configform.h"

#include <QComboBox>
#include <QPushButton>

#include "ovexception.h"
#include "ovsnmperror.h"
#include "ovsnmprequest2edits.h"

namespace {

// The two keys go in edits and the transmit column in a combo, each by its item index in the
// column table.
constexpr TTableDialog::Entry kEntries[] = {
    {.Item = 0, .Control = TTableDialog::Entry::Edit},
    {.Item = 1, .Control = TTableDialog::Entry::Edit},
    {.Item = 2, .Control = TTableDialog::Entry::Combo},
};

constexpr TTableDialog::Layout LayoutOf(const OvSNMPVarDef* columns) {
    return {.Table = columns,
            .KeyCount = 2,
            .HasEdit = true,
            .HasCountLabel = true,
            .InBackground = true,
            .HasStop = true,
            .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
            .RefreshNotComplete = TLldpDot1ConfigForm::RefreshRefusal,
            .WriteWhileRunning = TTableDialog::WhileRunning::Refuse,
            .WriteNotComplete = TLldpDot1ConfigForm::SetRefusal};
}

}  // namespace

TLldpDot1ConfigForm::TLldpDot1ConfigForm(QWidget* owner, const OvSNMPVarDef* columns)
    : TLldpTableForm(owner, LayoutOf(columns)) {
    AddEntries(kEntries, 2);
    MakeKeysReadOnly();
    TxComboBox = EntryCombo(2);
    SetButton = EditButton;
    SetButton->setText(QStringLiteral("Set"));
    FormCreate();
}

void TLldpDot1ConfigForm::EditButtonClick() {
    // Nothing is written without a chosen row, or while CheckWriteReady refuses the write.
    if (!HasSelection() || !CheckWriteReady()) return;
    Ready.Run([this] {
        try {
            // The table is read again once the write has succeeded.
            Binding->Set(true, true);
        } catch (const OvException& e) {
            ShowFailure(e);
        }
    });
}

void TLldpDot1ConfigForm::SetDone(OvSNMPRequest2Controls&, const OvSNMPError& record) {
    if (record.Code == 0) NoSelectionState();
}

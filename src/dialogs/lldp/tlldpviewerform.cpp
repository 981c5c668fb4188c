/*
 * Sets up a read-only table dialog: no edit command and no entry panel, only the rows, their count
 * and a Close command.
 */
#include "tlldpviewerform.h"

#include <QPushButton>

#include "columnfit.h"

TLldpViewerForm::TLldpViewerForm(QWidget* owner, const OvSNMPVarDef* table, int keyCount,
                                 OvSNMPRequest2Edits* (*newBinding)(QWidget* owner))
    : TLldpTableForm(
          owner,
          {.Table = table, .KeyCount = keyCount, .HasEdit = false, .HasCountLabel = true, .NewBinding = newBinding}) {
    EntryPanel->hide();
    CloseButton = AddCommand(QStringLiteral("Close"));
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    FormCreate();
    // Called after FormCreate, so the columns are fitted to the list as built.
    WidenToColumns(this, ListView1);
}

void TLldpViewerForm::CloseButtonClick() { close(); }

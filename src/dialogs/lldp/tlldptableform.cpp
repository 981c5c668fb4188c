/*
 * Sets up the common LLDP table dialog: no Add or Delete, a fixed starting size, read-only keys,
 * and controls that follow the selection.
 */
#include "tlldptableform.h"

#include <QLineEdit>
#include <QPushButton>

#include "ovsnmprequest2edits.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 400;

}  // namespace

TLldpTableForm::TLldpTableForm(QWidget* owner, const Layout& layout) : TTableDialog(owner, layout) {
    AddButton->hide();
    DeleteButton->hide();
    resize(kWidth, kHeight);
}

void TLldpTableForm::MakeKeysReadOnly() {
    for (QLineEdit* edit : KeyEdits) edit->setReadOnly(true);
}

void TLldpTableForm::ListView1Click() {
    TTableDialog::ListView1Click();
    const bool selected = HasSelection();
    Binding->EnableControls(selected);
    // The key edits stay enabled whatever the selection; being read-only, they can still only
    // show.
    for (QLineEdit* edit : KeyEdits) edit->setEnabled(true);
}

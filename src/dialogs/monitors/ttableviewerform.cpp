/*
 * Shows one table in a list, with keyCount key columns and failures written to a memo. The
 * constructor only binds. Derived dialogs call FormCreate last to read the table, and Refresh
 * reads again unless a read is still running.
 */
#include "ttableviewerform.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "listview.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"

namespace {

constexpr int kListWidth = 720;
constexpr int kListHeight = 260;

}  // namespace

TTableViewerForm::TTableViewerForm(QWidget* owner, const OvSNMPVarDef* table, int32_t keyCount, uint8_t mode)
    : TStatusDialog(owner, StatusPlace::Memo, CommandsAt::Left) {
    ListView1 = new ListView(this);
    ListView1->setMinimumSize(kListWidth, kListHeight);
    Content->addWidget(ListView1);
    RefreshBtn = AddCommand(QStringLiteral("Refresh"));
    Binding = NewBinding(table, MVT_UMV, keyCount, mode);
    Binding->BindListView(ListView1, false);
    connect(RefreshBtn, &QPushButton::clicked, this, &TTableViewerForm::RefreshBtnClick);
}

void TTableViewerForm::RefreshBtnClick() {
    // A running read is left to finish, and the click does nothing.
    if (Binding->Busy) return;
    try {
        Binding->Get();
    } catch (const OvException& e) {
        ShowMessage(ToQt(e.what()));
    }
}

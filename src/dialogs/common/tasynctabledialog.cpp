/*
 * Lets a table dialog read and write without blocking. Each binding, the main one and those from
 * AddBinding, runs asynchronously, reports to the memo or status panel 0, and is watched by the
 * ready flag. A command checks Ready before it starts; Ready.Run then runs the reads or the write.
 * The first read that brings rows widens the dialog once. GetDone lets a subclass follow each
 * finished read.
 */
#include "tasynctabledialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "columnfit.h"
#include "listview.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"

namespace {

// About four status lines.
constexpr int kMemoHeight = 64;

}  // namespace

TAsyncTableDialog::TAsyncTableDialog(QWidget* owner, const Layout& layout, const Background& background)
    : TTableDialog(owner, layout), background_(background) {
    Binding->Mode = OvSNMPRequest2Controls::Asynchronous;
    // The memo takes the place of the status bar, which is hidden.
    if (background.Status == InMemo) {
        Memo = new QPlainTextEdit(this);
        Memo->setReadOnly(true);
        Memo->setFixedHeight(kMemoHeight);
        StatusBar1->hide();
        this->layout()->addWidget(Memo);
    }
    if (background.HasStop) {
        StopButton = AddCommand(QStringLiteral("Stop"));
        connect(StopButton, &QPushButton::clicked, this, [this] { StopButtonClick(); });
    }
    // This follows the memo's creation, so the main binding reports to the memo when there is one.
    ReportTo(*Binding);
    Watch(*Binding);
}

TAsyncTableDialog::~TAsyncTableDialog() { FormClose(); }

OvSNMPRequest2Edits* TAsyncTableDialog::AddBinding(const OvSNMPVarDef* scalars) {
    // An adopted binding is among OwnedBindings, so Refresh reads it and the ready flag waits on
    // it.
    auto* binding = Adopt(new OvSNMPRequest2Edits(this));
    binding->Request.List.Assign(OvSNMPVarList(scalars, SVT_SV, 0));
    binding->Mode = OvSNMPRequest2Controls::Asynchronous;
    ReportTo(*binding);
    Watch(*binding);
    return binding;
}

void TAsyncTableDialog::ReportTo(OvSNMPRequest2Controls& binding) const {
    if (Memo)
        binding.SetStatusTarget(Memo);
    else
        binding.SetStatusTarget(StatusBar1->Panel(0));
}

void TAsyncTableDialog::Watch(OvSNMPRequest2Controls& binding) {
    // This replaces any earlier OnGetDone. The widening looks only at the main binding, and only
    // once, so a width the user sets later stays.
    binding.OnGetDone = [this](OvSNMPRequest2Controls& done, const OvSNMPError&) {
        // Once, when the first rows are there: the user may narrow it again.
        if (&done == Binding && !widened_ && ListView1->RowCount() > 0) {
            widened_ = true;
            WidenToColumns(this, ListView1);
        }
        GetDone(done);
    };
    Ready.Watch(binding);
}

void TAsyncTableDialog::GetDone(OvSNMPRequest2Controls&) {}

void TAsyncTableDialog::GetButtonClick() {
    // Not ready: the refusal is shown, or, when it is nullptr, nothing is said and nothing starts.
    if (!Ready.IsReady()) {
        if (background_.RefreshNotComplete) Refuse(QString::fromLatin1(background_.RefreshNotComplete));
        return;
    }
    StartReads();
    NoSelectionState();
}

void TAsyncTableDialog::StartReads() {
    Ready.Run([this] {
        try {
            // A throw from one binding's Get skips the bindings after it in this loop.
            for (const auto& binding : OwnedBindings()) binding->Get();
        } catch (const OvException& e) {
            ShowMessage(ToQt(e.what()));
        }
    });
}

void TAsyncTableDialog::DeleteButtonClick() {
    if (!CheckWriteReady()) return;
    // The row status control is set to destroy, and then only the keys and that status are
    // written.
    SelectRowStatus(QStringLiteral("destroy"));
    WriteRowInBackground([this](OvAccessGuard& guard) { SkipAllButKeysAndRowStatus(guard); });
}

void TAsyncTableDialog::ListView1Click() {
    TTableDialog::ListView1Click();
    if (!HasSelection()) ResetEdits();
}

void TAsyncTableDialog::StopButtonClick() { Ready.Stop(); }

bool TAsyncTableDialog::CheckWriteReady() {
    return Ready.CheckReady(QString::fromLatin1(background_.WriteNotComplete));
}

void TAsyncTableDialog::WriteRowInBackground(const std::function<void(OvAccessGuard& guard)>& skip) {
    Ready.Run([this, &skip] {
        try {
            OvAccessGuard guard(Binding->Request.List);
            skip(guard);
            // The guard lives only through this try block, while skip's omissions shape the Set.
            Binding->Set(true, true);
        } catch (const OvException& e) {
            ShowMessage(ToQt(e.what()));
        }
    });
    // This runs once Run returns, so the entries empty without the code here waiting on the write.
    NoSelectionState();
}

void TAsyncTableDialog::ShowMessage(const QString& text) {
    // In the memo, messages pile up; in the status bar, each one replaces the text before it.
    if (Memo)
        Memo->appendPlainText(text);
    else
        StatusBar1->SetPanelText(0, text);
}

#include "tconfigform.h"

#include <QTimer>

#include <algorithm>

#include "mainwindowcentre.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "pagedefinitions.h"
#include "tsnmpeditorpanel.h"
#include "tsnmplistviewpanel.h"

TConfigForm* ConfigForm = nullptr;

namespace {

// The numbered lists are the catalogue's own (the MLD snooping tables name
// them), not copies of them.
const OvOptionList* const kOptionLists[] = {
    &OptOtherDisabledEnabled, &OptOtherDisabledEnabled, &OptOtherDisabledEnabled, &OptOtherQuerierNonQuerier,
    &OptOtherDisableEnable,   &OptOtherDisableEnable,   &OptVersion1Version2,
};

}  // namespace

const OvOptionList& TConfigForm::OptionList(int number) { return *kOptionLists[std::clamp(number, 1, 7) - 1]; }

TConfigForm::TConfigForm(QWidget* owner) : TBindingDialog(owner) {
    setWindowTitle(QStringLiteral("ConfigForm"));
    // Small at first: setting up grows it to its page.
    resize(120, 80);
    CentreOnMainWindow(this);
}

void TConfigForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The page is read once the dialog runs its message loop, never while
    // it is being built: a form that is never shown is never read.
    if (!shown_) {
        shown_ = true;
        QTimer::singleShot(0, this, [this] { RefreshPage(); });
    }
}

TConfigForm::~TConfigForm() {
    FormClose();
    if (ConfigForm == this) ConfigForm = nullptr;
}

void TConfigForm::AdoptPageBinding(OvSNMPRequest2Edits* binding) {
    if (FormType != NotSetUp) throw OvException("Can not change Type of a Config Form!", OvPageSetupError);
    Bindings.append(Adopt(binding));
}

void TConfigForm::GrowTo(const QWidget* panel) { resize(size().expandedTo(panel->size())); }

TSNMPEditorPanel* TConfigForm::SetupEditor(OvSNMPRequest2Edits* binding) {
    AdoptPageBinding(binding);
    FormType = EditorPage;
    auto* panel = new TSNMPEditorPanel(this, binding);
    panel->FitForm(this);
    GrowTo(panel);
    return panel;
}

TSNMPListViewPanel* TConfigForm::SetupListView(OvSNMPRequest2Edits* binding, int addItem, const char* addValue,
                                               int deleteItem, const char* deleteValue) {
    AdoptPageBinding(binding);
    FormType = TablePage;
    auto* panel = new TSNMPListViewPanel(this, binding);
    panel->FitForm(this);
    GrowTo(panel);
    if (addValue) panel->SetAddStatus(addItem, addValue);
    if (deleteValue) panel->SetDeleteStatus(deleteItem, deleteValue);
    return panel;
}

void TConfigForm::RefreshPage() {
    if (FormType == NotSetUp || IsClosed()) return;
    if (FormType != EditorPage && FormType != TablePage)
        throw OvException("Refresh a Form with unknown Form Type!", OvPageSetupError);
    OvSNMPRequest2Edits* binding = Bindings.first();
    if (CurrentBinding) CurrentBinding->Request.Alive = false;
    CurrentBinding = binding;
    binding->Request.Alive = true;
    try {
        binding->Get();
    } catch (const OvException& e) {
        binding->ShowStatus(e.what());
    }
}

void TConfigForm::OnFormClose() {
    // The bindings themselves go with the dialog's close.
    Bindings.clear();
    CurrentBinding = nullptr;
}

/*
 * Edits the switch's SSL status, its cache timeout and its cipher suites. The suite combos are not
 * table entries. GetDone fills them from the hidden suites entry after each successful background
 * read, and SetButtonClick packs them into that entry just before the whole group is written.
 * Every combo starts with no choice, so Set refuses to write until a read has filled them or the
 * user has picked each one.
 */
#include "tsslmanagementform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "messagebox.h"
#include "ovexception.h"
#include "ovsnmpcodes.h"
#include "ovsnmperror.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

constexpr OvSNMPVarDef kSslManagement[] = {
    {VENDOR_ARC ".12.7.1.1", "Status Admin", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.7.1.2", "Cipher Suites", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.7.1.3", "Cache Timeout", SYN_GUAGE, ACC_READWRITE},
    {},
};

using Entry = TScalarDialog::Entry;
// The entries are listed in screen order, not enum order. The suites entry is hidden and is filled
// only from the combos.
constexpr Entry kEntries[] = {
    {TSSLManagementForm::StatusItem, Entry::Combo},
    {TSSLManagementForm::CacheTimeoutItem, Entry::Edit, "%i{n60x86400l5}"},
    {TSSLManagementForm::CipherSuitesItem, Entry::Hidden, "%s{l2}"},
};

constexpr TScalarDialog::Layout kLayout = {.Table = kSslManagement, .Status = TScalarDialog::StatusPlace::Panel};

const char* const kSuiteNames[CipherSuiteCount] = {
    "RSA-with-RC4-128-MD5",
    "RSA-with-3DES-EDE-CBC-SHA",
    "DHE-DSS-with-3DES-EDE-CBC-SHA",
    "RSA-EXPORT-with-RC4-40-MD5",
};
const char* const kItemsEmpty = "Some items are empty.";

}  // namespace

TSSLManagementForm::TSSLManagementForm(QWidget* owner) : TScalarDialog(owner, kLayout) {
    AddEntries(kEntries);
    for (int suite = 0; suite < CipherSuiteCount; ++suite) {
        auto* box = new QComboBox(EntryPanel);
        box->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
        // With no choice at first, an empty text marks a suite that has not been read or picked
        // yet.
        box->setCurrentIndex(-1);
        AddLine(QString::fromLatin1(kSuiteNames[suite]), box);
        SuiteComboBoxes[suite] = box;
    }
    RefreshButton = AddCommand(QStringLiteral("Refresh"), [this] { RefreshButtonClick(); });
    SetButton = AddCommand(QStringLiteral("Set"), [this] { SetButtonClick(); });
    Binding->Mode = OvSNMPRequest2Controls::Asynchronous;
    Binding->OnGetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { GetDone(record); };
    Refresh();
}

void TSSLManagementForm::GetDone(const OvSNMPError& record) {
    if (record.Code != 0) return;
    const auto suites = DecodeCipherSuites(EntryText(CipherSuitesItem));
    // Text that does not decode leaves the combos as they were.
    if (!suites) return;
    for (int suite = 0; suite < CipherSuiteCount; ++suite)
        SuiteComboBoxes[suite]->setCurrentIndex((*suites)[suite] ? EnabledChoice : DisabledChoice);
}

void TSSLManagementForm::SetButtonClick() {
    const bool suiteEmpty = std::any_of(SuiteComboBoxes.begin(), SuiteComboBoxes.end(),
                                        [](const QComboBox* box) { return box->currentText().isEmpty(); });
    if (EntryText(StatusItem).isEmpty() || EntryText(CacheTimeoutItem).isEmpty() || suiteEmpty) {
        MessageBox::Show(this, MessageBox::ExecutableName(), QString::fromLatin1(kItemsEmpty), MessageBox::Buttons::Ok,
                         MessageBox::Icon::Warning);
        SetButton->setFocus();
        return;
    }
    // The empty check comes before the busy check, so the warning shows even while a request runs.
    if (Binding->Busy) return;
    CipherSuites suites{};
    for (int suite = 0; suite < CipherSuiteCount; ++suite)
        suites[suite] = SuiteComboBoxes[suite]->currentIndex() == EnabledChoice;
    // The hidden entry gets the encoded suites right before the write, so it carries the combos'
    // choices and not the last value read.
    EntryEdit(CipherSuitesItem)->setText(EncodeCipherSuites(suites));
    try {
        Binding->Set(true, true);
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

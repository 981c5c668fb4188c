/*
 * List dialog of the RADIUS servers. Entries are not typed here: the entry panel is hidden, and
 * Add and Edit open TRadiusServerEditForm over the list. That form's status combo stands as this
 * dialog's row-status box. Delete writes destroy with only the keys and the row status. RowOfIndex
 * and HasServer search the shown rows for the edit form's checks.
 */
#include "tradiusserverform.h"

#include <QComboBox>

#include "columnfit.h"
#include "listview.h"
#include "mainwindowcentre.h"
#include "ovaccessguard.h"
#include "ovoptionlist.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tradiusservereditform.h"

namespace {

const OvOptionDef kRadiusServerIndexOptions[] = {
    {1, "swRadiusServerIndex-first"}, {2, "swRadiusServerIndex-second"}, {3, "swRadiusServerIndex-third"}, {}};
const OvOptionList kRadiusServerIndexes(kRadiusServerIndexOptions, OvOptionList::IntegerValues);

// Column order gives IndexColumn through StatusColumn. HasServer reads AddressColumn through
// AccountingPortColumn as one run.
constexpr OvSNMPVarDef kRadiusServers[] = {
    {VENDOR_ARC ".12.3.2.4.1.1", "RADIUS Server Index", SYN_INTEGER, ACC_NOTACCESS, &kRadiusServerIndexes},
    {VENDOR_ARC ".12.3.2.4.1.2", "RADIUS Server IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.3", "RADIUS Server Key", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.4", "RADIUS Auth Port Number", SYN_GUAGE, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.5", "RADIUS Accounting Table Port Number", SYN_GUAGE, ACC_READWRITE},
    {VENDOR_ARC ".12.3.2.4.1.6", "RADIUS Server Status", SYN_INTEGER, ACC_READWRITE, &OptRowStatus},
    {},
};

constexpr TTableDialog::Layout kLayout = {
    .Table = kRadiusServers, .KeyCount = 1, .HasEdit = true, .HasCountLabel = true, .HasMemo = true};

constexpr int kMinimumWidth = 480;
// The dialog widens to show every column of the list, up to this width.
constexpr int kMaximumInitialWidth = 1000;
const char* const kChooseFirst = "Choose the item first.";

}  // namespace

TRadiusServerForm::TRadiusServerForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    setMinimumWidth(kMinimumWidth);
    EntryPanel->hide();
    // The Refresh button is the same button as Get.
    RefreshButton = GetButton;
    EditForm = new TRadiusServerEditForm(*this);
    // The edit form's status combo stands as this dialog's row-status box.
    RowStatusBox = EditForm->StatusComboBox;
    // Any close of the edit form, by Set or Close, runs EditFormClosed.
    connect(EditForm, &QDialog::finished, this, [this] { EditFormClosed(); });
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { EditButtonClick(); });
    FormCreate();
    // Widened after FormCreate, once the list has its columns.
    WidenToColumns(this, ListView1, kMaximumInitialWidth);
    CentreOnMainWindow(this);
}

void TRadiusServerForm::GetButtonClick() {
    TTableDialog::GetButtonClick();
    // The edit form is emptied after each reread.
    EditForm->Clear();
}

void TRadiusServerForm::AddButtonClick() { EditForm->OpenOverList(TEntryDialog::AddMode); }

void TRadiusServerForm::EditButtonClick() {
    if (!HasSelection()) return;
    EditForm->OpenOverList(TEntryDialog::EditMode);
}

void TRadiusServerForm::EditFormClosed() {
    // Clearing the selection once the edit form closes leaves no row selected, and ListView1Click
    // updates the controls to match.
    ListView1->SelectRow(-1);
    ListView1Click();
}

// The server goes with its row status alone.
void TRadiusServerForm::DeleteButtonClick() {
    if (!HasSelection()) return Refuse(QString::fromLatin1(kChooseFirst));
    SelectRowStatus(QStringLiteral("destroy"));
    // Only the key and the row status go out, so the row is destroyed without rewriting its other
    // columns.
    WriteRow([this](OvAccessGuard& guard) { SkipAllButKeysAndRowStatus(guard); });
    EditForm->Clear();
}

int TRadiusServerForm::RowOfIndex(const QString& index) const {
    // Returns the list position whose index cell reads index, or -1 when no row does.
    for (int row = 0; row < ListView1->RowCount(); ++row)
        if (ListView1->Cell(ListView1->Row(row), IndexColumn) == index) return row;
    return -1;
}

bool TRadiusServerForm::HasServer(const QStringList& addressKeyPorts) const {
    for (int row = 0; row < ListView1->RowCount(); ++row) {
        const ListItem item = ListView1->Row(row);
        QStringList cells;
        for (int column = AddressColumn; column <= AccountingPortColumn; ++column)
            cells << ListView1->Cell(item, column);
        // Compares address, key and both ports as text, in column order. The list built by
        // IsDuplicate must follow the same order.
        if (cells == addressKeyPorts) return true;
    }
    return false;
}

/*
 * Builds the page for named time ranges on top of TTableDialog: a key edit for the name, edits for
 * the days, start and end, and a status combo, each bound to a column of the table below. Add,
 * Edit and Delete each stop unless CheckWriteReady passes, then go through Write, which hands the
 * row to WriteRow with the items to leave out. Add sets the row status to createAndGo and needs
 * the name and all entries. Edit needs only the entries. Delete sets destroy and sends no entries.
 */
#include "ttimerangeform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// The first column is the row's index and cannot be read or written, which matches KeyCount 1 in
// the layout. The empty entry ends the table, and the status column takes its choices from
// OptActiveCreateAndGoDestroy.
constexpr OvSNMPVarDef kTimeRanges[] = {
    {VENDOR_ARC ".12.50.3.1.1.1", "Range Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {VENDOR_ARC ".12.50.3.1.1.2", "Select Days", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.50.3.1.1.3", "Start Time", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.50.3.1.1.4", "End Time", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.50.3.1.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

constexpr TTableDialog::Layout kLayout = {.Table = kTimeRanges,
                                          .KeyCount = 1,
                                          .HasEdit = true,
                                          .HasCountLabel = false,
                                          .HasCloseButton = true,
                                          .InBackground = true,
                                          .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .WriteWhileRunning = TTableDialog::WhileRunning::Refuse};

const char* const kDaysCaption = "Week Days(Example SUN,MON,THU)";
const char* const kTimeHint = "(Time hh:mm:ss )";
// A range without a name would be created under an empty index.
const char* const kNameMissing = "Please input the time range name";
const char* const kDaysMissing = "Please input the weekdays";
const char* const kStartMissing = "Please select the daily start time";
const char* const kEndMissing = "Please select the daily end time";

// Covers the days, start and end items that lie between the name and the status in Item's order.
constexpr ItemSet kAllButKeyAndStatus = ItemSet::Range(TTimeRangeForm::DaysItem, TTimeRangeForm::EndItem);

}  // namespace

TTimeRangeForm::TTimeRangeForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    // The key goes on row 0 and each entry on its own row in column 0, so the start and end edits
    // sit on rows 2 and 3, where the hint labels go in column 2.
    AddKeyEdit("%s", 0, 0);
    AddEntryEdit(DaysItem, "%s", 1, 0, QString::fromLatin1(kDaysCaption));
    AddEntryEdit(StartItem, "%s", 2, 0);
    AddEntryEdit(EndItem, "%s", 3, 0);
    // The cast relies on the entry panel's layout being a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(EntryPanel->layout());
    for (int row : {2, 3}) grid->addWidget(new QLabel(QString::fromLatin1(kTimeHint), EntryPanel), row, 2);
    AddEntryCombo(StatusItem, 4, 0);
    // Called only after every control has been added.
    FormCreate();
}

// A selected row's status cannot be picked from the box. With no selection the box is enabled and
// shows no choice until Add picks one.
void TTimeRangeForm::ListView1Click() {
    TTableDialog::ListView1Click();
    const bool selected = HasSelection();
    RowStatusBox->setEnabled(!selected);
    if (!selected) RowStatusBox->setCurrentIndex(-1);
}

// Checks the items in the order days, start, end and stops at the first empty one, whose edit goes
// to Refuse. For example, with days filled and start empty, the start refusal is shown and the end
// is never checked.
bool TTimeRangeForm::CheckEntries() {
    const std::pair<Item, const char*> required[] = {
        {DaysItem, kDaysMissing}, {StartItem, kStartMissing}, {EndItem, kEndMissing}};
    for (const auto& [item, refusal] : required) {
        if (!EntryText(item).isEmpty()) continue;
        Refuse(QString::fromLatin1(refusal), EntryEdit(item));
        return false;
    }
    return true;
}

// The status is chosen before the name is checked, so it stays on createAndGo even when the add is
// refused.
void TTimeRangeForm::AddButtonClick() {
    if (!CheckWriteReady()) return;
    SelectRowStatus(QStringLiteral("createAndGo"));
    if (KeyEdit->text().isEmpty()) {
        Refuse(QString::fromLatin1(kNameMissing), KeyEdit);
        return;
    }
    if (!CheckEntries()) return;
    Write({});
}

void TTimeRangeForm::EditButtonClick() {
    if (!CheckWriteReady() || !CheckEntries()) return;
    Write({});
}

// No entries are checked here, because a destroy sends none of them.
void TTimeRangeForm::DeleteButtonClick() {
    if (!CheckWriteReady()) return;
    SelectRowStatus(QStringLiteral("destroy"));
    // A row goes with destroy alone.
    Write(kAllButKeyAndStatus);
}

// skip is captured by value, so the lambda that WriteRow calls with its guard keeps its own copy.
void TTimeRangeForm::Write(ItemSet skip) {
    WriteRow([skip](OvAccessGuard& guard) { SkipItems(guard, skip); });
}

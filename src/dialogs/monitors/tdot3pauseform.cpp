/*
 * Adds three things to the counter monitor: an admin-mode combo and an operate-mode label bound to
 * the table's columns, and a Set command that writes the admin mode of the selected row. After a
 * successful write the dialog resets and walks the table again, so the list shows the mode the
 * device now holds.
 */
#include "tdot3pauseform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "listview.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"

namespace {

// The integers 1 to 4 are the column's values. The list gives their names to the combo and the
// label.
const OvOptionDef kPauseModeOptions[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {}};
const OvOptionList kPauseModes(kPauseModeOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kPauseTable[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", SYN_INTEGER, ACC_READWRITE, &kPauseModes},
    {"1.3.6.1.2.1.10.7.10.1.2", "Operate Mode", SYN_INTEGER, ACC_READONLY, &kPauseModes},
    {},
};
constexpr OvSNMPVarDef kPauseCounters[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", SYN_COUNTER, ACC_READONLY},
    {},
};
constexpr TCounterMonitorForm::Layout kPauseLayout = {.Table = kPauseTable, .Counters = kPauseCounters};
// The positions in kPauseTable after Index: 1 is the writable admin mode, 2 is the read-only
// operating mode.
constexpr int kAdminModeItem = 1;
constexpr int kOperateModeItem = 2;

}  // namespace

Tdot3PauseForm::Tdot3PauseForm(QWidget* owner) : TCounterMonitorForm(owner, kPauseLayout) {
    cbxAdminMode = new QComboBox(this);
    lblOperateMode = new QLabel(this);
    // The label is as wide as the combo, so the two rows line up.
    lblOperateMode->setMinimumWidth(cbxAdminMode->sizeHint().width());
    auto* adminLabel = new QLabel(QStringLiteral("Admin Mode"), this);
    adminLabel->setBuddy(cbxAdminMode);
    Entries->addWidget(adminLabel, 0, 0);
    Entries->addWidget(cbxAdminMode, 0, 1);
    Entries->addWidget(new QLabel(QStringLiteral("Operate Mode"), this), 1, 0);
    Entries->addWidget(lblOperateMode, 1, 1);
    TableBinding->Associate(kAdminModeItem, cbxAdminMode);
    TableBinding->Associate(kOperateModeItem, lblOperateMode);
    // The handler is set before FormCreate, so it is in place before the first read.
    TableBinding->OnSetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { Written(record); };
    btnSet = AddCommand(QStringLiteral("Set"));
    connect(btnSet, &QPushButton::clicked, this, &Tdot3PauseForm::btnSetClick);
    FormCreate();
}

void Tdot3PauseForm::btnSetClick() {
    // Set does nothing with no row selected, or while a walk or another write runs.
    if (!ListView1->Selected() || !Ready.IsReady()) return;
    // Ready stays false until the write ends, which blocks Refresh and a second Set in the
    // meantime.
    Ready.Run([this] {
        try {
            TableBinding->Set(false, true);
        } catch (const OvException& e) {
            ShowMessage(ToQt(e.what()));
        }
    });
}

void Tdot3PauseForm::Written(const OvSNMPError& record) {
    // A refused write has told its failure in the memo already.
    if (record.Code != 0) return;
    // Reset stops the polling and clears the counters. ReadTable then forgets the port, so a port
    // must be chosen again after the rows return.
    Reset();
    ReadTable();
}

/*
 * Edits the bridge-wide spanning-tree settings through two bindings over the same variables.
 * SettingsBinding is synchronous: it reads every setting and writes every setting straight from
 * the controls. MstpBinding is asynchronous: it writes every setting but the hello time through a
 * hidden one-row list, filled from the controls just before each write. The version held by the
 * main window, or else the version just read, decides whether a read also runs MstpBinding. The
 * version chosen in the combo decides which binding writes. A write that changes the version of an
 * enabled tree shows a progress window, and a refused asynchronous write closes it.
 */
#include "tstp_info.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

#include "listview.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "statictext.h"
#include "tprogressform2.h"

namespace {

// Times in hundredths of a second.
constexpr OvSNMPVarDef kStpSettings[] = {
    {VENDOR_ARC ".12.15.1.2", "STP Version", SYN_INTEGER, ACC_READWRITE, &OptStpVersion},
    {VENDOR_ARC ".12.15.1.3", "Max Age", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.1.4", "Hello Time", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.1.5", "Forward Delay", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.1.6", "Max Hops", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.1.7", "TX Hold Count", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.15.1.8", "Forward BPDU", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.15.1.9", "Loop-back Detection", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.15.1.10", "Loop-back Detection Recover Time", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Positions in kStpSettings, used as the binding's item numbers and as grid rows. kMstpSettings
// leaves out HelloTime, so its positions from ForwardDelay on are one lower: ForwardDelay is item
// 2 there.
enum StpSetting {
    Version,
    MaxAge,
    HelloTime,
    ForwardDelay,
    MaxHops,
    TxHoldCount,
    ForwardBpdu,
    LoopbackDetection,
    RecoverTime,
};
// "mstp" has no hello time of the bridge's own.
constexpr OvSNMPVarDef kMstpSettings[] = {
    kStpSettings[Version],
    kStpSettings[MaxAge],
    kStpSettings[ForwardDelay],
    kStpSettings[MaxHops],
    kStpSettings[TxHoldCount],
    kStpSettings[ForwardBpdu],
    {VENDOR_ARC ".12.15.1.9", "LBD", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.15.1.10", "LBD Recover Time", SYN_INTEGER, ACC_READWRITE},
    {},
};

// Ties a line edit to its setting and to the format the binding shows and checks it with. The edit
// is a member pointer, so one loop can create, place and bind every edit.
struct SettingEdit {
    StpSetting Item;
    const char* Format;
    QLineEdit* TSTP_Info::*Edit;
};
constexpr SettingEdit kSettingEdits[] = {
    {MaxAge, "%i{n600x4000l4a}", &TSTP_Info::edtMaxAge},
    {HelloTime, "%i{n100x200l3a}", &TSTP_Info::edtHelloTime},
    {ForwardDelay, "%i{n400x3000l4a}", &TSTP_Info::edtForwardDelay},
    {MaxHops, "%i{n1x20l2a}", &TSTP_Info::edtMaxHops},
    {TxHoldCount, "%i{n1x10l2a}", &TSTP_Info::edtTxHoldCount},
    {RecoverTime, "%i{n0x1000000l7a}", &TSTP_Info::edtRecoverTime},
};
// The same for the settings chosen from a list.
struct SettingCombo {
    StpSetting Item;
    QComboBox* TSTP_Info::*Combo;
};
constexpr SettingCombo kSettingCombos[] = {
    {Version, &TSTP_Info::Combo_STPVersion},
    {ForwardBpdu, &TSTP_Info::cbxForwardBpdu},
    {LoopbackDetection, &TSTP_Info::cbxLoopbackDetection},
};

// Given to both bindings' requests, which read and write the same variables.
constexpr int32_t kStpTimeout = 300;
constexpr int kStateRow = 0;

}  // namespace

TSTP_Info::TSTP_Info(QWidget* owner) : TSpanningTreeDialog(owner) {
    SettingsBinding = NewScalarBinding(kStpSettings);
    SettingsBinding->Request.Timeout = kStpTimeout;
    Entries->addWidget(new QLabel(QStringLiteral("STP State"), this), kStateRow, 0);
    Entries->addWidget(lblState, kStateRow, 1);
    const OvSNMPVarList& settings = SettingsBinding->Request.List;
    // Captions come from the binding's copy of kStpSettings, so each grid label reads as the
    // variable's caption.
    const auto place = [&](int item, QWidget* control) {
        auto* caption = new QLabel(ToQt(settings.Item(item).Caption), this);
        caption->setBuddy(control);
        // Setting i goes on row kStateRow + 1 + i, so rows keep the table's order whatever the
        // loop order: Version on row 1, MaxAge on row 2, HelloTime on row 3.
        Entries->addWidget(caption, kStateRow + 1 + item, 0);
        Entries->addWidget(control, kStateRow + 1 + item, 1);
    };
    // Combos are created before edits, but their rows come from their items, not from this order.
    for (const SettingCombo& combo : kSettingCombos) {
        this->*combo.Combo = new QComboBox(this);
        place(combo.Item, this->*combo.Combo);
        SettingsBinding->Associate(combo.Item, this->*combo.Combo);
    }
    for (const SettingEdit& edit : kSettingEdits) {
        this->*edit.Edit = new QLineEdit(this);
        place(edit.Item, this->*edit.Edit);
        SettingsBinding->AssociateFormatted(edit.Item, edit.Format, this->*edit.Edit);
    }

    // Never shown; it carries the row MstpBinding sends.
    ListView1 = new ListView(this);
    ListView1->hide();
    MstpBinding = NewScalarBinding(kMstpSettings, OvSNMPRequest2Controls::Asynchronous);
    MstpBinding->Request.Timeout = kStpTimeout;
    // No control is associated with MstpBinding, so an "mstp" read lands in this hidden list, not
    // in the visible controls.
    MstpBinding->BindListView(ListView1, false);
    // Runs when the asynchronous write finishes; only then does the main window learn the new
    // version.
    MstpBinding->OnSetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { MstpWritten(record); };

    BT_Get = AddCommand(QStringLiteral("Refresh"));
    BT_Set = AddCommand(QStringLiteral("Set"));
    connect(BT_Get, &QPushButton::clicked, this, &TSTP_Info::BT_GetClick);
    connect(BT_Set, &QPushButton::clicked, this, &TSTP_Info::BT_SetClick);
    // Only the user's choice: a read shows the version without touching the hello time.
    connect(Combo_STPVersion, &QComboBox::activated, this, &TSTP_Info::Combo_STPVersionChange);
    BT_GetClick();
}

// Looks for a StaticText named "ST_Version" in the owner's top-level window. Null when the dialog
// has no parent or that window has no such label.
StaticText* TSTP_Info::MainWindowVersion() const {
    const QWidget* owner = parentWidget();
    return owner ? owner->window()->findChild<StaticText*>(QStringLiteral("ST_Version")) : nullptr;
}

QString TSTP_Info::CurrentVersion() const {
    const StaticText* version = MainWindowVersion();
    // Without the main-window label, the combo answers, so the version is whatever the last read
    // or the user put there.
    return version ? version->text() : Combo_STPVersion->currentText();
}

void TSTP_Info::SetMainWindowVersion(const QString& version) {
    if (StaticText* text = MainWindowVersion()) text->setText(version);
}

void TSTP_Info::BT_GetClick() {
    try {
        SettingsBinding->Get();
        // Asked after SettingsBinding's synchronous read, so without a main-window label the
        // version just read decides.
        const bool mstp = CurrentVersion() == QLatin1String(Mstp);
        // A still-running "mstp" read is not started again; the other reads go ahead.
        if (mstp && !MstpBinding->Busy) MstpBinding->Get();
        StateBinding->Get();
        // Under "mstp" the hello time just read is greyed and emptied, since no write sends it.
        edtHelloTime->setEnabled(!mstp);
        if (mstp) edtHelloTime->clear();
    } catch (const OvException& e) {
        ShowFailure(e);
    }
}

void TSTP_Info::Combo_STPVersionChange() {
    const bool mstp = Combo_STPVersion->currentText() == QLatin1String(Mstp);
    edtHelloTime->setEnabled(!mstp);
    // Leaving "mstp" refills the hello time with DefaultHelloTime rather than leaving it empty.
    edtHelloTime->setText(mstp ? QString() : QString::fromLatin1(DefaultHelloTime));
}

StpSettingsTexts TSTP_Info::Texts() const {
    return {.MaxAge = edtMaxAge->text(),
            .HelloTime = edtHelloTime->text(),
            .ForwardDelay = edtForwardDelay->text(),
            .MaxHops = edtMaxHops->text(),
            .RecoverTime = edtRecoverTime->text()};
}

void TSTP_Info::BT_SetClick() {
    const QString chosen = Combo_STPVersion->currentText();
    const bool mstp = chosen == QLatin1String(Mstp);
    // Nothing is written while any text is refused; the refusal is shown instead.
    const QString refusal = StpSettingsRefusal(Texts(), !mstp);
    if (!refusal.isEmpty()) return ShowMessage(refusal);
    // Taken before the write, while the main window still holds the old version.
    const bool versionChanges = chosen != CurrentVersion();
    if (!(mstp ? WriteWithoutHelloTime() : WriteAll())) return;
    // An unchanged version, or a disabled tree, is written without the progress window.
    if (versionChanges && StateEnabled()) ShowVersionChange();
    // An "mstp" write tells the main window once the switch has taken it.
    if (!mstp) SetMainWindowVersion(chosen);
}

bool TSTP_Info::WriteAll() {
    try {
        SettingsBinding->Set(true, true);
        return true;
    } catch (const OvException& e) {
        ShowFailure(e);
        return false;
    }
}

bool TSTP_Info::WriteWithoutHelloTime() {
    if (MstpBinding->Busy) return false;
    // Columns are rebuilt and the list emptied each time, so it holds only the one row being sent.
    MstpBinding->BuildColumns();
    ListView1->ClearRows();
    // The cells follow kMstpSettings' order, item by item. Changing that table means changing this
    // row, and the row is selected before the write.
    ListView1->AddRow({Combo_STPVersion->currentText(), edtMaxAge->text(), edtForwardDelay->text(), edtMaxHops->text(),
                       edtTxHoldCount->text(), cbxForwardBpdu->currentText(), cbxLoopbackDetection->currentText(),
                       edtRecoverTime->text()});
    ListView1->SelectRow(0);
    try {
        MstpBinding->Set(true, true);
    } catch (const OvException& e) {
        ShowFailure(e);
    }
    // True only while the asynchronous write is still under way, which is when BT_SetClick may
    // show the progress.
    return MstpBinding->Busy;
}

void TSTP_Info::MstpWritten(const OvSNMPError& record) {
    // A zero code sets the main window to "mstp"; any other code closes the progress window.
    if (record.Code == 0) return SetMainWindowVersion(QString::fromLatin1(Mstp));
    // The change waited for will not come.
    if (progress_) progress_->close();
}

// The ports of a bridge that changes its protocol listen and learn again:
// the progress lasts two forward delays.
void TSTP_Info::ShowVersionChange() {
    // Forward delay is in hundredths of a second. A delay of 1500 gives 2 * 1500 / 100 = 30
    // seconds. Text that is not a number gives 0.
    const int seconds = 2 * edtForwardDelay->text().toInt() / 100;
    auto progress = std::make_unique<TProgressForm2>(this);
    // Kept between 1 second and TProgressForm::Maximum, so a zero or huge delay still gives a
    // usable window.
    progress->SetLimit(std::clamp(seconds, 1, TProgressForm::Maximum));
    // progress_ is a QPointer, so it turns null once the form is destroyed when this method
    // returns. A later MstpWritten then closes nothing.
    progress_ = progress.get();
    RunProgress(*progress, QStringLiteral("Set STP Progress"), QStringLiteral("Change STP Version is doing..."));
}

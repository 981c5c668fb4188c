/*
 * Edits the switch's summer-time rule: a status that picks repeating, annual or none, a clock
 * offset, and a start and an end point of the chosen kind. Status and offset are base-dialog
 * entries, written through their include boxes. Each kind of point has its own synchronous binding
 * of two octet-string variables, bound to hidden edits that hold the points' hex text. The visible
 * point lines use combos and number edits, which the codec turns into that hex and back. The
 * status combo decides which pair is visible and which binding a refresh reads, and Set writes the
 * checked status fields first, then at most one pair.
 */
#include "tfrmsummertime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

// The status values 0 to 2 match the combo indexes; the dialog compares the combo's text with
// these names.
const OvOptionDef kSummerTimeStatusOptions[] = {{0, "disable"}, {1, "repeating"}, {2, "annual"}, {}};
const OvOptionList kSummerTimeStatuses(kSummerTimeStatusOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kSummerTimeStatus[] = {
    {VENDOR_ARC ".12.10.12.1", "Summer Time Status", SYN_INTEGER, ACC_READWRITE, &kSummerTimeStatuses},
    {VENDOR_ARC ".12.10.12.2", "Summer Time Offset", SYN_INTEGER, ACC_READWRITE},
    {},
};
// Each kind's pair is a table of its own, so its binding reads or writes both points together and
// nothing else.
constexpr OvSNMPVarDef kRepeatingSummerTime[] = {
    {VENDOR_ARC ".12.10.12.3", "Repeat Summer Time Start", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.10.12.4", "Repeat Summer Time End", SYN_OCTETSTR, ACC_READWRITE},
    {},
};
constexpr OvSNMPVarDef kAnnualSummerTime[] = {
    {VENDOR_ARC ".12.10.12.5", "Annual Summer Time Start", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.10.12.6", "Annual Summer Time End", SYN_OCTETSTR, ACC_READWRITE},
    {},
};
// The start and end points sit at index 0 and 1 of each pair table.
constexpr int kStartItem = 0;
constexpr int kEndItem = 1;

using Entry = TScalarDialog::Entry;
// The offset is checked again on write against 30, 60, 90 and 120, the values its caption lists.
constexpr Entry kEntries[] = {
    {TfrmSummerTime::TimeStatusItem, Entry::Combo, "", true},
    {TfrmSummerTime::OffsetItem, Entry::Edit, "%i{n30x120l3}", true, "Time Offset [30,60,90,120]"},
};

constexpr TScalarDialog::Layout kLayout = {.Table = kSummerTimeStatus, .Status = TScalarDialog::StatusPlace::Memo};

// The texts of the combos, in the index order the codec uses for week, weekday and month.
const char* const kWeeks[] = {"last", "1st", "2nd", "3rd", "4th"};
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"none", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul",  "Aug", "Sep", "Oct", "Nov", "Dec"};

const char* const kStatusUnknown = "Get time status error!";
const char* const kOffsetError = "Time Offset error!";
const char* const kTimeError = "time error!!";
const char* const kRepeatTogether = "The Repeat Summer Time Start and Repeat Summer Time End should be set together!";
const char* const kAnnualTogether = "The Annual Summer Time Start and Annual Summer Time End should be set together!";

constexpr int kTwoDigits = 2;
constexpr int kNumberWidth = 32;

// The combo starts with no choice, index -1, so a field left unchosen fails encoding.
template <size_t N>
QComboBox* Choices(QWidget* parent, const char* const (&texts)[N]) {
    auto* box = new QComboBox(parent);
    for (const char* text : texts) box->addItem(QString::fromLatin1(text));
    box->setCurrentIndex(-1);
    return box;
}

// At most two characters, so hours, minutes and days stay two digits.
QLineEdit* Number(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(kTwoDigits);
    edit->setFixedWidth(kNumberWidth);
    return edit;
}

// The number an edit shows; -1 for a text that is none.
int NumberIn(const QLineEdit* edit) {
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    return ok ? value : -1;
}

void ShowNumber(QLineEdit* edit, int value) { edit->setText(QString::number(value)); }

// An unchosen combo gives -1, and so does an empty or non-numeric edit; the encoder refuses both.
RepeatingPoint PointOf(const TfrmSummerTime::RepeatingControls& c) {
    return {c.Week->currentIndex(), c.Weekday->currentIndex(), c.Month->currentIndex(), NumberIn(c.Hour),
            NumberIn(c.Minute)};
}

AnnualPoint PointOf(const TfrmSummerTime::AnnualControls& c) {
    return {NumberIn(c.Day), c.Month->currentIndex(), NumberIn(c.Hour), NumberIn(c.Minute)};
}

// Decoded values are shown as they are, since the decoder checks digits only.
void Show(const TfrmSummerTime::RepeatingControls& c, const RepeatingPoint& point) {
    c.Week->setCurrentIndex(point.Week);
    c.Weekday->setCurrentIndex(point.Weekday);
    c.Month->setCurrentIndex(point.Month);
    ShowNumber(c.Hour, point.Hour);
    ShowNumber(c.Minute, point.Minute);
}

void Show(const TfrmSummerTime::AnnualControls& c, const AnnualPoint& point) {
    ShowNumber(c.Day, point.Day);
    c.Month->setCurrentIndex(point.Month);
    ShowNumber(c.Hour, point.Hour);
    ShowNumber(c.Minute, point.Minute);
}

bool BothChecked(const QCheckBox* start, const QCheckBox* end) { return start->isChecked() && end->isChecked(); }

}  // namespace

// The entries come first because the combo and edit are looked up from them. The bindings come
// before the lines that bind their hidden edits, and the lines before the status handler, which
// shows and hides them.
TfrmSummerTime::TfrmSummerTime(QWidget* owner) : TScalarDialog(owner, kLayout) {
    AddEntries(kEntries);
    cbxTimeStatus = EntryCombo(TimeStatusItem);
    edtOffset = EntryEdit(OffsetItem);
    RepeatingBinding = AddPointBinding(kRepeatingSummerTime);
    AnnualBinding = AddPointBinding(kAnnualSummerTime);
    RepeatStart = AddRepeatingLine(QStringLiteral("Repeat Summer Time Start"), RepeatingBinding, kStartItem);
    RepeatEnd = AddRepeatingLine(QStringLiteral("Repeat Summer Time End"), RepeatingBinding, kEndItem);
    AnnualStart = AddAnnualLine(QStringLiteral("Annual Summer Time Start"), AnnualBinding, kStartItem);
    AnnualEnd = AddAnnualLine(QStringLiteral("Annual Summer Time End"), AnnualBinding, kEndItem);
    btnRefresh = AddCommand(QStringLiteral("Refresh"), [this] { btnRefreshClick(); });
    btnSet = AddCommand(QStringLiteral("Set Checked"), [this] { btnSetClick(); });
    btnCheckAll = AddCommand(QStringLiteral("Check All"), [this] { btnCheckAllClick(); });
    btnClearChecks = AddCommand(QStringLiteral("Clear Checks"), [this] { btnClearChecksClick(); });
    btnClose = AddCommand(QStringLiteral("Close"), [this] { btnCloseClick(); });
    // Any status change, by the user or by a read, runs the visibility again and clears the point
    // boxes.
    connect(cbxTimeStatus, &QComboBox::currentIndexChanged, this, [this] { cbxTimeStatusChange(); });
    cbxTimeStatusChange();
    btnRefreshClick();
}

OvSNMPRequest2Edits* TfrmSummerTime::AddPointBinding(const OvSNMPVarDef* table) {
    // Each pair gets a binding of its own, so reading or writing points never touches the status
    // variables.
    return NewBinding(table, SVT_SV, 0, OvSNMPRequest2Controls::Synchronous);
}

TfrmSummerTime::RepeatingControls TfrmSummerTime::AddRepeatingLine(const QString& caption, OvSNMPRequest2Edits* binding,
                                                                   int item) {
    // The check box is the line's caption. Week, weekday and month are combos, and hour and minute
    // are two-digit edits.
    RepeatingControls c{};
    c.Check = new QCheckBox(caption, EntryPanel);
    c.Line = new QWidget(EntryPanel);
    c.Week = Choices(c.Line, kWeeks);
    c.Weekday = Choices(c.Line, kWeekdays);
    c.Month = Choices(c.Line, kMonths);
    c.Hour = Number(c.Line);
    c.Minute = Number(c.Line);
    c.Octets = AddPointLine(c.Check, c.Line, {c.Week, c.Weekday, c.Month}, c.Hour, c.Minute, binding, item);
    return c;
}

TfrmSummerTime::AnnualControls TfrmSummerTime::AddAnnualLine(const QString& caption, OvSNMPRequest2Edits* binding,
                                                             int item) {
    AnnualControls c{};
    c.Check = new QCheckBox(caption, EntryPanel);
    c.Line = new QWidget(EntryPanel);
    c.Day = Number(c.Line);
    c.Month = Choices(c.Line, kMonths);
    c.Hour = Number(c.Line);
    c.Minute = Number(c.Line);
    c.Octets = AddPointLine(c.Check, c.Line, {c.Day, c.Month}, c.Hour, c.Minute, binding, item);
    return c;
}

// Lays out the date controls, the hour, a colon and the minute in one row. A hidden edit is bound
// to the binding's item with "%s", so reads fill it and writes send it. The check box becomes the
// row's caption.
QLineEdit* TfrmSummerTime::AddPointLine(QCheckBox* check, QWidget* line, std::initializer_list<QWidget*> date,
                                        QLineEdit* hour, QLineEdit* minute, OvSNMPRequest2Edits* binding, int item) {
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : date) layout->addWidget(control);
    layout->addWidget(hour);
    layout->addWidget(new QLabel(QStringLiteral(":"), line));
    layout->addWidget(minute);
    layout->addStretch(1);
    auto* octets = new QLineEdit(EntryPanel);
    octets->hide();
    binding->AssociateFormatted(item, "%s", octets);
    AddLine(check, line);
    return octets;
}

std::vector<QCheckBox*> TfrmSummerTime::PointChecks() const {
    // The four point boxes, which the include boxes do not cover and so are handled separately.
    return {RepeatStart.Check, RepeatEnd.Check, AnnualStart.Check, AnnualEnd.Check};
}

void TfrmSummerTime::cbxTimeStatusChange() {
    const QString status = cbxTimeStatus->currentText();
    const bool repeating = status == QLatin1String("repeating");
    const bool annual = status == QLatin1String("annual");
    // A box of a hidden point would write what nobody sees.
    for (QCheckBox* box : PointChecks()) box->setChecked(false);
    // Repeating shows only its pair and annual only its pair; disable, or any other status text,
    // hides all four lines.
    for (QWidget* part :
         std::initializer_list<QWidget*>{RepeatStart.Check, RepeatStart.Line, RepeatEnd.Check, RepeatEnd.Line})
        part->setVisible(repeating);
    for (QWidget* part :
         std::initializer_list<QWidget*>{AnnualStart.Check, AnnualStart.Line, AnnualEnd.Check, AnnualEnd.Line})
        part->setVisible(annual);
}

void TfrmSummerTime::btnCheckAllClick() {
    Includes.CheckAll();
    // Only the boxes of visible lines are checked, keeping to the status's kind.
    for (QCheckBox* box : PointChecks())
        if (!box->isHidden()) box->setChecked(true);
}

void TfrmSummerTime::btnClearChecksClick() {
    Includes.ClearChecks();
    // Every point box is cleared, visible or not.
    for (QCheckBox* box : PointChecks()) box->setChecked(false);
}

void TfrmSummerTime::btnRefreshClick() {
    if (!Refresh()) return;
    // Visibility is applied again even when the status did not change, which also clears the point
    // boxes.
    cbxTimeStatusChange();
    const QString status = cbxTimeStatus->currentText();
    // Only the active kind's pair is read. A status text that is none of the three names is
    // reported instead.
    if (status == QLatin1String("disable")) return;
    if (status == QLatin1String("repeating")) {
        if (ReadPoints(RepeatingBinding)) ShowRepeating();
    } else if (status == QLatin1String("annual")) {
        if (ReadPoints(AnnualBinding)) ShowAnnual();
    } else {
        ShowMessage(QString::fromLatin1(kStatusUnknown));
    }
}

bool TfrmSummerTime::ReadPoints(OvSNMPRequest2Edits* binding) {
    try {
        // A read failure shows through the point binding's ShowStatus and leaves the point lines
        // as they were.
        binding->Get();
        return true;
    } catch (const OvException& e) {
        binding->ShowStatus(e.what());
        return false;
    }
}

void TfrmSummerTime::ShowRepeating() {
    const auto start = DecodeRepeatingPoint(RepeatStart.Octets->text());
    const auto end = DecodeRepeatingPoint(RepeatEnd.Octets->text());
    // Both points must decode or neither is shown, so a pair is never half updated.
    if (!start || !end) return;
    Show(RepeatStart, *start);
    Show(RepeatEnd, *end);
}

void TfrmSummerTime::ShowAnnual() {
    const auto start = DecodeAnnualPoint(AnnualStart.Octets->text());
    const auto end = DecodeAnnualPoint(AnnualEnd.Octets->text());
    if (!start || !end) return;
    Show(AnnualStart, *start);
    Show(AnnualEnd, *end);
}

void TfrmSummerTime::btnSetClick() {
    // Status and offset go first, and a refused offset or a failed write keeps the points from
    // being written.
    if (!WriteStatus()) return;
    // Hidden boxes are cleared, so checked boxes belong to the visible kind; the repeating pair is
    // tried when either of its boxes is checked.
    if (RepeatStart.Check->isChecked() || RepeatEnd.Check->isChecked())
        WriteRepeating();
    else
        WriteAnnual();
}

bool TfrmSummerTime::WriteStatus() {
    // With no status box checked, nothing is written here and the points still follow.
    if (!Includes.AnyChecked()) return true;
    // An offset of 45, or a non-number (-1), is refused; only 30, 60, 90 and 120 pass.
    if (Includes.IsChecked(OffsetItem) && !IsSummerTimeOffset(NumberIn(edtOffset))) {
        RefuseAt(edtOffset, QString::fromLatin1(kOffsetError));
        return false;
    }
    return WriteIncluded();
}

void TfrmSummerTime::WriteRepeating() {
    // The two points of a pair are written together or not at all.
    if (!BothChecked(RepeatStart.Check, RepeatEnd.Check))
        return MessageBox::Inform(this, QString::fromLatin1(kRepeatTogether));
    const auto start = EncodeRepeatingPoint(PointOf(RepeatStart));
    const auto end = EncodeRepeatingPoint(PointOf(RepeatEnd));
    // An hour of 24, a minute of 60 or an unchosen weekday makes the encoder give nothing and
    // stops the write.
    if (!start || !end) return MessageBox::Inform(this, QString::fromLatin1(kTimeError));
    // The hidden edits get the new hex only when both points encode, and the binding then writes
    // the pair.
    RepeatStart.Octets->setText(*start);
    RepeatEnd.Octets->setText(*end);
    WritePoints(RepeatingBinding);
}

void TfrmSummerTime::WriteAnnual() {
    // With neither annual box checked, Set writes only the status fields.
    if (!AnnualStart.Check->isChecked() && !AnnualEnd.Check->isChecked()) return;
    if (!BothChecked(AnnualStart.Check, AnnualEnd.Check))
        return MessageBox::Inform(this, QString::fromLatin1(kAnnualTogether));
    const AnnualPoint startPoint = PointOf(AnnualStart);
    const AnnualPoint endPoint = PointOf(AnnualEnd);
    const auto start = EncodeAnnualPoint(startPoint);
    const auto end = EncodeAnnualPoint(endPoint);
    // Beyond encoding, each day must exist in its month: 31 April fails because April has 30 days,
    // and month "none" fits no day above 0.
    if (!start || !end || !DayFitsMonth(startPoint) || !DayFitsMonth(endPoint))
        return MessageBox::Inform(this, QString::fromLatin1(kTimeError));
    AnnualStart.Octets->setText(*start);
    AnnualEnd.Octets->setText(*end);
    WritePoints(AnnualBinding);
}

void TfrmSummerTime::WritePoints(OvSNMPRequest2Edits* binding) {
    try {
        // A write failure shows through the point binding's ShowStatus; the hidden edits keep the
        // hex that was tried.
        binding->Set(true, true);
    } catch (const OvException& e) {
        binding->ShowStatus(e.what());
    }
}

/*
 * The shared workings of the counter monitors. An asynchronous walk of the table fills ListView1.
 * Selecting a row makes its first cell the instance of CounterBinding's list and reads it, and
 * Timer1 repeats that read at the interval chosen. Ready guards the table's reads and writes.
 * CounterBinding->Busy and portPending_ keep one counter read at a time: a port chosen during a
 * read is taken up when that read's end reaches CountersRead.
 */
#include "tcountermonitorform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <iterator>

#include "listview.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"

// An index into this array is an index of cbxInterval, so IntervalNone (0, "none") and
// IntervalOnChoice (2, "5s") depend on this order.
const TCounterMonitorForm::Interval TCounterMonitorForm::Intervals[] = {
    {"none", 0}, {"2s", 2000}, {"5s", 5000}, {"10s", 10000}, {"30s", 30000}, {"1m", 60000},
};

namespace {

constexpr int kListHeight = 220;

}  // namespace

TCounterMonitorForm::TCounterMonitorForm(QWidget* owner, const Layout& layout)
    : TStatusDialog(owner, StatusPlace::Memo, CommandsAt::Left), layout_(layout) {
    auto* lists = new QHBoxLayout;
    ListView1 = new ListView(this);
    ListView1->setMinimumHeight(kListHeight);
    ListView2 = new ListView(this);
    ListView2->AddColumn(QStringLiteral("Name"), ListView::HeaderWidth);
    ListView2->AddColumn(QStringLiteral("Value"), ListView::HeaderWidth);
    ListView2->SetGridLines(true);
    // The stretch factors give the port list three fifths of the width and the counters two
    // fifths.
    lists->addWidget(ListView1, 3);
    lists->addWidget(ListView2, 2);
    Content->addLayout(lists, 1);

    auto* settings = new QHBoxLayout;
    Entries = new QGridLayout;
    settings->addLayout(Entries);
    settings->addStretch(1);
    auto* intervalLabel = new QLabel(QStringLiteral("Refresh Interval"), this);
    cbxInterval = new QComboBox(this);
    for (const Interval& interval : Intervals) cbxInterval->addItem(QString::fromLatin1(interval.Text));
    intervalLabel->setBuddy(cbxInterval);
    settings->addWidget(intervalLabel);
    settings->addWidget(cbxInterval);
    Content->addLayout(settings);

    btnGet = AddCommand(QStringLiteral("Refresh"));
    btnClose = AddCloseCommand();
    Timer1 = new QTimer(this);

    // The table is read as full rows with one key item, and each row goes into ListView1. The
    // counters are read as single values with no key; ChoosePort sets their instance for each
    // port.
    TableBinding = NewBinding(layout.Table, MVT_FMV, 1, OvSNMPRequest2Controls::Asynchronous);
    TableBinding->BindListView(ListView1, true);
    TableBinding->OnGetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError&) { TableRead(); };
    // The counter binding gets no list view, so ShowCounters copies its values into ListView2
    // itself.
    CounterBinding = NewBinding(layout.Counters, MVT_SV, 0, OvSNMPRequest2Controls::Asynchronous);
    CounterBinding->OnGetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { CountersRead(record); };

    connect(btnGet, &QPushButton::clicked, this, &TCounterMonitorForm::btnGetClick);
    connect(ListView1, &ListView::ItemSelected, this, &TCounterMonitorForm::ListView1Click);
    // Only the user's choice: the dialog's own changes of the interval start or stop the timer themselves.
    connect(cbxInterval, &QComboBox::activated, this, &TCounterMonitorForm::cbxIntervalChange);
    connect(Timer1, &QTimer::timeout, this, &TCounterMonitorForm::Timer1Timer);
}

// Watching the table binding lets Ready come back when the walk ends. The boxes stay disabled
// until TableRead enables them.
void TCounterMonitorForm::FormCreate() {
    Ready.Watch(*TableBinding);
    Reset();
    // What the boxes show comes with the table.
    for (QCheckBox* box : CheckBoxes()) box->setEnabled(false);
    ReadTable();
}

void TCounterMonitorForm::ReadTable() {
    // The rows go, and with them the port chosen.
    ForgetPort();
    // Not ready while the walk runs; one that did not start (refused, or
    // kept quiet by a closing dialog) leaves a Refresh possible.
    Ready.Run([this] {
        try {
            TableBinding->Get();
        } catch (const OvException& e) {
            ShowMessage(ToQt(e.what()));
        }
    });
}

// This runs at each end of the walk, whether it failed or not, because the handler ignores the
// error record.
void TCounterMonitorForm::TableRead() {
    for (QCheckBox* box : CheckBoxes()) box->setEnabled(true);
}

// A Refresh pressed while a walk or a write still runs does nothing.
void TCounterMonitorForm::btnGetClick() {
    if (!Ready.IsReady()) return;
    Reset();
    ReadTable();
}

// Deselecting one row while another stays selected keeps the port. The port is dropped, and
// polling stopped, only when no row is left selected.
void TCounterMonitorForm::ListView1Click(ListItem item, bool selected) {
    if (selected) {
        port_ = FromQt(ListView1->Cell(item, 0));
        ChoosePort();
    } else if (!ListView1->Selected()) {
        ForgetPort();
        Reset();
    }
}

// Example: port 3 is chosen while port 2's read runs. portPending_ is set, and port_ is already
// "3". When port 2's answer reaches CountersRead, it calls ChoosePort again, which now reads port
// 3.
void TCounterMonitorForm::ChoosePort() {
    // The read under way belongs to the port before: its end chooses again.
    if (CounterBinding->Busy) {
        portPending_ = true;
        return;
    }
    OvSNMPVarList& counters = CounterBinding->Request.List;
    // Reassigning the list from the layout drops the previous port's values. ShowCounters
    // therefore lists the names with empty values until the read ends.
    counters.Assign(OvSNMPVarList(layout_.Counters, MVT_SV, 0));
    counters.Instance = port_;
    ShowCounters();
    ReadCounters();
    SelectInterval(IntervalOnChoice);
}

void TCounterMonitorForm::ForgetPort() {
    port_.clear();
    portPending_ = false;
}

void TCounterMonitorForm::cbxIntervalChange(int index) {
    // An index out of range, such as -1 from an empty combo, counts as no polling.
    const int milliseconds =
        index >= 0 && index < static_cast<int>(std::size(Intervals)) ? Intervals[index].Milliseconds : 0;
    // Without a port there is nothing to poll.
    if (milliseconds == 0 || port_.empty())
        Timer1->stop();
    else
        Timer1->start(milliseconds);
}

void TCounterMonitorForm::SelectInterval(int index) {
    // setCurrentIndex does not emit activated, so the handler is called here to set the timer.
    cbxInterval->setCurrentIndex(index);
    cbxIntervalChange(index);
}

void TCounterMonitorForm::Timer1Timer() {
    // A tick is skipped while the previous read is still busy, so reads never overlap.
    if (CounterBinding->Busy || port_.empty()) return;
    ReadCounters();
}

void TCounterMonitorForm::ReadCounters() {
    try {
        CounterBinding->Get();
    } catch (const OvException& e) {
        ShowMessage(ToQt(e.what()));
        // A read that cannot start also stops the polling.
        Reset();
    }
}

void TCounterMonitorForm::CountersRead(const OvSNMPError& record) {
    // Read for a port whose row has gone since.
    if (port_.empty()) return;
    if (portPending_) {
        portPending_ = false;
        ChoosePort();
        return;
    }
    // A failed read, or one that returned no row, stops the polling through Reset.
    if (record.Code != 0 || CounterBinding->RowCount == 0) {
        ShowMessage(QString::fromLatin1(NotCompleted));
        Reset();
        return;
    }
    ShowCounters();
}

void TCounterMonitorForm::ShowCounters() {
    const OvSNMPVarList& counters = CounterBinding->Request.List;
    ListView2->ClearRows();
    for (int i = 0; i < counters.Count(); ++i)
        ListView2->AddRow({ToQt(counters.Item(i).Caption), ToQt(counters.Item(i).Value)});
}

// Clearing the values in place keeps the counters' names, so ListView2 still lists them. port_ is
// left as it is.
void TCounterMonitorForm::Reset() {
    SelectInterval(IntervalNone);
    OvSNMPVarList& counters = CounterBinding->Request.List;
    for (int i = 0; i < counters.Count(); ++i) counters.Item(i).Value.clear();
    ShowCounters();
    for (QCheckBox* box : CheckBoxes()) box->setChecked(false);
}

// Only widgets placed directly in Entries are found. Nested layouts have no widget, and
// qobject_cast of a null pointer gives null, so they are skipped.
QList<QCheckBox*> TCounterMonitorForm::CheckBoxes() const {
    QList<QCheckBox*> boxes;
    for (int i = 0; i < Entries->count(); ++i)
        if (auto* box = qobject_cast<QCheckBox*>(Entries->itemAt(i)->widget())) boxes << box;
    return boxes;
}

// Stopping the timer keeps ticks from starting reads after the dialog has closed.
void TCounterMonitorForm::OnFormClose() { Timer1->stop(); }

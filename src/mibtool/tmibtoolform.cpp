/*
 * Builds and drives the window of a tool page. The constructor adds one tab per section through
 * AddSection. That step picks the definition, builds the list with rate items, and puts a table or
 * scalar panel over a new binding, plus an interval box and timer on counter pages. FitToSections
 * then sizes the window. The first show queues a read of the current tab, and each other tab is
 * read the first time it is selected. Refresh, driven by a section's timer, reads again only after
 * the first read and while the binding is settled. OnFormClose stops the timers.
 */
#include "tmibtoolform.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "mibtoolpage.h"
#include "ovexception.h"
#include "ovsnmpcodes.h"
#include "rateitems.h"
#include "sectiondefinition.h"
#include "tctrlbtnpanel.h"
#include "teditspanel.h"
#include "tmibtoolbinding.h"
#include "trefreshintervalbox.h"
#include "tsnmplistviewpanel.h"
#include "tsnmppanel.h"

namespace {

// Both table item types count as tables; every other item type is a scalar group.
bool IsTable(const OvSNMPVarList& list) { return list.ItemType == MVT_FMV || list.ItemType == MVT_UMV; }

// A scalar counter page: each rate beside its counter in a second column
// of values, under the titles of both columns.
void PlaceRatesBeside(TSNMPEditorPanel* panel) {
    TEditsPanel* editor = panel->Editor;
    const OvSNMPVarList& list = panel->Binding->Request.List;
    QList<int> rates;
    for (int i = 0; i < list.Count(); ++i)
        if (RateItems::CounterOf(list, i) >= 0) {
            rates << i;
            // Hidden rate rows are left out by LayoutRows, so the counters stack without gaps; the
            // rates are then placed by hand.
            editor->HideRow(i);
        }
    if (rates.isEmpty()) return;
    editor->LayoutRows(true);
    const QWidget* firstValue = editor->Rows[0].ValueControl;
    QWidget* area = firstValue->parentWidget();
    // Every rate shares one left edge, RateGap to the right of the first value control. For
    // example, a value at x 100 with width 150 puts the rates at x 258.
    const int rateLeft = firstValue->x() + firstValue->width() + TMibToolForm::RateGap;
    for (int rate : rates) {
        // The counter is always the item just before its rate, so each rate takes its counter's
        // top and height.
        const QWidget* counter = editor->Rows[rate - 1].ValueControl;
        QWidget* value = editor->Rows[rate].ValueControl;
        value->setGeometry(rateLeft, counter->y(), TMibToolForm::RateWidth, counter->height());
        if (auto* edit = qobject_cast<QLineEdit*>(value)) edit->setAlignment(Qt::AlignRight);
        value->show();
    }
    constexpr int kTitleTop = 3;
    auto* valueTitle = new QLabel(QStringLiteral("Value"), area);
    valueTitle->move(firstValue->x(), kTitleTop);
    auto* rateTitle = new QLabel(QStringLiteral("Per second"), area);
    rateTitle->move(rateLeft, kTitleTop);
    // The editor and the panel grow by the rate column, 8 + 80 = 88 pixels.
    const int added = TMibToolForm::RateGap + TMibToolForm::RateWidth;
    editor->setFixedSize(editor->width() + added, editor->height());
    panel->resize(panel->width() + added, panel->height());
}

// A long scalar group scrolls inside a window of the usual height rather
// than making the window taller than the screen.
void LetRowsScroll(TEditsPanel* editor) {
    constexpr int kLowestHeight = 120;
    const int scrollBar = editor->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width gains room for the vertical scroll bar. The least height is at most 120, so a long
    // group scrolls instead of forcing a tall window.
    editor->setMinimumSize(editor->width() + scrollBar, std::min(editor->height(), kLowestHeight));
    editor->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The rows end in a margin wider than the vertical scroll bar.
    editor->ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

TMibToolForm::TMibToolForm(const MibToolPage& page, const QString& addressText) : TBindingDialog(nullptr), Page(page) {
    // A window of its own, as any program's main window.
    setWindowFlags(Qt::Window);
    const QString suffix = QStringLiteral(" : ") + addressText;
    setWindowTitle(QString::fromLatin1(page.Caption) + suffix);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Tabs = new QTabWidget(this);
    layout->addWidget(Tabs);
    // With a single section the tab bar is hidden, the page caption is used, and document mode
    // drops the tab frame.
    const bool several = page.Sections.size() > 1;
    for (const MibToolSection& section : page.Sections)
        AddSection(section, QString::fromLatin1(several ? section.Caption : page.Caption) + suffix);
    Tabs->tabBar()->setVisible(several);
    Tabs->setDocumentMode(!several);
    // Before the first show, tab changes do not read; afterwards Read skips sections that were
    // already read.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (shown_) Read(index);
    });
    FitToSections();
}

void TMibToolForm::AddSection(const MibToolSection& source, const QString& caption) {
    // The definition is chosen before the list is built, which may probe the agent once.
    const PageDefinition& definition = SectionDefinition::Choose(source);
    Section section;
    section.Source = &source;
    section.Tab = new QWidget;
    // The row dialogs of a table take the caption of its tab.
    section.Tab->setWindowTitle(caption);
    Tabs->addTab(section.Tab, QString::fromLatin1(source.Caption));
    // Adopt hands the binding to the dialog, which destroys it when the dialog closes.
    section.Binding = Adopt(new TMibToolBinding(this));
    section.Binding->Request.List.Assign(RateItems::Build(definition, Page.Counters));
    const OvSNMPVarList& list = section.Binding->Request.List;
    if (IsTable(list)) {
        auto* table = new TSNMPListViewPanel(section.Tab, section.Binding);
        // RowStatus is a definition index; ItemOf turns it into the list index past any rate items
        // inserted before it.
        const int status = RateItems::ItemOf(list, source.RowStatus);
        if (source.AddValue) table->SetAddStatus(status, source.AddValue);
        if (source.DeleteValue) table->SetDeleteStatus(status, source.DeleteValue);
        // Only counter pages keep their place, since only they are read again at an interval.
        section.Binding->KeepPlace = Page.Counters;
        section.Panel = table;
    } else {
        section.Panel = new TSNMPEditorPanel(section.Tab, section.Binding);
        // The rates are placed before LetRowsScroll, so its least width includes the rate column.
        if (Page.Counters) PlaceRatesBeside(section.Panel);
        LetRowsScroll(section.Panel->Editor);
    }
    for (const PageFormat& format : definition.Formats)
        section.Panel->SetRowFormat(RateItems::ItemOf(list, format.Item), format.Format);
    // The index passed equals the section's position once it is appended below, which Refresh
    // looks up.
    if (Page.Counters) AddInterval(section, static_cast<int>(Sections.size()));
    auto* tabLayout = new QVBoxLayout(section.Tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->addWidget(section.Panel);
    // Close closes the window, and the row dialogs belong to it.
    section.Panel->HostForm = this;
    Sections.append(section);
}

void TMibToolForm::AddInterval(Section& section, int index) {
    TCtrlBtnPanel* buttons = section.Panel->ButtonPanel;
    section.Interval = new TRefreshIntervalBox(buttons);
    // The box goes below the existing buttons: the panel's least height minus its top margin plus
    // two spacings. The least height then grows to fit the box.
    const int top = buttons->minimumHeight() - TCtrlBtnPanel::TopMargin + 2 * TCtrlBtnPanel::Spacing;
    section.Interval->move(TCtrlBtnPanel::LeftMargin, top);
    buttons->setMinimumHeight(top + section.Interval->height() + TCtrlBtnPanel::TopMargin);
    section.Panel->resize(section.Panel->width(), std::max(section.Panel->height(), buttons->minimumHeight()));
    section.Timer = new QTimer(this);
    connect(section.Timer, &QTimer::timeout, this, [this, index] { Refresh(index); });
    QTimer* timer = section.Timer;
    // The timer is the context of the connection, so the handler goes with the timer.
    connect(section.Interval, &TRefreshIntervalBox::IntervalChanged, timer, [timer](int milliseconds) {
        if (milliseconds > 0)
            timer->start(milliseconds);
        else
            timer->stop();
    });
    // For a scalar group, moving the selection to "5s" emits IntervalChanged and starts the timer.
    // A table stays at index 0, which emits nothing, so its timer stays stopped.
    section.Interval->Select(IsTable(section.Binding->Request.List) ? 0 : ScalarRefreshMs);
}

void TMibToolForm::FitToSections() {
    // The rows' sizes changed after the panels were laid out: lay out anew
    // so that the window's least size is the panels' least size.
    for (QWidget* child : findChildren<QWidget*>()) child->updateGeometry();
    // Invalidate followed by activate makes the layout recompute now rather than on a later event.
    layout()->invalidate();
    layout()->activate();
    QSize size;
    for (const Section& section : Sections) size = size.expandedTo(section.Panel->size());
    // The tab bar's height plus 4 pixels is added only when the bar is shown.
    if (Tabs->tabBar()->isVisible()) size.rheight() += Tabs->tabBar()->sizeHint().height() + 4;
    resize(std::min(size.width(), TSNMPPanel::MaximumFormWidth),
           std::min(size.height(), TSNMPPanel::MaximumFormHeight));
}

void TMibToolForm::showEvent(QShowEvent* event) {
    TBindingDialog::showEvent(event);
    // Read once the window runs its event loop, never while it is built.
    if (!shown_) {
        shown_ = true;
        // shown_ keeps later shows from queueing another read.
        QTimer::singleShot(0, this, [this] { Read(Tabs->currentIndex()); });
    }
}

void TMibToolForm::Read(int index) {
    if (index < 0 || index >= Sections.size() || IsClosed()) return;
    Section& section = Sections[index];
    if (section.Read) return;
    // The flag is set before Get, so a Get that throws is not tried again on the next tab change.
    section.Read = true;
    try {
        section.Binding->Get();
    } catch (const OvException& e) {
        // An error thrown while starting the read goes to the section's status line instead of out
        // of the event handler.
        section.Binding->ShowStatus(e.what());
    }
}

void TMibToolForm::Refresh(int index) {
    if (index < 0 || index >= Sections.size() || IsClosed()) return;
    Section& section = Sections[index];
    if (!section.Read || !section.Binding->Settled()) return;
    // Tables re-read through the list panel's own refresh, skipped while one of its row dialogs is
    // open.
    if (auto* table = qobject_cast<TSNMPListViewPanel*>(section.Panel)) {
        if (!table->RunningDialog()) table->RefreshList();
        return;
    }
    try {
        section.Binding->Get();
    } catch (const OvException& e) {
        section.Binding->ShowStatus(e.what());
    }
}

bool TMibToolForm::Settled() const {
    // Sections never read count as settled, so tabs that were never opened do not hold the result
    // false.
    return std::all_of(Sections.begin(), Sections.end(),
                       [](const Section& s) { return !s.Read || s.Binding->Settled(); });
}

void TMibToolForm::OnFormClose() {
    // Stopping the timers here means no Refresh fires into bindings that are being closed.
    for (Section& section : Sections)
        if (section.Timer) section.Timer->stop();
}

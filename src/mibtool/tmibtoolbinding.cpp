/*
 * Wraps each get of a tool page. BeforeGet records the selected row's key and the scroll position
 * and freezes painting. ShowValues fills the rate items from the counters' earlier readings, kept
 * per instance OID in readings_ across reads. AfterGet restores the selection and the scroll
 * position and thaws painting. GetFailed turns an SNMPv1 no-such-name on a scalar group into a
 * queued read without the missing object.
 */
#include "tmibtoolbinding.h"

#include <QScrollBar>
#include <QTimer>

#include "counterrate.h"
#include "listview.h"
#include "ovresultmap.h"
#include "rateitems.h"

namespace {

// The SNMP noSuchName error status; MapSnmpResult turns it into the code that the error record
// carries.
constexpr int32_t kNoSuchNameStatus = 2;

// A row by its key columns, which the walk decodes the same way every time.
QString RowKey(const ::ListView& view, ListItem row, int keyCount) {
    // Key cells are joined with dots, so the cells "1" and "3" give "1.3".
    QStringList cells;
    for (int c = 0; c < keyCount && c < view.ColumnCount(); ++c) cells << view.Cell(row, c);
    return cells.join(QLatin1Char('.'));
}

}  // namespace

TMibToolBinding::TMibToolBinding(QWidget* owner) : OvSNMPRequest2Edits(owner) {}

void TMibToolBinding::BeforeGet() {
    if (ListView && KeepPlace) {
        const ListItem selected = ListView->Selected();
        // With no row selected the key stays empty, and AfterGet then restores only the scroll
        // position.
        selectedKey_ = selected ? RowKey(*ListView, selected, Request.List.KeyCount) : QString();
        scrollValue_ = ListView->verticalScrollBar()->value();
        // An empty table is not frozen, so its first read paints as the rows arrive.
        if (ListView->RowCount() > 0) Freeze();
    }
    OvSNMPRequest2Edits::BeforeGet();
}

// A table read again at an interval would flash empty each time.
void TMibToolBinding::Freeze() {
    ListView->setUpdatesEnabled(false);
    frozen_ = true;
}

void TMibToolBinding::Thaw() {
    if (!frozen_) return;
    frozen_ = false;
    if (ListView) ListView->setUpdatesEnabled(true);
}

void TMibToolBinding::ShowValues() {
    FillRates();
    OvSNMPRequest2Edits::ShowValues();
}

void TMibToolBinding::FillRates() {
    OvSNMPVarList& list = Request.List;
    const Clock::time_point now = Now();
    for (int i = 0; i < list.Count(); ++i) {
        const int counter = RateItems::CounterOf(list, i);
        if (counter < 0) continue;
        const OvSNMPVarItem& item = list.Item(counter);
        // try_emplace stores an instance's first reading and leaves the rate unset, so the first
        // read shows the text for no rate. Later reads compute the rate over the elapsed seconds,
        // then replace the stored reading.
        const auto [before, first] = readings_.try_emplace(item.InstanceOid, Reading{item.Value, now});
        std::optional<double> rate;
        if (!first) {
            rate = CounterRate::PerSecond(before->second.Value, item.Value,
                                          std::chrono::duration<double>(now - before->second.At).count());
            before->second = Reading{item.Value, now};
        }
        list.Item(i).Value = CounterRate::Text(rate);
    }
}

void TMibToolBinding::AfterGet() {
    OvSNMPRequest2Edits::AfterGet();
    if (!ListView || !KeepPlace) return;
    if (!selectedKey_.isEmpty())
        for (int r = 0; r < ListView->RowCount(); ++r)
            if (RowKey(*ListView, ListView->Row(r), Request.List.KeyCount) == selectedKey_) {
                ListView->SelectRow(r);
                break;
            }
    // The scroll position is restored even when the selected row is gone; Thaw comes last so the
    // table repaints once.
    ListView->verticalScrollBar()->setValue(scrollValue_);
    Thaw();
}

int TMibToolBinding::MissingScalar(const OvSNMPError& record) const {
    const OvSNMPVarList& list = Request.List;
    if (list.ItemType != SVT_SV || record.ErrorIndex < 1 || record.Code != MapSnmpResult(kNoSuchNameStatus).Code)
        return -1;
    // The error index counts the objects asked for, which are the readable items.
    int asked = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsReadable(i) && ++asked == record.ErrorIndex) return i;
    return -1;
}

void TMibToolBinding::GetFailed(const OvSNMPError& record) {
    // A failed read must also turn painting back on, or a frozen table would stay unpainted.
    Thaw();
    const int missing = MissingScalar(record);
    if (missing < 0 || Mode != Asynchronous) return OvSNMPRequest2Edits::GetFailed(record);
    OvSNMPVarItem& item = Request.List.Item(missing);
    // Still shown, never asked for again.
    item.Access = (item.Access & ~ACC_READWRITE) | ACC_DERIVED;
    item.Value = OV_NULL_VALUE;
    rereading_ = true;
    // The read is queued rather than started inside the failed completion. rereading_ keeps
    // Settled false until the queued Get runs, and queue_ as the context drops the call if the
    // binding is destroyed first.
    QTimer::singleShot(0, &queue_, [this] {
        rereading_ = false;
        Get();
    });
}

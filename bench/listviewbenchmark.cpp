// Fills a list view from an asynchronous walk of a 4094-row table of the
// simulated switch through the edits binding, as a table page does, and
// compares the time with a bare asynchronous walk of the same table in the
// same run: the ratio is what the binding and the list view add to the walk.
// The CPU time of the module's process is compared too, being less at the
// mercy of a busy machine.
// Also prints the time per row over the last thousand rows against the
// first thousand: a list that slows down as it grows shows there.
//   bench_listview [runs]

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "listview.h"
#include "ovsnmprequest.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsession.h"
#include "ovvendor.h"
#include "simswitch.h"
#include "tempdir.h"

namespace {

constexpr int kRows = 4094;
constexpr size_t kGrowthRows = 1000;

const OvSNMPVarDef kTable[] = {
    {VENDOR_ARC ".99.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".99.2.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".99.2.1.3", "Egress Ports", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".99.2.1.4", "Untagged Ports", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".99.2.1.5", "Status", SYN_INTEGER, ACC_READWRITE},
    {},
};

std::string TableData() {
    return "table {vendor}.99.2.1 index 1\n"
           "  column 2 string rw \"vlan-$1\"\n"
           "  column 3 hex rw \"ff ff ff f0\"\n"
           "  column 4 hex rw \"0f 00 00 00\"\n"
           "  column 5 integer rw 1\n"
           "  rows [1-" +
           std::to_string(kRows) +
           "]\n"
           "end\n";
}

struct Walk {
    OvSNMPRequest request;
    int rows = 0;
    bool finished = false;
    static void Row(void* self, OvSNMPError& record, OvSNMPVarList&) {
        auto* w = static_cast<Walk*>(self);
        if (record.Finished || record.Code != 0) {
            w->finished = true;
            return;
        }
        ++w->rows;
        w->request.GetAsync(&Walk::Row, w, false);
    }
};

// CPU time of this process: the switch runs in a process of its own.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Lap {
    double seconds = 0;
    double cpuSeconds = 0;
    int rows = 0;
    double growth = 0;  // list view only: time per row of the last thousand rows over the first thousand
};

Lap BareWalk() {
    Walk walk;
    walk.request.List.Assign(OvSNMPVarList(kTable, MVT_UMV, 1));
    QElapsedTimer clock;
    clock.start();
    const double cpu = CpuSeconds();
    walk.request.GetAsync(&Walk::Row, &walk, true);
    while (!walk.finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return {clock.nsecsElapsed() / 1e9, CpuSeconds() - cpu, walk.rows};
}

// The binding of a table page, noting when each row reaches the list view.
class TimedBinding : public OvSNMPRequest2Edits {
public:
    TimedBinding(QWidget* owner, const QElapsedTimer& clock) : OvSNMPRequest2Edits(owner), clock_(clock) {}
    void ShowValues() override {
        OvSNMPRequest2Edits::ShowValues();
        rowAt.push_back(clock_.nsecsElapsed());
    }
    std::vector<qint64> rowAt;

private:
    const QElapsedTimer& clock_;
};

Lap ListViewFill() {
    QWidget form;
    ListView view(&form);
    view.resize(600, 400);
    form.resize(600, 400);
    form.show();
    QElapsedTimer clock;
    Lap fill;
    bool done = false;
    TimedBinding binding(&form, clock);
    binding.Request.List.Assign(OvSNMPVarList(kTable, MVT_UMV, 1));
    binding.BindListView(&view, false);
    binding.OnGetDone = [&done](OvSNMPRequest2Controls&, const OvSNMPError&) { done = true; };
    clock.start();
    const double cpu = CpuSeconds();
    binding.Get();
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    fill.rows = view.RowCount();  // the last batch into the view
    fill.seconds = clock.nsecsElapsed() / 1e9;
    fill.cpuSeconds = CpuSeconds() - cpu;
    const std::vector<qint64>& at = binding.rowAt;
    if (at.size() > 2 * kGrowthRows)
        fill.growth = double(at.back() - at[at.size() - 1 - kGrowthRows]) / double(at[kGrowthRows] - at[0]);
    return fill;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    TempDir work;
    work.Write("bench-vlans.txt", TableData());
    SimSwitch::Options options;
    options.dataPaths = {SIM_DATA_DIR, work.File("bench-vlans.txt")};
    SimSwitch sim(options);
    std::filesystem::current_path(work.Path());
    CreateGlobalSession("");
    DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(sim.Port())};
    DefaultSettings().Security.Version = 1;
    DefaultSettings().Security.ReadCommunity = SimSwitch::ReadCommunity;

    // In pairs, one right after the other, so that a machine busy for a
    // while weighs on both of a pair alike; the ratio is the pairs' median.
    std::vector<double> walks, walkCpus, fills, fillCpus, growths, ratios, cpuRatios;
    bool complete = true;
    for (int run = 0; run < runs; ++run) {
        const Lap walk = BareWalk();
        const Lap fill = ListViewFill();
        complete = complete && walk.rows == kRows && fill.rows == kRows;
        walks.push_back(walk.seconds);
        walkCpus.push_back(walk.cpuSeconds);
        fills.push_back(fill.seconds);
        fillCpus.push_back(fill.cpuSeconds);
        growths.push_back(fill.growth);
        ratios.push_back(fill.seconds / walk.seconds);
        cpuRatios.push_back(fill.cpuSeconds / walk.cpuSeconds);
    }
    OvSNMPSession::DestroyGlobal();

    std::printf("table: %d rows x 5 columns, %d pairs of runs, medians\n", kRows, runs);
    std::printf("bare asynchronous walk:        %.3f s, %.3f s CPU in the module (%.1f us per row)\n", Median(walks),
                Median(walkCpus), Median(walks) * 1e6 / kRows);
    std::printf(
        "list view through the binding: %.3f s, %.3f s CPU in the module (%.1f us per row, %.0f rows a second)\n",
        Median(fills), Median(fillCpus), Median(fills) * 1e6 / kRows, kRows / Median(fills));
    std::printf("CPU in the module, list view over bare walk: %.2f\n", Median(cpuRatios));
    std::printf("time per row, last %zu rows over the first %zu: %.2f\n", kGrowthRows, kGrowthRows, Median(growths));
    std::printf("ratio: %.2f (goal: at most 1.20)\n", Median(ratios));
    return complete ? 0 : 1;
}

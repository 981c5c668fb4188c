// Walks a 4094-row, 5-column table of the simulated switch asynchronously,
// row by row through the event pump:
//  - with get-next, against snmpwalk's get-next walk of one column (the same
//    number of round trips: what the pump and the request add);
//  - with GetBulk, against snmpbulkwalk of the same five columns with the
//    max-repetitions the module used, on the same agent in the same run;
//  - the bulk walk against the get-next walk through the module.
// The last line is the bulk walk's ratio to snmpbulkwalk.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#include "ovsnmprequest.h"
#include "ovsnmpsession.h"
#include "ovvendor.h"
#include "simswitch.h"
#include "tempdir.h"

namespace {

constexpr int kRows = 4094;
constexpr int kRuns = 5;

const OvSNMPVarDef kTable[] = {
    {VENDOR_ARC ".99.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".99.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".99.1.1.3", "Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".99.1.1.4", "Octets", SYN_COUNTER, ACC_READONLY},
    {VENDOR_ARC ".99.1.1.5", "Address", SYN_IPADDRESS, ACC_READONLY},
    {VENDOR_ARC ".99.1.1.6", "Mode", SYN_INTEGER, ACC_READWRITE},
    {},
};

std::string TableData() {
    return "table {vendor}.99.1.1 index 1\n"
           "  column 2 string ro \"port-$1\"\n"
           "  column 3 integer rw ($1 * 1000)\n"
           "  column 4 counter ro (123457 * $1 + 7)\n"
           "  column 5 ipaddress ro 10.0.3.7\n"
           "  column 6 integer rw 2\n"
           "  rows [1-" +
           std::to_string(kRows) +
           "]\n"
           "end\n";
}

struct Walk {
    OvSNMPRequest request;
    int maxRepetitions = 0;
    int rows = 0;
    bool finished = false;
    static void Row(void* self, OvSNMPError& record, OvSNMPVarList&) {
        auto* w = static_cast<Walk*>(self);
        if (record.Finished) {
            w->finished = true;
            return;
        }
        ++w->rows;
        w->request.GetAsync(&Walk::Row, w, false);
    }
};

double AsyncWalkSeconds(bool bulk, int& rows, double& cpuSeconds) {
    Walk walk;
    walk.request.Walk.BulkWalks = bulk;
    walk.request.List.Assign(OvSNMPVarList(kTable, MVT_UMV, 1));
    QElapsedTimer clock;
    clock.start();
    const std::clock_t cpu = std::clock();
    walk.request.GetAsync(&Walk::Row, &walk, true);
    while (!walk.finished) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    rows = walk.rows;
    cpuSeconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    return clock.nsecsElapsed() / 1e9;
}

double ToolSeconds(const SimSwitch& sim, const std::string& tool, const std::string& options, const std::string& oids,
                   int& lines) {
    const auto start = std::chrono::steady_clock::now();
    const std::string out = sim.Tool(tool, options, oids);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lines = static_cast<int>(std::count(out.begin(), out.end(), '\n'));
    return seconds;
}

// The max-repetitions of the module's GetBulk requests in the journal's
// last walk: the switch journals what it received, the tool is given the same.
int ModuleMaxRepetitions(const SimSwitch& sim) {
    // A GetBulk walk of 4094 rows asks for them in requests whose number of
    // rows the journal does not show; count the rows per request instead.
    int bulks = 0;
    for (const SimJournalEntry& e : sim.Journal()) bulks += e.operation == "GETBULK";
    return bulks == 0 ? 1 : (kRows + bulks - 1) / bulks;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TempDir work;
    work.Write("bench-table.txt", TableData());
    SimSwitch::Options options;
    options.dataPaths = {SIM_DATA_DIR, work.File("bench-table.txt")};
    SimSwitch sim(options);

    std::filesystem::current_path(work.Path());
    CreateGlobalSession("");
    DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(sim.Port())};
    DefaultSettings().Security.Version = 1;
    DefaultSettings().Security.ReadCommunity = SimSwitch::ReadCommunity;

    if (const char* hold = std::getenv("BENCH_HOLD")) {
        std::printf("switch on port %d\n", sim.Port());
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(hold)));
    }
    std::vector<double> getNext, getNextCpu, bulk, bulkCpu, walkTool, bulkTool, wideTool;
    int rows = 0, bulkRows = 0, lines = 0, bulkLines = 0, repetitions = 0;
    for (int run = 0; run < kRuns; ++run) {
        double cpu = 0;
        getNext.push_back(AsyncWalkSeconds(false, rows, cpu));
        getNextCpu.push_back(cpu);
        walkTool.push_back(
            ToolSeconds(sim, "snmpwalk", "-v2c -c public -On -r 0", VENDOR_ARC ".99.1.1.2", lines));
        sim.ClearJournal();
        bulk.push_back(AsyncWalkSeconds(true, bulkRows, cpu));
        bulkCpu.push_back(cpu);
        repetitions = ModuleMaxRepetitions(sim);
        // snmpbulkwalk walks one subtree: the table's entry, all five columns.
        bulkTool.push_back(ToolSeconds(sim, "snmpbulkwalk", "-v2c -c public -On -r 0 -Cr" + std::to_string(repetitions),
                                       VENDOR_ARC ".99.1.1", bulkLines));
        // The tool walks column after column: five times the repetitions
        // carry as many bindings per response as the module's rows do.
        wideTool.push_back(ToolSeconds(sim, "snmpbulkwalk",
                                       "-v2c -c public -On -r 0 -Cr" + std::to_string(5 * repetitions),
                                       VENDOR_ARC ".99.1.1", bulkLines));
    }
    OvSNMPSession::DestroyGlobal();

    const double g = Median(getNext), w = Median(walkTool), b = Median(bulk), t = Median(bulkTool);
    std::printf("table: %d rows x 5 columns, %d runs each, medians\n", kRows, kRuns);
    std::printf("get-next walk through the event pump: %.3f s (%d rows, %.1f us per row, %.3f s CPU in the module)\n",
                g, rows, g * 1e6 / (rows + 1), Median(getNextCpu));
    std::printf("snmpwalk of one column:               %.3f s (%d lines)\n", w, lines);
    std::printf("get-next ratio: %.2f\n", g / w);
    std::printf("bulk walk through the event pump:     %.3f s (%d rows, about %d rows per GetBulk, %.3f s CPU)\n", b,
                bulkRows, repetitions, Median(bulkCpu));
    std::printf("snmpbulkwalk of the five columns:     %.3f s (%d lines, -Cr%d)\n", t, bulkLines, repetitions);
    std::printf("snmpbulkwalk with -Cr%d (as many bindings per response): %.3f s, ratio %.2f\n", 5 * repetitions,
                Median(wideTool), b / Median(wideTool));
    std::printf("bulk walk / get-next walk: %.3f (expect about a tenth or less)\n", b / g);
    std::printf("ratio: %.2f (goal: at most 1.20)\n", b / t);
    return rows == kRows && bulkRows == kRows ? 0 : 1;
}

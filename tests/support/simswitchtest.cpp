/*
 * Provides a fixture with the simulated switch, optionally fed extra data lines, and a scratch
 * working directory. SetUp enters that directory; TearDown destroys the global session and returns
 * to the previous directory.
 */
#include "simswitchtest.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"

namespace {

constexpr int kWaitLimitMs = 15000;
constexpr int kEventSliceMs = 20;

// The extra file is listed after the default data dir, so its lines refine the defaults; empty
// extraData leaves the switch's defaults.
SimSwitch::Options WithExtraData(const TempDir& dir, const std::string& extraData) {
    SimSwitch::Options options;
    if (extraData.empty()) return options;
    dir.Write("99-test.txt", extraData);
    options.dataPaths = {SIM_DATA_DIR, dir.File("99-test.txt")};
    return options;
}

}  // namespace

SimSwitchTest::SimSwitchTest(const std::string& extraData) : switch_(WithExtraData(data_, extraData)) {}

void SimSwitchTest::SetUp() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    ResetDefaultSettings();
    switch_.ClearJournal();
}

void SimSwitchTest::TearDown() {
    OvSNMPSession::DestroyGlobal();
    ResetDefaultSettings();
    std::filesystem::current_path(previous_);
}

std::vector<SimJournalEntry> SimSwitchTest::Sets() const {
    std::vector<SimJournalEntry> sets;
    for (const SimJournalEntry& entry : switch_.Journal())
        if (entry.operation == "SET") sets.push_back(entry);
    return sets;
}

bool SimSwitchTest::WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // Each slice waits at most 20 ms for events, so done is rechecked that often; the final call
    // answers even when the limit ran out.
    while (!done() && clock.elapsed() < kWaitLimitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, kEventSliceMs);
    return done();
}

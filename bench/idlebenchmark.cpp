// What the module costs while the user does nothing: the main window on the
// simulated switch over SNMPv3 authPriv (SHA, DES), its front panel polling
// the LEDs, for a while (60 s unless given). Prints the CPU time of the
// module's own process (the switch runs in a process of its own) as a
// share of one core, and the wake-ups that went with it.
//   bench_idle [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ovsnmpsession.h"
#include "simswitch.h"
#include "statusbar.h"
#include "tempdir.h"
#include "tmainform.h"

namespace {

constexpr int kDefaultSeconds = 60;
constexpr int kFirstPollWaitMs = 20000;
constexpr const char* kPollAnswered = "Get: Ok Request: Led Status";

struct Usage {
    double cpuSeconds;
    long contextSwitches;
};

Usage UsageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
}

std::vector<std::string> Parameters(const SimSwitch& sim) {
    return {"/I127.0.0.1",
            "/v3",
            "/t" + std::to_string(sim.Port()),
            "/m3",
            "/l3",
            "/nshades",
            "/Ashapassword",
            "/Pdespassword",
            "/a3",
            "/p2"};
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSeconds;
    TempDir dir;
    std::filesystem::current_path(dir.Path());
    setenv("ORVANE_REGISTRY", dir.File("registry.ini").c_str(), 1);
    SimSwitch sim;

    auto window = std::make_unique<TMainForm>(Parameters(sim));
    window->show();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    QElapsedTimer clock;
    clock.start();
    while (!window->StatusBar1->PanelText(0).startsWith(kPollAnswered) && clock.elapsed() < kFirstPollWaitMs)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (!window->StatusBar1->PanelText(0).startsWith(kPollAnswered)) {
        std::printf("the front panel never answered its poll\n");
        return 1;
    }

    // Idle from here: only the module's own timers run.
    const Usage before = UsageNow();
    clock.restart();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double wall = clock.nsecsElapsed() / 1e9;
    const Usage after = UsageNow();
    const bool stillPolling = window->StatusBar1->PanelText(0).startsWith(kPollAnswered);
    window.reset();
    OvSNMPSession::DestroyGlobal();

    const double cpu = after.cpuSeconds - before.cpuSeconds;
    std::printf("idle main window with the front panel polling: %.1f s\n", wall);
    std::printf("CPU time of the module's process: %.3f s, %.1f wake-ups a second\n", cpu,
                (after.contextSwitches - before.contextSwitches) / wall);
    std::printf("ratio: %.4f (%.2f%% of one core; goal: at most 0.20%%)\n", cpu / wall, 100 * cpu / wall);
    return stillPolling ? 0 : 1;
}

/*
 * Polls the main window's status bar on a timer until the front panel's first LED poll result
 * shows up or the time limit passes. Finish then saves a screenshot if one is asked for. In check
 * mode it also prints the result and ends the event loop with an exit code. The watch is parented
 * to the window and so goes away with it.
 */
#include "startupwatch.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "statusbar.h"
#include "tmainform.h"

namespace {

constexpr int kLookEveryMilliseconds = 100;

// An unset variable makes getenv return null, which becomes an empty QString.
QString Environment(const char* name) { return QString::fromLocal8Bit(std::getenv(name)); }

bool CheckRequested() {
    const QString value = Environment("TQ2400G_STARTUP_CHECK");
    // Any non-empty value other than "0" turns the check on.
    return !value.isEmpty() && value != QStringLiteral("0");
}

}  // namespace

bool StartupWatch::Requested() { return CheckRequested() || !Environment("TQ2400G_SCREENSHOT").isEmpty(); }

StartupWatch::StartupWatch(TMainForm& window) : QObject(&window), window_(window), timer_(new QTimer(this)) {
    if (CheckRequested()) {
        std::printf("window shown: %s\n", qPrintable(window.windowTitle()));
        std::fflush(stdout);
    }
    connect(timer_, &QTimer::timeout, this, &StartupWatch::Look);
    timer_->start(kLookEveryMilliseconds);
}

// The front panel writes every poll's outcome, with the words "Led Status",
// into panel 0 of the status bar.
void StartupWatch::Look() {
    // Counts timer ticks, not wall time, so a busy event loop stretches the real wait beyond
    // LimitMilliseconds.
    waited_ += kLookEveryMilliseconds;
    const QString status = window_.StatusBar1->PanelText(0);
    const bool polled = status.contains(QStringLiteral("Led Status"));
    if (polled || waited_ >= LimitMilliseconds) Finish(polled, status);
}

void StartupWatch::Finish(bool polled, const QString& status) {
    // Stopped first, so no queued tick can reach Finish a second time.
    timer_->stop();
    if (const QString picture = Environment("TQ2400G_SCREENSHOT"); !picture.isEmpty())
        if (!window_.grab().save(picture, "PNG")) std::fprintf(stderr, "Cannot save %s\n", qPrintable(picture));
    if (!CheckRequested()) return;
    std::printf("first LED poll: %s\n", polled ? qPrintable(status) : "no answer within the limit");
    std::fflush(stdout);
    // 3 on timeout; otherwise 0 only when the status text contains "Ok", and 1 for any other
    // answer.
    QCoreApplication::exit(!polled ? 3 : status.contains(QStringLiteral("Ok")) ? 0 : 1);
}

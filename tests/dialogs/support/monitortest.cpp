/*
 * Records the progress windows a monitor dialog opens: WatchProgress polls for the next modal
 * TProgressForm and copies its caption, prompt and limit into a Progress the caller keeps alive,
 * then optionally advances it.
 */
#include "monitortest.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include "tprogressform2.h"

void MonitorTest::TearDown() {
    // The poll is destroyed first so that it cannot fire on a dialog or owner already gone.
    progressPoll_.reset();
    dialog_.reset();
    owner_.reset();
    DialogTest::TearDown();
}

void MonitorTest::WatchProgress(Progress& progress, bool advance) {
    progressPoll_ = std::make_unique<QTimer>();
    QTimer* poll = progressPoll_.get();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &progress, advance] {
        auto* window = qobject_cast<TProgressForm*>(QApplication::activeModalWidget());
        if (!window) return;
        poll->stop();
        progress.shown = true;
        progress.caption = window->windowTitle();
        progress.prompt = window->LB_Prompt->text();
        if (auto* second = dynamic_cast<TProgressForm2*>(window)) progress.limit = second->Limit();
        QObject::connect(window, &QDialog::finished,
                         [&progress, window] { progress.position = window->ProgressBar->value(); });
        if (!advance) return;
        // At most Maximum + 1 steps, stopping once the window hides itself.
        for (int step = 0; step <= TProgressForm::Maximum && window->isVisible(); ++step) window->Advance();
        progress.closedByItself = !window->isVisible();
    });
    poll->start();
}

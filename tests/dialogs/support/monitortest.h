#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include <memory>

#include "dialogtest.h"

// A dialog of the monitors and bridge settings open on the simulated
// switch, and the progress windows that some of its commands open.
class MonitorTest : public DialogTest {
protected:
    using DialogTest::DialogTest;

    void TearDown() override;

    // While the test runs on: the progress window that opens next is
    // recorded (caption, prompt, closing position) and, unless left open,
    // advanced until it closes itself.
    struct Progress {
        bool shown = false;
        QString caption;
        QString prompt;
        int limit = 0;
        int position = -1;  // the bar's, when the window closed
        bool closedByItself = false;
    };
    void WatchProgress(Progress& progress, bool advance = true);

    // Watches for the progress window for as long as the test runs.
    std::unique_ptr<QTimer> progressPoll_;
    // The owner of a dialog that needs one (the main window's version).
    std::unique_ptr<QWidget> owner_;
};

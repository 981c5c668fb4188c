#pragma once

#include <QObject>
#include <QString>

class QTimer;
class TMainForm;

// Watches the module's start for an installation check or a demo, as the
// environment asks:
//   TQ2400G_SCREENSHOT=FILE   once the front panel's first LED poll has been
//                             answered, the main window is saved as a PNG picture
//   TQ2400G_STARTUP_CHECK=1   then the poll's status line is printed and the
//                             module ends: 0 when the switch answered, 1 when
//                             the poll failed, 3 when nothing came in time
// Without either it is never created.
class StartupWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int LimitMilliseconds = 20000;

    static bool Requested();
    explicit StartupWatch(TMainForm& window);

private:
    void Look();
    void Finish(bool polled, const QString& status);

    TMainForm& window_;
    QTimer* timer_;
    int waited_ = 0;
};

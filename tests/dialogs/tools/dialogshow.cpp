// Not a test: opens one dedicated dialog, by its catalogue class name, on
// the simulated switch and keeps it open for a while, for screenshots.
//   dialog_show TLoginMethodListForm ["row name" to select] [seconds]
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "dedicateddialogs.h"
#include "listview.h"
#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"
#include "registerdedicateddialogs.h"
#include "simswitch.h"
#include "tempdir.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    // Without a class name it exits with 2 before any dialog is built.
    if (argc < 2) return 2;
    RegisterDedicatedDialogs();
    const DedicatedDialogs::Factory* factory = DedicatedDialogs::Find(argv[1]);
    // An unknown catalogue name also exits with 2.
    if (!factory) return 2;
    const QString row = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // Seconds default to 6; a non-number turns into 0 and the timer fires at once.
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 6;
    TempDir dir;
    // A temporary directory becomes the working directory for the whole run.
    std::filesystem::current_path(dir.Path());
    SimSwitch sim;
    CreateGlobalSession("");
    // The dialog talks to the simulated switch over the loopback address on its port, with SNMP
    // version 1 and the switch's read and write communities.
    DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(sim.Port())};
    DefaultSettings().Security.Version = 1;
    DefaultSettings().Security.ReadCommunity = SimSwitch::ReadCommunity;
    DefaultSettings().Security.WriteCommunity = SimSwitch::WriteCommunity;
    // The dialog is built only after the session and settings are in place.
    std::unique_ptr<QDialog> dialog((*factory)(nullptr));
    dialog->setWindowTitle(QString::fromLocal8Bit(argv[1]) + ": 10.90.90.90");
    QTimer::singleShot(seconds * 1000, &app, [] { QApplication::exit(0); });
    // The selection waits half a second for the dialog's first read. Every row whose first cell
    // equals the argument is selected, and nothing happens without a list view or a row argument.
    QTimer::singleShot(500, dialog.get(), [&] {
        auto* list = dialog->findChild<ListView*>();
        for (int i = 0; list && !row.isEmpty() && i < list->RowCount(); ++i)
            if (list->Cell(list->Row(i), 0) == row) list->SelectRow(i);
    });
    dialog->show();
    const int result = QApplication::exec();
    // The dialog is destroyed before the global session it uses.
    dialog.reset();
    OvSNMPSession::DestroyGlobal();
    return result;
}

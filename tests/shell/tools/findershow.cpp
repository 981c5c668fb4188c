// Not a test: opens the module on the simulated switch and its page finder
// with a query typed in, and keeps both open for a while, for screenshots.
//   finder_show "vlan" [seconds]
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "registerdedicateddialogs.h"
#include "simswitch.h"
#include "tempdir.h"
#include "tmainform.h"
#include "tpagefinderform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    // A fixed style and an 8-point font keep the shots alike whatever the desktop's theme.
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    const QString query = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Six seconds unless given; atoi returns 0 for text that is not a number, and then the window
    // closes almost at once.
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 6;
    TempDir dir;
    // Runs inside the temporary directory, so files written to relative paths land there and go
    // with it.
    std::filesystem::current_path(dir.Path());
    SimSwitch sim;
    // Writes the same registry and per-address configuration as the PageFinder test fixture, so
    // the window reaches this simulated switch.
    std::filesystem::create_directories(dir.File("mbf"));
    setenv("ORVANE_REGISTRY", dir.File("registry.ini").c_str(), 1);
    dir.Write("registry.ini", "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir.File("mbf/") + "\n");
    dir.Write("mbf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(sim.Port()) +
                                       "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0"
                                       "\nPrivProtocol=0\n");
    RegisterDedicatedDialogs();
    TMainForm window(std::vector<std::string>{"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    window.show();
    window.activateWindow();
    // One second after the loop starts, the box is opened by triggering its action, which needs no
    // keyboard focus. The query is then set in its edit, and the list filters to it.
    QTimer::singleShot(1000, &window, [&] {
        window.PageFinder->FindPageAction->trigger();
        window.PageFinder->SearchEdit->setText(query);
    });
    // Both timers count from the start of the event loop, so the box stays up for the given
    // seconds minus one.
    QTimer::singleShot(seconds * 1000, &app, [] { QApplication::exit(0); });
    return QApplication::exec();
}

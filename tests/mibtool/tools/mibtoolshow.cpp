// Not a test: shows a tool page as the station's MIB tool opens it, for
// screenshots. Reads again at the interval given (0: only once) and ends
// after the seconds given.
//
//   mibtool_show SECONDS INTERVAL_MS PROGRAM TOOL-ARGUMENTS...
//   mibtool_show 8 2000 MIB /I127.0.0.1 /Rpublic /Wprivate /TMIB_IFCounters

#include <QApplication>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "mibtoolprogram.h"
#include "tmibtoolform.h"
#include "trefreshintervalbox.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    if (argc < 5) {
        std::fprintf(stderr, "usage: mibtool_show SECONDS INTERVAL_MS PROGRAM TOOL-ARGUMENTS...\n");
        return 2;
    }
    const int seconds = std::stoi(argv[1]);
    const int interval = std::stoi(argv[2]);
    MibToolProgram program(stderr);
    if (const int status = program.Open(argv[3], std::vector<std::string>(argv + 4, argv + argc)); status != 0)
        return status;
    TMibToolForm* window = program.Window();
    window->show();
    if (interval > 0)
        for (TMibToolForm::Section& section : window->Sections)
            if (section.Interval) section.Interval->Select(interval);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return QApplication::exec();
}

/*
 * Sets up the Qt application with the Fusion style and an 8-point font, then hands the arguments
 * after the program's own name to MibToolProgram and returns its result.
 */
#include <QApplication>
#include <QFont>

#include <cstdio>
#include <string>
#include <vector>

#include "mibtoolprogram.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return MibToolProgram(stderr).Run(argv[0], arguments);
}

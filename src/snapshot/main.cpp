/*
 * Runs the snapshot program on the arguments after the program name, using standard output and
 * error.
 */
#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "snapshotprogram.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return SnapshotProgram(stdout, stderr).Run(arguments);
}

#pragma once

#include <string>
#include <vector>

// The command line of tq2400g-snapshot: the module's own start-up
// parameters ("/I10.90.90.90", "/Rpublic", "/v3", ...), which go to the
// module's start-up unchanged, and the program's options, which begin
// with "--".
class SnapshotOptions {
public:
    enum class Mode { Snapshot, Compare, Help };

    Mode RunMode = Mode::Snapshot;
    std::vector<std::string> ModuleParameters;
    std::string Menu;        // a menu path such as "VLAN/QinQ"; empty: every page
    std::string OutputFile;  // empty: standard output
    std::string First;       // the two snapshots to compare
    std::string Second;

    // Raises OvException (OvBadCommandLine) for a command line that the
    // program cannot take.
    static SnapshotOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

#pragma once

#include <cstdio>
#include <string>
#include <vector>

class SnapshotOptions;

// tq2400g-snapshot: the module's start-up, then every page read into one
// JSON document; or the comparison of two documents. Runs without widgets;
// the caller provides a QCoreApplication for the SNMP event pump.
class SnapshotProgram {
public:
    static constexpr int AllRead = 0;     // also: the snapshots agree
    static constexpr int SomeFailed = 1;  // also: the snapshots differ
    static constexpr int BadArguments = 2;

    SnapshotProgram(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

    // Returns the exit status.
    int Run(const std::vector<std::string>& arguments);

private:
    int Refuse(const std::string& why);
    int TakeSnapshot(const SnapshotOptions& options);
    int Compare(const SnapshotOptions& options);

    std::FILE* out_;
    std::FILE* err_;
};

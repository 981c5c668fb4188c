#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class TMibToolForm;

// One of the station's MIB tools: the module's start-up over the
// command line the module hands over, then the window of the page it
// names. The caller provides the QApplication.
class MibToolProgram {
public:
    static constexpr int Closed = 0;
    static constexpr int StartFailed = 1;
    static constexpr int BadCommandLine = 2;

    explicit MibToolProgram(std::FILE* err);
    ~MibToolProgram();

    // Opens the page's window (not shown yet); the exit status when there
    // is none: a command line the tool cannot take is told on err_ and in
    // a message box, and gives BadCommandLine.
    int Open(const std::string& programPath, const std::vector<std::string>& arguments);
    TMibToolForm* Window() const { return window_.get(); }

    // Open, then the window until it closes; the exit status.
    int Run(const std::string& programPath, const std::vector<std::string>& arguments);

private:
    int Refuse(const std::string& program, const std::string& why, int status);

    std::FILE* err_;
    std::unique_ptr<TMibToolForm> window_;
};

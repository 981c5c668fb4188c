#pragma once

#include <string>
#include <vector>

// The command line the module hands over to one of the station's MIB
// tools: the module's own switches (/I, /R and /W, or the SNMPv3 ones) and
// the page, "/T" + tool + "_" + page. The program's name tells the family
// of pages it serves; under any other name it serves every family.
struct MibToolCommandLine {
    // The family the program serves, "" for every family.
    std::string Tool;
    // The page asked for: "/TMIB_IFTable" gives "MIB" and "IFTable".
    std::string PageTool;
    std::string PageName;
    // Everything but the page, for the module's start-up.
    std::vector<std::string> ModuleParameters;

    // Raises OvException (OvBadCommandLine) for a line without exactly one
    // page, with a page name that is no "/T" + tool + "_" + page, or with a
    // page of another program's family.
    static MibToolCommandLine Parse(const std::string& programPath, const std::vector<std::string>& arguments);

    // One line on what the tool takes, for its messages.
    static std::string Usage(const std::string& program);
};

/*
 * Turns the argument list into a SnapshotOptions. Arguments beginning with "--" are taken by name.
 * Every other argument is a module parameter, or a file to compare once --compare has been seen. A
 * refusal is thrown as OvException with OvBadCommandLine. --help returns at once, so arguments
 * after it are never checked.
 */
#include "snapshotoptions.h"

#include "ovexception.h"

namespace {

const char* const kUsage =
    "Usage: tq2400g-snapshot PARAMETER... [--menu PATH] [--output FILE]\n"
    "       tq2400g-snapshot --compare FIRST.json SECOND.json\n"
    "\n"
    "Reads every page of the module that shows values of the switch and writes\n"
    "them as one JSON document; or compares two such documents.\n"
    "\n"
    "  PARAMETER      the module's start-up parameters, as the station gives them:\n"
    "                 /I address, /R and /W communities, /v version, and with\n"
    "                 SNMPv3 /t /c /d /m /l /n /A /P /a /p; the station's file\n"
    "                 for the address applies as it does for the module\n"
    "  --menu PATH    only the pages under PATH, captions joined by \"/\"\n"
    "                 (\"VLAN\", \"VLAN/VLAN Multiply Management\")\n"
    "  --output FILE  write the document to FILE instead of standard output\n"
    "  --compare      print the values that differ between two snapshots\n"
    "  --help         this text\n"
    "\n"
    "Exit status: 0 every page read (or no difference), 1 some page failed\n"
    "(or the snapshots differ), 2 a command line that cannot be taken.\n";

// Marked [[noreturn]] so callers such as ValueOf need no return value after it.
[[noreturn]] void Refuse(const std::string& why) { throw OvException(why, OvBadCommandLine); }

// Returns the argument after the option and moves at onto it, so the loop in Parse skips the
// value. For {"--menu"} alone, at is 0 and 0 + 1 >= 1, so the option is refused instead of reading
// past the end.
const std::string& ValueOf(const std::vector<std::string>& arguments, std::size_t& at) {
    if (at + 1 >= arguments.size()) Refuse(arguments[at] + " needs a value");
    return arguments[++at];
}

// Both options start empty, so a non-empty option means it was set before: "--menu VLAN --menu
// QinQ" is refused on the second, and an empty value is refused as missing.
void SetOnce(std::string& option, const std::string& name, const std::string& value) {
    if (!option.empty()) Refuse(name + " given twice");
    if (value.empty()) Refuse(name + " needs a value");
    option = value;
}

}  // namespace

const char* SnapshotOptions::Usage() { return kUsage; }

SnapshotOptions SnapshotOptions::Parse(const std::vector<std::string>& arguments) {
    SnapshotOptions options;
    bool compare = false;
    std::vector<std::string> files;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "--help") {
            options.RunMode = Mode::Help;
            return options;
        }
        if (argument == "--menu") {
            SetOnce(options.Menu, argument, ValueOf(arguments, at));
        } else if (argument == "--output") {
            SetOnce(options.OutputFile, argument, ValueOf(arguments, at));
        } else if (argument == "--compare") {
            compare = true;
        } else if (argument.rfind("--", 0) == 0) {
            Refuse("unknown option " + argument);
        } else if (compare) {
            files.push_back(argument);
        } else {
            options.ModuleParameters.push_back(argument);
        }
    }
    if (compare) {
        if (!options.ModuleParameters.empty() || !options.Menu.empty() || !options.OutputFile.empty())
            Refuse("--compare takes two files and nothing else");
        if (files.size() != 2) Refuse("--compare needs two files");
        options.RunMode = Mode::Compare;
        options.First = files[0];
        options.Second = files[1];
        return options;
    }
    // A snapshot needs the module's parameters, so --menu or --output alone is refused.
    if (options.ModuleParameters.empty()) Refuse("no parameter input");
    return options;
}

/*
 * Splits a MIB tool's arguments into the one "/T" page argument and the module's other parameters.
 * It checks the page against the family that the program's base name selects, and throws
 * OvBadCommandLine for each refusal.
 */
#include "mibtoolcommandline.h"

#include "mibtoolpages.h"
#include "ovexception.h"

namespace {

const std::string kPagePrefix = "/T";

// Only '/' is taken as a separator; a path without one is returned whole.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void Refuse(const std::string& text) { throw OvException(text, OvBadCommandLine); }

}  // namespace

MibToolCommandLine MibToolCommandLine::Parse(const std::string& programPath,
                                             const std::vector<std::string>& arguments) {
    MibToolCommandLine line;
    const std::string program = BaseName(programPath);
    // A program name that no page family uses leaves Tool empty, and Parse then accepts a page of
    // any family.
    if (MibToolPages::IsTool(program)) line.Tool = program;
    std::vector<std::string> pages;
    for (const std::string& argument : arguments) {
        // The test is case-sensitive, so the module's lowercase "/t<port>" stays a module
        // parameter.
        if (argument.rfind(kPagePrefix, 0) == 0)
            pages.push_back(argument);
        else
            line.ModuleParameters.push_back(argument);
    }
    if (pages.empty()) Refuse("no page given");
    if (pages.size() > 1) Refuse("more than one page given: " + pages[0] + " and " + pages[1]);
    const std::string& page = pages[0];
    // The search starts after "/T" and splits at the first underscore. "/TMIB_IFTable" gives "MIB"
    // and "IFTable", and "/TA_B_C" gives "A" and "B_C". "/TMIB", "/T_x" and "/TMIB_" are refused.
    const size_t underscore = page.find('_', kPagePrefix.size());
    if (underscore == std::string::npos || underscore == kPagePrefix.size() || underscore + 1 == page.size())
        Refuse("\"" + page + "\" names no page: a page is /T followed by the tool, \"_\" and the page");
    line.PageTool = page.substr(kPagePrefix.size(), underscore - kPagePrefix.size());
    line.PageName = page.substr(underscore + 1);
    if (!line.Tool.empty() && line.PageTool != line.Tool)
        Refuse("\"" + page + "\" is a page of " + line.PageTool + ", not of " + line.Tool);
    return line;
}

std::string MibToolCommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " /I<address> (/R<read community> /W<write community> | /t<port> /v3 /d<engine ID> /m<model>"
           " /n<user> /l<level> /a<auth> /p<priv> /A<auth pass phrase> /P<priv pass phrase> /c<context>)"
           " /T<tool>_<page>";
}

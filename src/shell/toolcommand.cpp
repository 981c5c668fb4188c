/*
 * Turns a page name and the module's connection texts into a tool's program and argument list,
 * then chooses the file to start and explains a failed start. Locate and StartFailure both look
 * first at the file beside the module, so they speak of the same file.
 */
#include "toolcommand.h"

#include <unistd.h>

#include <cstdlib>

namespace {

bool IsExecutableFile(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// Tries each PATH entry in order; an empty entry, or an unset PATH, stands for the current
// directory.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (true) {
        const size_t colon = rest.find(':');
        const std::string directory = rest.substr(0, colon);
        if (IsExecutableFile((directory.empty() ? "." : directory) + "/" + program)) return true;
        if (colon == std::string::npos) return false;
        rest.erase(0, colon + 1);
    }
}

// The tool is the text after the two-character switch up to the first underscore: "/TMIB_IFTable"
// gives end 4 and substr(2, 2), "MIB"; with no underscore the whole rest is taken.
std::string ToolOf(const std::string& pageName) {
    const size_t end = pageName.find('_');
    if (pageName.size() <= 2) return {};
    return pageName.substr(2, end == std::string::npos ? std::string::npos : end - 2);
}

}  // namespace

ToolCommand ToolCommand::Build(const LaunchTexts& t, const std::string& pageName) {
    ToolCommand command;
    command.program_ = ToolOf(pageName);
    auto& a = command.arguments_;
    a.push_back("/I" + t.AddressText);
    // Only the version text "3" sends the user-based security switches; any other version sends
    // the two community strings instead.
    if (t.VersionText == "3") {
        a.insert(a.end(), {"/t" + t.PortText, "/v" + t.VersionText, "/d" + t.ContextEngineIDText,
                           "/m" + t.SecurityModelText, "/n" + t.SecurityNameText, "/l" + t.SecurityLevelText,
                           "/a" + t.AuthProtocolText, "/p" + t.PrivProtocolText, "/A" + t.AuthPasswordText,
                           "/P" + t.PrivPasswordText, "/c" + t.ContextNameText});
    } else {
        a.insert(a.end(), {"/R" + t.ReadCommunityText, "/W" + t.WriteCommunityText});
    }
    a.push_back(pageName);
    return command;
}

std::string ToolCommand::Text() const {
    std::string text = program_;
    for (const std::string& argument : arguments_) text += " " + argument;
    return text + " ";
}

std::string ToolCommand::Locate(const std::string& moduleDirectory) const {
    const std::string beside = moduleDirectory + "/" + program_;
    return !program_.empty() && IsExecutableFile(beside) ? beside : program_;
}

std::string ToolCommand::StartFailure(const std::string& moduleDirectory) const {
    const std::string start = "The tool \"" + program_ + "\" could not be started: ";
    const std::string beside = moduleDirectory + "/" + program_;
    // The checks go from the most specific reason to the least.
    if (access(beside.c_str(), F_OK) == 0 && !IsExecutableFile(beside)) return start + beside + " is not executable.";
    if (program_.empty() || !OnPath(program_))
        return start + "there is no program of that name in " + moduleDirectory + " or on the PATH.";
    return start + "the system refused to start it.";
}

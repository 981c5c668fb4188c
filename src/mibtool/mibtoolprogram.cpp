/*
 * Turns a command line into a tool window. Open parses the arguments, finds the named page, runs
 * the module start-up, requires an agent address and builds the form, in that order. Each failure
 * goes through Refuse, which writes to err_, shows a message box and returns BadCommandLine or
 * StartFailed. Run calls Open, then shows the window and enters the Qt event loop.
 */
#include "mibtoolprogram.h"

#include <QApplication>

#include "messagebox.h"
#include "mibtoolcommandline.h"
#include "mibtoolpages.h"
#include "mibtoolreport.h"
#include "modulestartup.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpsession.h"
#include "tmibtoolform.h"

namespace {

// Returns the part after the last '/', e.g. "/opt/bin/mibtool" gives "mibtool". A path without '/'
// is returned whole.
std::string ProgramName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Builds a comma-separated list of every page of the given tool, or of all pages when tool is
// empty.
std::string PagesOf(const std::string& tool) {
    std::string list;
    for (const MibToolPage* page : MibToolPages::All())
        if (tool.empty() || page->Tool == tool)
            list += std::string(list.empty() ? "" : ", ") + "/T" + page->Tool + "_" + page->Name;
    return list;
}

}  // namespace

MibToolProgram::MibToolProgram(std::FILE* err) : err_(err) {}

MibToolProgram::~MibToolProgram() {
    // The window's bindings go before the session, which writes the engine-boots file as it goes.
    window_.reset();
    OvSNMPSession::DestroyGlobal();
}

// The usage text is appended only for BadCommandLine. err_ is flushed before the message box is
// shown.
int MibToolProgram::Refuse(const std::string& program, const std::string& why, int status) {
    const std::string usage = status == BadCommandLine ? "\n" + MibToolCommandLine::Usage(program) : "";
    std::fprintf(err_, "%s: %s%s\n", program.c_str(), why.c_str(), usage.c_str());
    std::fflush(err_);
    MessageBox::Show(nullptr, ToQt(program), ToQt(why + usage), MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
    return status;
}

int MibToolProgram::Open(const std::string& programPath, const std::vector<std::string>& arguments) {
    const std::string program = ProgramName(programPath);
    MibToolCommandLine line;
    try {
        line = MibToolCommandLine::Parse(programPath, arguments);
    } catch (const OvException& e) {
        return Refuse(program, e.Text(), BadCommandLine);
    }
    const MibToolPage* page = MibToolPages::Find(line.PageTool, line.PageName);
    if (!page)
        return Refuse(
            program,
            "unknown page \"/T" + line.PageTool + "_" + line.PageName + "\"; the pages are " + PagesOf(line.Tool),
            BadCommandLine);
    ModuleStartup startup;
    try {
        startup.Run(line.ModuleParameters);
    } catch (const OvException& e) {
        // A conversion error in the module parameters counts as a bad command line. Any other
        // start-up error gives StartFailed.
        return Refuse(program, e.Text(), e.Code() == OvConversionError ? BadCommandLine : StartFailed);
    }
    if (startup.Texts().AddressText.empty()) return Refuse(program, "no agent address (/I)", BadCommandLine);
    try {
        window_ = std::make_unique<TMibToolForm>(*page, ToQt(startup.Texts().AddressText));
    } catch (const OvException& e) {
        return Refuse(program, e.Text(), StartFailed);
    }
    // Closed (0) here means the window exists. Run checks for exactly this value before using
    // window_.
    return Closed;
}

int MibToolProgram::Run(const std::string& programPath, const std::vector<std::string>& arguments) {
    // The report is built before Open so that its message-box responder, when active, already
    // answers any box Refuse shows.
    MibToolReport report;
    if (const int status = Open(programPath, arguments); status != Closed) return status;
    window_->show();
    if (report.Active()) report.WatchWindow(window_.get());
    return QApplication::exec();
}

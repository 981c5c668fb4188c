/*
 * Runs the program by parsing the command line and then printing help, comparing two snapshot
 * files, or starting the module and reading the selected pages into one JSON document. A command
 * line that cannot be taken prints the usage text to err_ and gives BadArguments. Page or write
 * failures give SomeFailed. Progress and errors go to err_, while the document or difference lines
 * go to out_, so the output can be redirected on its own.
 */
#include "snapshotprogram.h"

#include <QDateTime>

#include "modulestartup.h"
#include "ovexception.h"
#include "ovsnmpsession.h"
#include "pagecatalog.h"
#include "snapshotcomparer.h"
#include "snapshotdocument.h"
#include "snapshotoptions.h"
#include "snapshotpageselection.h"
#include "snapshotreader.h"

namespace {

const char* const kProgram = "tq2400g-snapshot";

std::string Now() { return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(); }

// The session goes before the program ends, with the engine-boots file
// written, whichever way the snapshot ends.
class SessionScope {
public:
    SessionScope() = default;
    ~SessionScope() { OvSNMPSession::DestroyGlobal(); }
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;
};

}  // namespace

int SnapshotProgram::Run(const std::vector<std::string>& arguments) {
    SnapshotOptions options;
    try {
        options = SnapshotOptions::Parse(arguments);
    } catch (const OvException& e) {
        // Any parse refusal becomes usage text and status 2.
        return Refuse(e.Text());
    }
    if (options.RunMode == SnapshotOptions::Mode::Help) {
        std::fputs(SnapshotOptions::Usage(), out_);
        return AllRead;
    }
    if (options.RunMode == SnapshotOptions::Mode::Compare) return Compare(options);
    return TakeSnapshot(options);
}

int SnapshotProgram::Refuse(const std::string& why) {
    std::fprintf(err_, "%s: %s\n\n%s", kProgram, why.c_str(), SnapshotOptions::Usage());
    return BadArguments;
}

int SnapshotProgram::Compare(const SnapshotOptions& options) {
    SnapshotDocument first, second;
    try {
        first = SnapshotDocument::Load(options.First);
        second = SnapshotDocument::Load(options.Second);
    } catch (const OvException& e) {
        return Refuse(e.Text());
    }
    const std::vector<std::string> lines = SnapshotComparer::Compare(first, second);
    for (const std::string& line : lines) std::fprintf(out_, "%s\n", line.c_str());
    // Status 0 when the comparer returns no lines, 1 otherwise; an unloadable file counts as a bad
    // command line.
    return lines.empty() ? AllRead : SomeFailed;
}

int SnapshotProgram::TakeSnapshot(const SnapshotOptions& options) {
    // Declared first so it is destroyed last, after startup and document, on every return and
    // exception.
    SessionScope session;
    ModuleStartup startup;
    try {
        startup.Run(options.ModuleParameters);
    } catch (const OvException& e) {
        // What the command line asked for and cannot be: a number that is none, a protocol the library lacks.
        if (e.Code() == OvConversionError || e.Code() == OvUnsupportedProtocol) return Refuse(e.Text());
        // Any other start-up failure is reported without usage text and counts as a failed
        // snapshot, not a bad command line.
        std::fprintf(err_, "%s: %s\n", kProgram, e.what());
        return SomeFailed;
    }
    // Start-up can succeed without an address, so it is checked here before any page is selected.
    if (startup.Texts().AddressText.empty()) return Refuse("no agent address (/I)");
    const std::vector<SnapshotPage> pages =
        SnapshotPageSelection::Select(PageCatalog(), options.Menu, startup.SnmpV3Selected());
    // An empty selection, such as a --menu path that matches no page, is treated as a command-line
    // error.
    if (pages.empty()) return Refuse("no page with values under the menu path \"" + options.Menu + "\"");

    SnapshotDocument document;
    document.Agent = startup.Texts().AddressText;
    document.Menu = options.Menu;
    document.Taken = Now();
    int failed = 0;
    // A failed page keeps its error in its entry and the loop goes on, so one unreadable page does
    // not stop the rest.
    for (std::size_t done = 0; done < pages.size(); ++done) {
        const std::string path = SnapshotPageSelection::Joined(pages[done].Path);
        std::fprintf(err_, "[%zu/%zu] %s\n", done + 1, pages.size(), path.c_str());
        document.Pages.push_back(SnapshotReader::Read(pages[done]));
        if (const std::string& error = document.Pages.back().Error; !error.empty()) {
            ++failed;
            std::fprintf(err_, "[%zu/%zu] failed: %s\n", done + 1, pages.size(), error.c_str());
        }
    }
    // 40 pages with 3 failures prints "37 of 40 pages read, 3 failed".
    std::fprintf(err_, "%zu of %zu pages read, %d failed\n", pages.size() - failed, pages.size(), failed);

    try {
        if (options.OutputFile.empty()) {
            const QByteArray json = document.ToJson();
            // A short write becomes an OvException so that it takes the same reporting path as a
            // failing Save.
            if (std::fwrite(json.constData(), 1, json.size(), out_) != static_cast<std::size_t>(json.size()))
                throw OvException("standard output: cannot write", OvSnapshotFileError);
            std::fflush(out_);
        } else {
            document.Save(options.OutputFile);
        }
    } catch (const OvException& e) {
        std::fprintf(err_, "%s: %s\n", kProgram, e.what());
        return SomeFailed;
    }
    // The document is written even when pages failed; the status still reports them.
    return failed ? SomeFailed : AllRead;
}

/*
 * Writes a line-by-line report of a tool window to the file named by the environment variable
 * Variable, when that variable makes the report active. While active, it answers every message box
 * itself and logs each one. WatchWindow polls every 50 ms, switching to each unread tab until the
 * window is settled and all sections are read, or until ReadLimitMs has passed. It then writes one
 * line per section and closes the window.
 */
#include "mibtoolreport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include <memory>

#include "listview.h"
#include "messagebox.h"
#include "tlistviewpanel.h"
#include "tmibtoolbinding.h"
#include "tmibtoolform.h"
#include "tmsgpanel.h"
#include "tsnmplistviewpanel.h"

namespace {

constexpr int kPollMs = 50;

// Skips empty parts, so "a\nb\n" gives "b" rather than an empty line. An empty memo gives an empty
// string.
QString LastLine(const QPlainTextEdit* memo) {
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

}  // namespace

MibToolReport::MibToolReport() : path_(qEnvironmentVariable(Variable)) {
    if (!Active()) return;
    // Logs each box as "box caption: text". It answers No to a YesNo box and Ok to any other.
    MessageBox::SetResponder([this](const MessageBox::Request& box) {
        Write(QStringLiteral("box ") + box.caption + QStringLiteral(": ") + box.text);
        return box.buttons == MessageBox::Buttons::YesNo ? MessageBox::Answer::No : MessageBox::Answer::Ok;
    });
}

MibToolReport::~MibToolReport() {
    // Clears the responder so boxes shown after the report is gone do not reach it.
    if (Active()) MessageBox::SetResponder({});
}

// Opens the file in append mode for each line. If the open fails, the line is dropped.
void MibToolReport::Write(const QString& line) const {
    QFile file(path_);
    if (file.open(QIODevice::Append | QIODevice::Text)) file.write((line + QLatin1Char('\n')).toUtf8());
}

void MibToolReport::WriteWindow(const TMibToolForm& window) const {
    Write(QStringLiteral("window ") + window.windowTitle());
    for (const TMibToolForm::Section& section : window.Sections) {
        const auto* table = qobject_cast<const TSNMPListViewPanel*>(section.Panel);
        const QString count = table ? QStringLiteral("rows %1").arg(table->ListPanel->List->RowCount())
                                    : QStringLiteral("values %1").arg(section.Binding->Request.List.Count());
        Write(QStringLiteral("section ") + section.Tab->windowTitle() + QStringLiteral(" | ") + count +
              QStringLiteral(" | ") + LastLine(section.Panel->Messages()->Memo));
    }
}

void MibToolReport::WatchWindow(TMibToolForm* window) {
    // The timer is a child of window, so it goes away with it. The elapsed timer is held by
    // shared_ptr so the lambda's copies keep it alive.
    auto* poll = new QTimer(window);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, window, [this, window, poll, started] {
        const bool timedOut = started->elapsed() >= ReadLimitMs;
        // Waits until the window is settled, unless the time limit has run out. Once timed out,
        // the tab walk below is skipped as well.
        if (!window->Settled() && !timedOut) return;
        // Every tab in turn, so that the report covers the whole page.
        for (int i = 0; i < window->Sections.size() && !timedOut; ++i)
            if (!window->Sections[i].Read) return window->Tabs->setCurrentIndex(i);
        // Reached only when every section is read or time is up. The timer is stopped first, then
        // the report is written and the window closed.
        poll->stop();
        WriteWindow(*window);
        window->close();
    });
    poll->start(kPollMs);
}

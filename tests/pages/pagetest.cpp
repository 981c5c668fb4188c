/*
 * Helpers shared by the page tests: finding a catalogue entry by its menu path, opening a page and
 * waiting for its first read, and running code once a modal loop is up. The waits poll the event
 * loop in 20 ms slices, bounded at 5 seconds.
 */
#include "pagetest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "configpagebuilder.h"
#include "ovsnmprequest2controls.h"
#include "ovsnmprequest2edits.h"
#include "pagecatalog.h"
#include "tconfigform.h"

const PageEntry& PageTest::Entry(const QStringList& path) {
    std::vector<std::string> texts;
    for (const QString& caption : path) texts.push_back(caption.toStdString());
    // The views point into texts, which must live until FindPage returns.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    if (const PageEntry* entry = FindPage(views)) return *entry;
    throw std::runtime_error("no catalogue entry " + path.join('/').toStdString());
}

std::unique_ptr<TConfigForm> PageTest::Open(const QStringList& path) {
    std::unique_ptr<TConfigForm> form = ConfigPageBuilder::Build(Entry(path), QStringLiteral("127.0.0.1"));
    form->show();
    // The first read starts from the event loop once the dialog shows.
    QElapsedTimer waited;
    waited.start();
    while (!form->CurrentBinding && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    WaitIdle(*form->Bindings.first());
    return form;
}

void PageTest::WaitIdle(const OvSNMPRequest2Controls& binding) {
    QElapsedTimer waited;
    waited.start();
    // The do-while runs the loop at least once, even when the binding is already idle.
    do QApplication::processEvents(QEventLoop::AllEvents, 20);
    while (binding.Busy && waited.elapsed() < 5000);
}

void PageTest::WhenModal(std::function<void()> action) {
    // Checked from the event loop, so that the loop's own timers keep running.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The timer has no parent; it stops and schedules its own deletion before running the action,
    // so a nested modal loop inside the action cannot fire it again.
    QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
        if (!QApplication::activeModalWidget()) return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

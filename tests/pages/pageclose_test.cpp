/*
 * Drives the Bandwidth Control Table page against a slowed simulated switch and closes it at the
 * moment its first row is shown, in four ways. WatchedEdits is the page's binding: it counts live
 * instances in the fixture's bindingsAlive_ and runs a one-shot hook from ShowValues, which is
 * inside the read's completion. CloseArrival filters events on the form and its Close button to
 * learn whether a posted close was delivered inside that completion. Each way must leave the page
 * closed and hidden, its bindings gone and no read sent afterwards.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "ovboundedwait.h"
#include "ovsnmprequest2edits.h"
#include "pagecatalog.h"
#include "pagetest.h"
#include "tconfigform.h"
#include "tctrlbtnpanel.h"
#include "tsnmplistviewpanel.h"
#include "watchdog.h"

namespace {

using namespace std::chrono_literals;

// The page's own binding, with a look at the moment its first row is shown:
// that is inside the read's completion.
class WatchedEdits : public OvSNMPRequest2Edits {
public:
    // Counts itself into the caller's counter; the test expects that counter back at 0 once the
    // page has closed.
    WatchedEdits(QWidget* owner, int& alive) : OvSNMPRequest2Edits(owner), alive_(alive) { ++alive_; }
    ~WatchedEdits() override { --alive_; }
    void ShowValues() override {
        // std::exchange empties OnFirstRow before calling it, so the hook runs at most once even
        // though ShowValues runs again for later rows.
        if (auto first = std::exchange(OnFirstRow, {})) first();
        OvSNMPRequest2Edits::ShowValues();
    }
    std::function<void()> OnFirstRow;

private:
    int& alive_;
};

// Records whether the close events reached the form inside a completion.
class CloseArrival : public QObject {
public:
    bool arrived = false;
    bool insideCompletion = false;

protected:
    // Only the first matching event is recorded; returning false lets every event go on to its
    // target.
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (!arrived && (type == QEvent::KeyPress || type == QEvent::Close || type == QEvent::MouseButtonRelease)) {
            arrived = true;
            insideCompletion = OvBoundedWait::InCompletion();
        }
        return false;
    }
};

class PageClose : public PageTest {
protected:
    // The table page as the main window builds it, with the watched binding.
    std::unique_ptr<TConfigForm> OpenSlowTable() {
        // The same catalogue entry the Bandwidth Control table test opens, so the page has the
        // real table definition.
        const PageEntry& entry = Entry({"Layer 2 Management", "QoS Management", "Bandwidth Control Table"});
        auto form = std::make_unique<TConfigForm>(nullptr);
        // The form is passed as owner; whether this binding is destroyed is seen only through
        // bindingsAlive_.
        binding_ = new WatchedEdits(form.get(), bindingsAlive_);
        binding_->Request.List.Assign(OvSNMPVarList(
            entry.Definition->Vars, static_cast<uint8_t>(entry.Definition->ItemType), entry.Definition->KeyCount));
        // No add or delete status (-1 and nullptr), so the page offers no Add or Delete.
        form->SetupListView(binding_, -1, nullptr, -1, nullptr);
        return form;
    }
    size_t Reads() const {
        size_t reads = 0;
        // Every journal entry that is not a SET counts as one read; the bool adds as 0 or 1.
        for (const SimJournalEntry& entry : switch_.Journal()) reads += entry.operation != "SET";
        return reads;
    }

    WatchedEdits* binding_ = nullptr;
    int bindingsAlive_ = 0;
};

// Posts both halves of a click rather than sending them, so the button sees them only once an
// event loop runs; the release carries NoButton because no button is held after it.
void PostClick(QPushButton* button) {
    const QPointF inside(button->width() / 2.0, button->height() / 2.0);
    const QPointF global = button->mapToGlobal(inside);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, inside, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// Rows arrive slowly; the user closes the page while they do. Whatever way
// the close comes, it ends: the page goes, its binding is destroyed and no
// further row is asked for.
TEST_F(PageClose, ClosingATablePageWhileItsRowsArriveEnds) {
    struct Way {
        const char* name;
        bool posted;  // an event of the user's, or a call from inside the completion
        std::function<void(TConfigForm&)> close;
    };
    const Way ways[] = {
        {"Esc", true,
         [](TConfigForm& form) {
             QCoreApplication::postEvent(&form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
         }},
        {"close box", true, [](TConfigForm& form) { QCoreApplication::postEvent(&form, new QCloseEvent); }},
        {"Close button", true,
         [](TConfigForm& form) { PostClick(form.findChild<TSNMPListViewPanel*>()->ButtonPanel->CloseButton); }},
        {"reject inside the completion", false, [](TConfigForm& form) { form.reject(); }},
    };
    // Slows the switch's replies so the page is still reading rows when the hook closes it.
    switch_.SetDelay(100);
    for (const Way& way : ways) {
        // If an iteration hangs, the watchdog's action stops the switch, and its message names the
        // way.
        Watchdog watchdog(30s, std::string("closing a table page by ") + way.name, [this] { switch_.Stop(); });
        std::unique_ptr<TConfigForm> form = OpenSlowTable();
        CloseArrival arrival;
        form->installEventFilter(&arrival);
        // The Close button gets the filter too, since the posted click is delivered to it and not
        // to the form.
        form->findChild<TSNMPListViewPanel*>()->ButtonPanel->CloseButton->installEventFilter(&arrival);
        TConfigForm* page = form.get();
        // way is taken by reference; the array outlives every iteration. The hook fires from
        // ShowValues, inside the read's completion.
        binding_->OnFirstRow = [&way, page] { way.close(*page); };
        form->show();
        ASSERT_TRUE(OvBoundedWait::Until([&] { return form->IsClosed(); }, 15000)) << way.name;
        EXPECT_FALSE(form->isVisible()) << way.name;
        EXPECT_TRUE(form->Bindings.isEmpty()) << way.name;
        EXPECT_TRUE(form->OwnedBindings().empty()) << way.name;
        EXPECT_EQ(bindingsAlive_, 0) << way.name << ": the binding was destroyed";
        // The direct reject is no event, so only the three posted ways are checked for arrival.
        if (way.posted) {
            EXPECT_TRUE(arrival.arrived) << way.name;
            EXPECT_FALSE(arrival.insideCompletion) << way.name << ": no event loop runs inside a completion";
        }
        const size_t reads = Reads();
        // The condition is never true: this just lets the event loop run for the whole 300 bound,
        // so that any late read would show in the journal.
        OvBoundedWait::Until([] { return false; }, 300);
        EXPECT_EQ(Reads(), reads) << way.name << ": nothing is asked for after the close";
        form->removeEventFilter(&arrival);
    }
    // Run once after the loop, so all four ways ran with the same delay.
    switch_.ClearFaults();
}

}  // namespace

/*
 * Drives the main window against a simulated switch with real key presses, mouse clicks and modal
 * pages. It checks that the page finder lists only menu entries a user could reach, and that it
 * opens the chosen one through that entry's menu action. The fixture writes a registry file and a
 * per-address configuration into its temporary directory and points an environment variable at
 * them before OpenWindow builds the window. Each test calls OpenWindow first, and must call
 * ActivateWindow again before any later Ctrl+K, because window shortcuts fire only in the active
 * window. CloseNextPage must be armed before the key or click that opens a page: the page runs
 * modally, and the test resumes only once it has closed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ovmessagetables.h"
#include "ovsnmprequest2edits.h"
#include "registerdedicateddialogs.h"
#include "simswitchtest.h"
#include "tconfigform.h"
#include "tmainform.h"
#include "tpagefinderform.h"
#include "watchdog.h"

namespace {

// Separator between levels in a listed path, so "A > B > C" splits into {"A", "B", "C"}, the form
// MenuAction takes.
const QString kLevel = QStringLiteral(" > ");

// The module on the simulated switch with SNMPv2c, as the station starts it,
// shown and active so that its shortcuts work; the page finder is reached
// from the keyboard only.
class PageFinder : public SimSwitchTest {
protected:
    void SetUp() override {
        SimSwitchTest::SetUp();
        RegisterDedicatedDialogs();
        // The registry entry below points at this directory; it must exist before the
        // configuration file is written into it.
        std::filesystem::create_directories(dir_.File("mbf"));
        // The last argument 1 overwrites any value already set, so each test uses its own
        // temporary registry.
        setenv("ORVANE_REGISTRY", dir_.File("registry.ini").c_str(), 1);
        dir_.Write("registry.ini", "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir_.File("mbf/") + "\n");
        // The file is named after the address given with /I in OpenWindow, and AgentPort carries
        // the simulated switch's port, so the window talks to this fixture's switch.
        dir_.Write("mbf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(switch_.Port()) +
                                            "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0"
                                            "\nPrivProtocol=0\n");
    }
    void TearDown() override {
        // Destroys the window before the base TearDown, so the window no longer exists when the
        // switch and directory are torn down.
        window_.reset();
        OvMessageTables::RestoreBuiltIn();
        unsetenv("ORVANE_REGISTRY");
        SimSwitchTest::TearDown();
    }

    void OpenWindow() {
        // The switches give the address, read community and write community, as in the tool
        // command lines of the ToolCommand tests.
        window_ = std::make_unique<TMainForm>(std::vector<std::string>{"/I127.0.0.1", "/Rpublic", "/Wprivate"});
        window_->show();
        ActivateWindow();
    }
    // Window shortcuts work in the active window only.
    void ActivateWindow() const {
        window_->activateWindow();
        // An ASSERT in a helper leaves only the helper; the calling test goes on and reports the
        // failure at the end.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    TPageFinderForm* Finder() const { return window_->PageFinder; }
    void PressCtrlK() const { QTest::keyClick(window_.get(), Qt::Key_K, Qt::ControlModifier); }
    void Type(const QString& text) const { QTest::keyClicks(Finder()->SearchEdit, text); }
    void Press(Qt::Key key) const { QTest::keyClick(Finder()->SearchEdit, key); }
    QStringList Listed() const {
        QStringList paths;
        // Rows are read top to bottom, so index 0 is the best match and the row that Enter opens
        // by default.
        for (int row = 0; row < Finder()->MatchList->count(); ++row) paths << Finder()->MatchList->item(row)->text();
        return paths;
    }
    QAction* EntryAction(const QString& listedPath) const { return window_->MenuAction(listedPath.split(kLevel)); }
    // Every level of the path, from the menu bar down, is shown and enabled.
    bool Reachable(const QString& listedPath) const {
        const QStringList path = listedPath.split(kLevel);
        // For "A > B > C" this checks the actions for {"A"}, {"A", "B"} and {"A", "B", "C"}; a
        // missing, hidden or disabled level at any depth makes the path unreachable.
        for (qsizetype depth = 1; depth <= path.size(); ++depth) {
            const QAction* action = window_->MenuAction(path.first(depth));
            if (!action || !action->isVisible() || !action->isEnabled()) return false;
        }
        return true;
    }
    void SetRmonState(int state) const {
        // Writes the state object with the write community before the window opens.
        // HiddenAndDisabledEntriesNeverAppear passes 2 and then finds RMON > Statistics disabled.
        switch_.Tool("snmpset", "-v2c -c private", Vendor(".11.63.11.2.1.2.16.0") + " i " + std::to_string(state));
    }
    // Closes the next configuration page once it has read the switch and
    // keeps its caption; the page runs modally inside the key press.
    void CloseNextPage() {
        // Parented to the window, so a timer that never finds a page is destroyed with the window;
        // it polls every 10 ms while the modal page runs its own event loop.
        auto* timer = new QTimer(window_.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
            // Waits until a configuration page is modal, has a binding, and that binding is no
            // longer Busy. The caption is therefore taken only after the page has finished reading
            // the switch.
            if (!form || !form->CurrentBinding || form->CurrentBinding->Busy) return;
            timer->stop();
            // The timer stops first and is deleted later, because deleting it inside its own
            // timeout would destroy the sender while it is still emitting.
            timer->deleteLater();
            pageCaption_ = form->windowTitle();
            form->close();
        });
        timer->start();
    }

    std::unique_ptr<TMainForm> window_;
    QString pageCaption_;
    Watchdog watchdog_{std::chrono::seconds(60), "a page finder test"};
};

TEST_F(PageFinder, CtrlKOpensTheBoxWithTheFocusInItsEditAndEveryReachablePageListed) {
    OpenWindow();
    QMenu* help = window_->Menu({"Help"});
    ASSERT_NE(help, nullptr);
    // Find Page must be the last action of the Help menu and carry the Ctrl+K shortcut that
    // PressCtrlK sends.
    EXPECT_EQ(help->actions().last(), Finder()->FindPageAction);
    EXPECT_EQ(Finder()->FindPageAction->text(), "Find Page...");
    EXPECT_EQ(Finder()->FindPageAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));

    PressCtrlK();
    ASSERT_TRUE(Finder()->isVisible());
    // Focus is checked only once the box is the active window, since focusWidget belongs to the
    // active window.
    ASSERT_TRUE(WaitFor([this] { return QApplication::activeWindow() == Finder(); }));
    EXPECT_EQ(QApplication::focusWidget(), Finder()->SearchEdit)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    const QStringList listed = Listed();
    // With an empty query every reachable page is listed in menu order: the first entry of the
    // first menu comes first, and the finder's own action is left out even though it sits in Help.
    EXPECT_GT(listed.size(), 100);
    EXPECT_EQ(listed.first(), "Basic Configuration > Agent Management > Basic Information");
    EXPECT_TRUE(listed.contains("Help > About"));
    EXPECT_FALSE(listed.contains("Help > Find Page..."));
    for (const QString& path : listed) EXPECT_TRUE(Reachable(path)) << path.toStdString();
    // The first row is current, so Enter right after opening picks the top match.
    EXPECT_EQ(Finder()->MatchList->currentRow(), 0);
}

TEST_F(PageFinder, TypingAndEnterOpensThePageThroughItsMenuEntry) {
    OpenWindow();
    // The spy is attached before the box opens, to prove that the page is opened by triggering its
    // menu action.
    QSignalSpy triggered(window_->MenuAction({"VLAN", "VLAN Multiply Management"}), &QAction::triggered);
    PressCtrlK();
    Type("multiply");
    ASSERT_EQ(Listed(), QStringList{"VLAN > VLAN Multiply Management"});
    // Clears the journal so that only requests sent by the page are searched below.
    switch_.ClearJournal();
    CloseNextPage();
    // Return opens the page modally; CloseNextPage closes it, so this call returns only after the
    // page has gone.
    Press(Qt::Key_Return);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(pageCaption_, "VLAN Multiply Management :127.0.0.1");
    EXPECT_FALSE(Finder()->isVisible());
    bool read = false;
    for (const SimJournalEntry& e : switch_.Journal())
        for (const SimVarbind& vb : e.varbinds) read = read || vb.oid == Vendor(".11.63.11.2.23.2.1.0");
    EXPECT_TRUE(read) << "the page did not read the switch";

    // The box opens afresh the next time.
    ActivateWindow();
    PressCtrlK();
    EXPECT_TRUE(Finder()->SearchEdit->text().isEmpty());
    EXPECT_GT(Listed().size(), 100);
}

TEST_F(PageFinder, UpAndDownMoveInTheListAndEnterOpensTheSelectedMatch) {
    OpenWindow();
    PressCtrlK();
    Type("trust host");
    const QStringList expected = {
        "Basic Configuration > Agent Management > Trust Host > Trust Host Table",
        "Basic Configuration > Agent Management > Trust Host > Delete All State",
    };
    ASSERT_EQ(Listed(), expected);
    Press(Qt::Key_Down);
    // The list has two rows, so the second Down stays on the last row rather than wrapping,
    // leaving row 1 current.
    Press(Qt::Key_Down);
    EXPECT_EQ(Finder()->MatchList->currentRow(), 1);
    Press(Qt::Key_Up);
    // Up then Down returns to row 1; Key_Enter below (the keypad key) must act like Return.
    Press(Qt::Key_Down);
    QSignalSpy triggered(EntryAction(expected[1]), &QAction::triggered);
    CloseNextPage();
    Press(Qt::Key_Enter);
    EXPECT_EQ(triggered.count(), 1);
    // Captions come from each page as it stands, spacing included, and are compared exactly.
    EXPECT_EQ(pageCaption_, "Delete All Trust Host: 127.0.0.1");
}

TEST_F(PageFinder, ADoubleClickOpensTheMatch) {
    OpenWindow();
    PressCtrlK();
    Type("basic management");
    ASSERT_FALSE(Listed().isEmpty());
    ASSERT_EQ(Listed().first(), "Basic Configuration > Agent Management > Basic Management");
    QListWidget* list = Finder()->MatchList;
    // The centre of the first row, in viewport coordinates, is where the mouse events below are
    // sent.
    const QPoint row = list->visualItemRect(list->item(0)).center();
    CloseNextPage();
    // A double click: press and release, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(pageCaption_, "Basic Management : 127.0.0.1");
}

TEST_F(PageFinder, EscClosesTheBoxAndEnterWithoutAMatchOpensNothing) {
    OpenWindow();
    PressCtrlK();
    Type("no such page anywhere");
    EXPECT_TRUE(Listed().isEmpty());
    // Return with no match leaves the box open and opens no modal page.
    Press(Qt::Key_Return);
    EXPECT_TRUE(Finder()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Finder()->isVisible());
}

// With SNMPv2c the "SNMP V3" menu is disabled; with the RMON state disabled
// so are three RMON entries; hidden entries (a registered dialog's too) and
// the PoE menu never show.
struct Unreachable {
    const char* query;
    const char* path;  // must not be listed
};

TEST_F(PageFinder, HiddenAndDisabledEntriesNeverAppear) {
    // Set before OpenWindow, so the window reads this state when it starts.
    SetRmonState(2);
    OpenWindow();
    // Confirms that the state took effect before the finder is checked against it.
    ASSERT_FALSE(window_->MenuAction({"RMON", "Statistics"})->isEnabled());
    const Unreachable cases[] = {
        {"statistics", "RMON > Statistics"},
        {"alarm", "RMON > Alarm/Event"},
        {"statistics", "SNMP V3 > User-based Security Model > Statistics"},
        {"snmp engine", "SNMP V3 > SNMP Engine"},
        {"collisions", "Basic Configuration > EtherLike-MIB > Dot3 Collisions"},
        {"mld snooping router", "Layer 2 Management > MLD Snooping > MLD Snooping Router Ports"},
        {"poe", "Layer 2 Management > PoE > PoE System Control"},
        {"probe", "RMON > Probe Config > Probe Basic Information"},
        {"ospf", "Layer 3 Management > OSPF (RFC1850) > OSPF General"},
    };
    for (const Unreachable& c : cases) {
        // Escape at the end of each pass closes the box, so the window is activated again before
        // each Ctrl+K.
        ActivateWindow();
        // Each path must exist in the menus, so that its absence from the list comes from being
        // hidden or disabled and not from a mistyped path.
        ASSERT_NE(window_->MenuAction(QString::fromLatin1(c.path).split(kLevel)), nullptr) << c.path;
        PressCtrlK();
        Type(c.query);
        const QStringList listed = Listed();
        EXPECT_FALSE(listed.contains(c.path)) << c.path;
        // Whatever else the query lists must still be reachable.
        for (const QString& path : listed) EXPECT_TRUE(Reachable(path)) << c.query << ": " << path.toStdString();
        Press(Qt::Key_Escape);
    }
    // The box offers what the menus offer when it opens.
    window_->MenuAction({"RMON", "Statistics"})->setEnabled(true);
    ActivateWindow();
    PressCtrlK();
    Type("statistics");
    EXPECT_TRUE(Listed().contains("RMON > Statistics"));
    EXPECT_TRUE(Listed().contains("Security Management > 802.1X > Auth Statistics"));
    // Enabling one RMON entry leaves the SNMP V3 menu disabled, so its Statistics entry stays out
    // of the list.
    EXPECT_FALSE(Listed().contains("SNMP V3 > User-based Security Model > Statistics"));
}

}  // namespace

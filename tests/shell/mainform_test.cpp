/*
 * Runs the module's main window end to end against a simulated switch: start-up parameters and
 * station files, menus and their enabled state, the RMON state, configuration pages, tool
 * launches, dedicated dialogs, reboot, closing and help; it also covers the about box and the two
 * progress windows. The MainWindow fixture points the settings store at a temporary registry file
 * and swaps TMainForm::StartProgram for a recorder, so tools are only recorded. Pages and dialogs
 * run modally, so a test schedules its actions with When before the call that blocks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dedicateddialogs.h"
#include "messageboxrecorder.h"
#include "modulestartup.h"
#include "ovboundedwait.h"
#include "ovmessagetables.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsettings.h"
#include "pagecatalog.h"
#include "registerdedicateddialogs.h"
#include "simswitchtest.h"
#include "startupwatch.h"
#include "statictext.h"
#include "statusbar.h"
#include "taboutform.h"
#include "tconfigform.h"
#include "tctrlbtnpanel.h"
#include "teditspanel.h"
#include "tmainform.h"
#include "tpaneltq2400gform.h"
#include "tprogressform.h"
#include "tprogressform2.h"
#include "tsnmpeditorpanel.h"

namespace {

struct Launch {
    QString program;
    QStringList arguments;
};

// For as long as it lives, className opens the dialog that factory makes
// (a null factory: no dialog); then the registration before comes back.
class DialogRegistration {
public:
    // Whatever factory the class had before is saved first, so that it can be put back on
    // destruction.
    DialogRegistration(std::string className, DedicatedDialogs::Factory factory) : className_(std::move(className)) {
        if (const DedicatedDialogs::Factory* found = DedicatedDialogs::Find(className_)) saved_ = *found;
        Apply(std::move(factory));
    }
    // A null saved factory unregisters the class, so a class that had no registration before has
    // none afterwards.
    ~DialogRegistration() { Apply(saved_); }
    DialogRegistration(const DialogRegistration&) = delete;
    DialogRegistration& operator=(const DialogRegistration&) = delete;

private:
    void Apply(DedicatedDialogs::Factory factory) const {
        if (factory)
            DedicatedDialogs::Register(className_, std::move(factory));
        else
            DedicatedDialogs::Unregister(className_);
    }
    std::string className_;
    DedicatedDialogs::Factory saved_;
};

// A plain dialog owned by owner, used as a factory in place of a real one.
QDialog* StandIn(QWidget* owner) { return new QDialog(owner); }

// The module started the way the station starts it, on the simulated switch.
class MainWindow : public SimSwitchTest {
protected:
    void SetUp() override {
        SimSwitchTest::SetUp();
        // Registers the real dialogs again for every test, because some tests replace
        // registrations.
        RegisterDedicatedDialogs();
        std::filesystem::create_directories(dir_.File("mbf"));
        setenv("ORVANE_REGISTRY", dir_.File("registry.ini").c_str(), 1);
        dir_.Write("registry.ini", "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir_.File("mbf/") + "\n");
        savedStart_ = TMainForm::StartProgram;
        // The recorder always reports success, so the window behaves as if the tool had started.
        TMainForm::StartProgram = [this](const QString& program, const QStringList& arguments) {
            launches_.push_back({program, arguments});
            return true;
        };
    }
    void TearDown() override {
        // The window is destroyed before the hooks and the tables it used are restored.
        window_.reset();
        TMainForm::StartProgram = savedStart_;
        OvMessageTables::RestoreBuiltIn();
        unsetenv("ORVANE_REGISTRY");
        SimSwitchTest::TearDown();
    }

    // SNMPv1 or v2c: the station's file for the address carries port and version.
    void OpenCommunity(const std::string& version) {
        // AgentPort sends the module to the simulated switch's port, and every security setting is
        // zero.
        dir_.Write("mbf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(switch_.Port()) +
                                            "\nVersion=" + version +
                                            "\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
        Open({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    }
    // SNMPv3 as the station starts it: its file for the address holds the
    // version and the security settings (counted from 0).
    void OpenV3FromStationFile() {
        dir_.Write("mbf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(switch_.Port()) +
                                            "\nVersion=3\nSecurityModel=3\nSecurityLevel=2\nSecurityName=shades"
                                            "\nAuthProtocol=2\nPrivProtocol=1\nAuthPassword=shapassword"
                                            "\nPrivPassword=despassword\n");
        Open({"/I127.0.0.1", "/v3"});
    }
    void OpenV3() {
        Open({"/I127.0.0.1", "/v3", "/t" + std::to_string(switch_.Port()), "/m3", "/l3", "/nshades", "/Ashapassword",
              "/Pdespassword", "/a3", "/p2"});
    }
    // The new window is built before the old one is destroyed, so tests that need the old one gone
    // reset window_ first.
    void Open(const std::vector<std::string>& parameters) { window_ = std::make_unique<TMainForm>(parameters); }
    void Activate() {
        // sendEvent delivers activation synchronously, so the window's activation handling runs
        // without the window being shown.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window_.get(), &activate);
    }
    void SetRmonState(int state) {
        // Writes the RMON state on the switch over SNMPv2c; state 2 is what the RMON page later
        // shows as "disabled".
        switch_.Tool("snmpset", "-v2c -c private",
                     SimSwitch::VendorOid(".11.63.11.2.1.2.16.0") + " i " + std::to_string(state));
    }
    bool RmonEntriesEnabled() const {
        // Keeps going after a failure, so every missing or disabled entry is reported.
        bool all = true;
        for (const char* caption : {"Statistics", "History", "Alarm/Event"}) {
            QAction* action = window_->MenuAction({"RMON", caption});
            EXPECT_NE(action, nullptr) << caption;
            all = all && action && action->isEnabled();
        }
        return all;
    }
    static const PageEntry& Entry(std::initializer_list<std::string_view> path) {
        const PageEntry* entry = FindPage(std::span(path.begin(), path.size()));
        // Throws, so a wrong catalogue path fails the test instead of dereferencing null.
        if (!entry) throw std::runtime_error("no catalogue entry");
        return *entry;
    }
    // Runs action once ready() holds, checking from the event loop so that
    // the loop's own timers (the page's first read) keep running meanwhile.
    static void When(std::function<bool()> ready, std::function<void()> action) {
        // The timer has no parent and deletes itself through deleteLater once the action has run.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, ready = std::move(ready), action = std::move(action)] {
            if (!ready()) return;
            // Stopped before action runs, so an event loop inside the action cannot fire this slot
            // again.
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start();
    }
    // Runs inside the next configuration page once its first read has ended.
    static void WhenPageRead(std::function<void(TConfigForm*)> action) {
        When(
            [] {
                auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
                // The page is ready once it is the active modal widget and its current binding is
                // no longer busy with the first read.
                return form && form->CurrentBinding && !form->CurrentBinding->Busy;
            },
            [action = std::move(action)] { action(qobject_cast<TConfigForm*>(QApplication::activeModalWidget())); });
    }
    std::unique_ptr<TMainForm> window_;
    std::vector<Launch> launches_;
    // StartProgram as it was before SetUp, put back by TearDown.
    std::function<bool(const QString&, const QStringList&)> savedStart_;
};

TEST_F(MainWindow, WithoutParametersTheModuleSaysSoAndEnds) {
    MessageBoxRecorder boxes;
    // With no parameters the module shows one box and asks to end with exit code 0.
    Open({});
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "No parameter input");
    EXPECT_TRUE(window_->EndRequested());
    EXPECT_EQ(window_->ExitCode(), 0);
}

TEST_F(MainWindow, AStartUpErrorIsShownAndTheModuleEnds) {
    MessageBoxRecorder boxes;
    // "/vthree" is no version number: the box names the bad value, the exit code is 1, and no
    // panel is made.
    Open({"/I127.0.0.1", "/vthree"});
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Boxes()[0].text.indexOf("three"), -1) << boxes.Boxes()[0].text.toStdString();
    EXPECT_TRUE(window_->EndRequested());
    EXPECT_EQ(window_->ExitCode(), 1);
    EXPECT_TRUE(window_->PanelList.isEmpty());
}

TEST_F(MainWindow, CreationReadsTheSummaryValuesAndSetsUpTheMenus) {
    OpenV3();
    EXPECT_FALSE(window_->EndRequested());
    // The caption is the /I address as given, and the RMON state and the version are read while
    // the window is being created.
    EXPECT_EQ(window_->windowTitle(), "127.0.0.1");
    EXPECT_EQ(window_->ST_RmonState->text(), "enabled");
    EXPECT_EQ(window_->ST_Version->text(), "rstp");
    EXPECT_TRUE(window_->ST_RmonState->isHidden());
    const QStringList menus = {
        "Basic Configuration", "RMON",      "Bridge", "VLAN", "SNMP V3", "Security Management", "Layer 2 Management",
        "Layer 3 Management",  "Single IP", "Help"};
    QStringList seen;
    for (QAction* action : window_->MainMenu1->actions()) seen << action->text();
    EXPECT_EQ(seen, menus);
    EXPECT_FALSE(window_->MenuAction({"Layer 3 Management"})->isVisible());
    EXPECT_FALSE(window_->MenuAction({"Layer 2 Management", "PoE"})->isVisible());
    EXPECT_TRUE(window_->MenuAction({"SNMP V3"})->isEnabled());
    EXPECT_NE(window_->MenuAction({"Help", "About"}), nullptr);
    // Size before any panel is embedded; the first activation changes it to 755 x 123.
    EXPECT_EQ(window_->ClientSize(), QSize(782, 151));
    EXPECT_EQ(window_->StatusBar1->height(), 20);
}

TEST_F(MainWindow, SnmpV3MenuNeedsSnmpV3) {
    // Version "0" in the station's file means SNMPv1, so the SNMP V3 menu is disabled.
    OpenCommunity("0");
    EXPECT_FALSE(window_->MenuAction({"SNMP V3"})->isEnabled());
    // The station's file says 3, the last parameter says 0: SNMPv1 is in force.
    OpenV3FromStationFile();
    // Reset first, so the previous window is gone before the next one is built.
    window_.reset();
    Open({"/I127.0.0.1", "/Rpublic", "/v0"});
    EXPECT_FALSE(window_->MenuAction({"SNMP V3"})->isEnabled());
}

// A pass phrase from which no key can be made is named as such at once; no
// request goes out with it.
TEST_F(MainWindow, AShortPassPhraseIsNamedInTheStatusBar) {
    // The journal is cleared, so any entry in it must come from this window.
    switch_.ClearJournal();
    Open({"/I127.0.0.1", "/v3", "/t" + std::to_string(switch_.Port()), "/m3", "/l3", "/nshades", "/Ashort",
          "/Pdespassword", "/a3", "/p2"});
    EXPECT_FALSE(window_->EndRequested());
    // Only 5 characters, "short", are given where at least 8 are needed.
    EXPECT_EQ(window_->StatusBar1->PanelText(0), "(VoZIZO++) SNMPv3 pass phrase shorter than 8 characters!");
    EXPECT_TRUE(switch_.Journal().empty());
}

TEST_F(MainWindow, ASilentSwitchAtCreationLeavesTheErrorInTheStatusBar) {
    // A silent switch gives no RMON state, and the RMON entries stay enabled.
    switch_.SetSilent(true);
    OpenV3();
    EXPECT_FALSE(window_->StatusBar1->PanelText(0).isEmpty());
    EXPECT_TRUE(RmonEntriesEnabled());
    // Lets the switch answer again after this test.
    switch_.ClearFaults();
}

TEST_F(MainWindow, FirstActivationEmbedsOnePanelAndFollowsTheRmonState) {
    // The state is written before the window is opened, so the read at creation sees it.
    SetRmonState(2);
    OpenV3();
    Activate();
    ASSERT_EQ(window_->PanelList.size(), 1);
    EXPECT_EQ(window_->ClientSize(), QSize(755, 123));
    EXPECT_EQ(window_->CurrentPanel->pos(), QPoint(0, 0));
    EXPECT_FALSE(RmonEntriesEnabled());
    // A second activation embeds no further panel.
    Activate();
    EXPECT_EQ(window_->PanelList.size(), 1);
}

TEST_F(MainWindow, RmonControlPageEnablesTheRmonEntriesAfterItCloses) {
    SetRmonState(2);
    OpenV3();
    Activate();
    ASSERT_FALSE(RmonEntriesEnabled());
    // Scheduled before RunPage, which blocks in the modal page until the page closes.
    WhenPageRead([&](TConfigForm* form) {
        EXPECT_EQ(form->windowTitle(), "RMON State : 127.0.0.1");
        auto* page = form->findChild<TSNMPEditorPanel*>();
        auto* state = qobject_cast<QComboBox*>(page->Editor->Rows[0].ValueControl);
        EXPECT_EQ(state->currentText(), "disabled");
        state->setCurrentIndex(state->findText("enabled"));
        EXPECT_EQ(page->ButtonPanel->SetCheckedButton->text(), "Set");
        // Set writes the new state, and Close ends the modal page; the main window then enables
        // the RMON entries and updates its label.
        page->ButtonPanel->SetCheckedButton->click();
        page->ButtonPanel->CloseButton->click();
    });
    window_->RunPage(Entry({"RMON", "RMON Control"}));
    EXPECT_TRUE(RmonEntriesEnabled());
    EXPECT_EQ(window_->ST_RmonState->text(), "enabled");
}

TEST_F(MainWindow, ToolPagesStartTheToolWithCommunityOrSecurityParameters) {
    OpenCommunity("0");
    // A tool page starts the tool with the community parameters and its own target switch, and
    // opens no modal page.
    window_->RunPage(Entry({"Basic Configuration", "MIB II", "IF Table"}));
    ASSERT_EQ(launches_.size(), 1u);
    EXPECT_EQ(launches_[0].program, "MIB");
    EXPECT_EQ(launches_[0].arguments, (QStringList{"/I127.0.0.1", "/Rpublic", "/Wprivate", "/TMIB_IFTable"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindow, Version3ToolCommandCarriesTheSecuritySwitches) {
    OpenV3FromStationFile();
    EXPECT_EQ(window_->ST_RmonState->text(), "enabled");
    window_->LaunchTool("/TRmon_Statistics");
    ASSERT_EQ(launches_.size(), 1u);
    EXPECT_EQ(launches_[0].program, "Rmon");
    const QStringList& a = launches_[0].arguments;
    // The v3 command has 13 arguments; only the positions holding port, version, user and pass
    // phrases are checked.
    ASSERT_EQ(a.size(), 13);
    EXPECT_EQ(a[1], "/t" + QString::number(switch_.Port()));
    EXPECT_EQ(a[2], "/v3");
    EXPECT_EQ(a[5], "/nshades");
    EXPECT_EQ(a[9], "/Ashapassword");
    EXPECT_EQ(a[10], "/Pdespassword");
    // SNMPv3 commands carry no read community.
    EXPECT_FALSE(a.join(' ').contains("/R"));
}

TEST_F(MainWindow, AnIpv6SwitchIsCaptionedAndHandedOnAsItsAddressWasGiven) {
    if (!Ipv6LoopbackAvailable()) GTEST_SKIP() << "this machine has no IPv6 loopback";
    // Both the bare and the bracketed form must come back exactly as given: as the caption, in the
    // page caption and as the tool's /I argument.
    for (const std::string address : {"::1", "[::1]"}) {
        dir_.Write("mbf/" + address + ".cfg", "[Program Information]\nAgentPort=" + std::to_string(switch_.Port()) +
                                                  "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0"
                                                  "\nPrivProtocol=0\n");
        launches_.clear();
        Open({"/I" + address, "/Rpublic", "/Wprivate"});
        const QString given = QString::fromStdString(address);
        EXPECT_EQ(window_->windowTitle(), given);
        EXPECT_EQ(window_->ST_RmonState->text(), "enabled") << "read over IPv6 as the window was made";
        QString pageCaption;
        WhenPageRead([&](TConfigForm* form) {
            pageCaption = form->windowTitle();
            form->findChild<TSNMPEditorPanel*>()->ButtonPanel->CloseButton->click();
        });
        window_->RunPage(Entry({"RMON", "RMON Control"}));
        EXPECT_EQ(pageCaption, "RMON State : " + given);
        window_->RunPage(Entry({"Basic Configuration", "MIB II", "IF Table"}));
        ASSERT_EQ(launches_.size(), 1u);
        // value(0) gives an empty string instead of failing if the list is empty.
        EXPECT_EQ(launches_[0].arguments.value(0), "/I" + given);
    }
}

TEST_F(MainWindow, AnAddressThatCannotBeReachedIsStillTheCaptionAndTheStatusBarSaysWhy) {
    // The scope names an interface that does not exist, so the address cannot be used, yet the
    // window still opens with it as the caption.
    Open({"/Ife80::1%no-such-if9", "/Rpublic"});
    EXPECT_FALSE(window_->EndRequested());
    EXPECT_EQ(window_->windowTitle(), "fe80::1%no-such-if9");
    EXPECT_TRUE(window_->StatusBar1->PanelText(0).contains("Invalid IP Address or DNS name"))
        << window_->StatusBar1->PanelText(0).toStdString();
}

TEST_F(MainWindow, AnSnmpV3ProtocolTheLibraryLacksIsShownAndTheModuleEndsWithoutSending) {
    MessageBoxRecorder boxes;
    // /p9 asks for a privacy protocol the library lacks: one box, exit code 1, and nothing sent to
    // the switch.
    Open({"/I127.0.0.1", "/v3", "/t" + std::to_string(switch_.Port()), "/m3", "/l3", "/nshades", "/Ashapassword",
          "/Pdespassword", "/a3", "/p9"});
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "(SNMPv3USM) Unsupported PrivProtocol! This SNMP library has no IDEA (privacy protocol 9).");
    EXPECT_TRUE(window_->EndRequested());
    EXPECT_EQ(window_->ExitCode(), 1);
    EXPECT_TRUE(switch_.Journal().empty());
}

TEST_F(MainWindow, Sha256AndAes128ReachTheSwitch) {
    // /a5 with /p4 selects the SHA-256 and AES-128 user, and the journal records it with authPriv.
    Open({"/I127.0.0.1", "/v3", "/t" + std::to_string(switch_.Port()), "/m3", "/l3", "/nsha256aes", "/Asha256password",
          "/Paespassword", "/a5", "/p4"});
    EXPECT_FALSE(window_->EndRequested());
    EXPECT_EQ(window_->ST_RmonState->text(), "enabled");
    ASSERT_FALSE(switch_.Journal().empty());
    EXPECT_EQ(switch_.Journal().front().security, "sha256aes:authPriv");
}

TEST_F(MainWindow, RebootAnsweredNoSendsNothingAndYesWritesWarmStart) {
    OpenV3();
    // Cleared after creation, so Sets() holds only what the reboot writes.
    switch_.ClearJournal();
    {
        // Each recorder has its own scope, so the Yes recorder below takes over from this one.
        MessageBoxRecorder boxes(MessageBox::Answer::No);
        window_->Reboot();
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, "Are you sure to reboot the device?");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Reboot");
    }
    EXPECT_TRUE(Sets().empty());
    {
        MessageBoxRecorder boxes(MessageBox::Answer::Yes);
        window_->Reboot();
    }
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    // A single set writes 3 to the vendor reboot object.
    EXPECT_EQ(sets[0].varbinds[0].oid, SimSwitch::VendorOid(".12.1.2.3.0"));
    EXPECT_EQ(sets[0].varbinds[0].value, "3");
}

TEST_F(MainWindow, IfXTableReadsWithVersion2cAndRestoresVersion1) {
    OpenCommunity("0");
    ASSERT_EQ(DefaultSettings().Security.Version, 0);
    EXPECT_EQ(window_->ST_RmonState->text(), "enabled") << window_->StatusBar1->PanelText(0).toStdString();
    uint8_t versionDuring = 0;
    WhenPageRead([&](TConfigForm* form) {
        // Read while the page is open: the page's request uses version 1 (v2c) even though the
        // default is 0.
        versionDuring = form->Bindings.first()->Request.Security.Version;
        form->close();
    });
    // Cleared after the window's own reads, so the journal's first entry comes from the page.
    switch_.ClearJournal();
    window_->RunPage(Entry({"Basic Configuration", "IF-MIB", "IfX Table"}));
    EXPECT_EQ(versionDuring, 1);
    EXPECT_EQ(DefaultSettings().Security.Version, 0);
    const auto journal = switch_.Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().version, "v2c");
}

TEST_F(MainWindow, ClosingAsksFirst) {
    OpenV3();
    window_->show();
    {
        MessageBoxRecorder boxes(MessageBox::Answer::No);
        // Answering No cancels the close, so close() returns false and the window stays visible.
        EXPECT_FALSE(window_->close());
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, "Are you sure to exit?");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Exit");
    }
    EXPECT_TRUE(window_->isVisible());
    // This recorder lives until the end of the test, so the confirmation is answered Yes.
    MessageBoxRecorder boxes(MessageBox::Answer::Yes);
    EXPECT_TRUE(window_->close());
}

TEST_F(MainWindow, HelpOpensTheHelpFileBesideTheExecutable) {
    OpenV3();
    QString opened;
    auto saved = TMainForm::OpenDocument;
    TMainForm::OpenDocument = [&](const QString& path) {
        opened = path;
        return true;
    };
    window_->MenuAction({"Help", "Help"})->trigger();
    // The hook is put back right after the trigger, before any check can fail.
    TMainForm::OpenDocument = saved;
    EXPECT_TRUE(opened.endsWith("/TQ-2400 R2 Oct 08 d 4b corvue.hlp")) << opened.toStdString();
}

// Without the station's help file, the module's own help pages in the folder
// of its message files (the help-path value less its 12-character file name).
TEST_F(MainWindow, HelpFallsBackToTheModulesOwnPagesBesideItsMessageFiles) {
    std::filesystem::create_directories(dir_.File("share/help"));
    dir_.Write("share/help/index.html", "<html></html>");
    // The help-path value "share/TQ-2400G.hlp" less its 12-character file name leaves "share/",
    // and help/index.html is added to that.
    dir_.Write("registry.ini", "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir_.File("mbf/") +
                                   "\n[SOFTWARE\\Orvane\\Modules\\HelpPath]\n" + ModuleStartup::HelpPathValueName() +
                                   "=" + dir_.File("share/TQ-2400G.hlp") + "\n");
    OpenV3();
    QString opened;
    auto saved = TMainForm::OpenDocument;
    TMainForm::OpenDocument = [&](const QString& path) {
        opened = path;
        return true;
    };
    window_->MenuAction({"Help", "Help"})->trigger();
    TMainForm::OpenDocument = saved;
    EXPECT_EQ(opened.toStdString(), dir_.File("share/help/index.html"));
}

// An installation check or a demo asks for a picture of the window once the
// front panel's first poll is answered.
TEST_F(MainWindow, TheStartupWatchSavesTheWindowOnceTheFrontPanelIsAnswered) {
    // Set before the window is built, because StartupWatch::Requested reads it.
    setenv("TQ2400G_SCREENSHOT", dir_.File("window.png").c_str(), 1);
    OpenV3();
    ASSERT_TRUE(StartupWatch::Requested());
    window_->show();
    Activate();
    new StartupWatch(*window_);
    // Waits at most 10 seconds for the picture file to appear.
    const bool saved = OvBoundedWait::Until([&] { return std::filesystem::exists(dir_.File("window.png")); }, 10000);
    unsetenv("TQ2400G_SCREENSHOT");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(window_->StatusBar1->PanelText(0).contains("Get: Ok Request: Led Status"));
    // The picture has the window's full size.
    EXPECT_EQ(QImage(QString::fromStdString(dir_.File("window.png"))).size(), window_->size());
}

TEST_F(MainWindow, MenuEntriesRunTheirPages) {
    OpenCommunity("1");
    // A tool entry launches its tool, with the tool's target as the last argument.
    window_->MenuAction({"Basic Configuration", "MIB II", "ARP Table"})->trigger();
    ASSERT_EQ(launches_.size(), 1u);
    EXPECT_EQ(launches_[0].arguments.last(), "/TMIB_ARP");
    // A hidden entry is part of the menu but never shown.
    QAction* collisions = window_->MenuAction({"Basic Configuration", "EtherLike-MIB", "Dot3 Collisions"});
    ASSERT_NE(collisions, nullptr);
    EXPECT_FALSE(collisions->isVisible());
    bool sawPage = false;
    WhenPageRead([&](TConfigForm* form) {
        sawPage = true;
        EXPECT_EQ(form->windowTitle(), "Basic Management : 127.0.0.1");
        form->close();
    });
    // A page entry opens its page modally; WhenPageRead, scheduled above, closes it.
    window_->MenuAction({"Basic Configuration", "Agent Management", "Basic Management"})->trigger();
    EXPECT_TRUE(sawPage);
}

TEST_F(MainWindow, ADialogEntryCanBeChosenOnlyWhileItsClassIsRegistered) {
    const QStringList path = {"Basic Configuration", "Time Management", "Network Time"};
    {
        // The menus are enabled when the window is built, so the window is rebuilt after the
        // registration changes.
        const DialogRegistration standIn("TfrmNetwroktime", StandIn);
        OpenCommunity("1");
        ASSERT_NE(window_->MenuAction(path), nullptr);
        EXPECT_TRUE(window_->MenuAction(path)->isEnabled());
    }
    // A null factory unregisters the class until the end of the test.
    const DialogRegistration none("TfrmNetwroktime", nullptr);
    window_.reset();
    OpenCommunity("1");
    EXPECT_FALSE(window_->MenuAction(path)->isEnabled());
}

TEST_F(MainWindow, ARegisteredDialogOpensModallyCaptionedWithItsPrefixAndTheAddressAndGoesWhenItCloses) {
    const DialogRegistration standIn("TfrmNetwroktime", StandIn);
    OpenCommunity("1");
    QPointer<QWidget> shown;
    bool modal = false;
    QString caption;
    When([] { return QApplication::activeModalWidget() != nullptr; },
         [&] {
             shown = QApplication::activeModalWidget();
             // Counted as modal only if it is a QDialog and reports itself as modal.
             modal = shown->isModal() && shown->inherits("QDialog");
             caption = shown->windowTitle();
             shown->close();
         });
    window_->MenuAction({"Basic Configuration", "Time Management", "Network Time"})->trigger();
    EXPECT_TRUE(modal);
    // The prefix comes from the catalogue entry, followed by the address.
    EXPECT_EQ(caption, "Network Time: 127.0.0.1");
    // Destroyed as soon as it closed.
    EXPECT_TRUE(shown.isNull());
}

// A dialog entry of the catalogue with the captions on its way down from the
// menu bar, and whether it or a menu above it is hidden.
struct DialogEntry {
    // Points into the catalogue that PageCatalog returns.
    const PageEntry* entry;
    QStringList path;
    bool hidden;
};

// Walks the catalogue in order. Each entry's Depth cuts the path and the hidden flags back to its
// parent's level, and then the entry's own values are appended. Example: after A > B > C at depths
// 0, 1 and 2, an entry D at depth 1 cuts the path to [A], giving A > D. An entry counts as hidden
// if it or any entry above it is hidden.
std::vector<DialogEntry> DialogEntries() {
    std::vector<DialogEntry> entries;
    QStringList path;
    std::vector<bool> hidden;
    for (const PageEntry& entry : PageCatalog()) {
        path.resize(entry.Depth);
        hidden.resize(entry.Depth);
        path << QString::fromLatin1(entry.Caption);
        hidden.push_back(entry.Hidden || (!hidden.empty() && hidden.back()));
        if (entry.Form == PageForm::Dialog) entries.push_back({&entry, path, hidden.back()});
    }
    return entries;
}

// What a user sees: the entry and every menu on its way down.
bool ShownInTheMenus(const TMainForm& window, const QStringList& path) {
    // Checks every prefix of the path, so a hidden menu anywhere above the entry hides it.
    for (qsizetype depth = 1; depth <= path.size(); ++depth)
        if (!window.MenuAction(path.first(depth))->isVisible()) return false;
    return true;
}

// Qt reports a hidden action as disabled; one that the menus enabled still
// opens its dialog when triggered, so a registered dialog opens from its
// entry whether the entry shows or not.
TEST_F(MainWindow, EveryRegisteredDialogOfTheCatalogueOpensAndEveryOtherStaysDisabled) {
    OpenCommunity("1");
    int opened = 0;
    int hiddenOpened = 0;
    for (const auto& [entry, path, hidden] : DialogEntries()) {
        SCOPED_TRACE(path.join(" > ").toStdString());
        QAction* action = window_->MenuAction(path);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(ShownInTheMenus(*window_, path), !hidden);
        // An entry whose class has no registration stays disabled, and is not triggered.
        if (!DedicatedDialogs::Find(entry->Target)) {
            EXPECT_FALSE(action->isEnabled());
            continue;
        }
        // A registered entry is enabled exactly when it is visible, as Qt reports.
        EXPECT_EQ(action->isEnabled(), action->isVisible());
        QPointer<QWidget> shown;
        bool modal = false;
        QString caption;
        When([] { return QApplication::activeModalWidget() != nullptr; },
             [&] {
                 shown = QApplication::activeModalWidget();
                 modal = shown->isModal() && shown->inherits("QDialog");
                 caption = shown->windowTitle();
                 shown->close();
             });
        action->trigger();
        EXPECT_TRUE(modal);
        EXPECT_TRUE(shown.isNull());
        // CaptionPrefix wins; otherwise the entry's caption followed by " : ".
        const QString prefix = entry->CaptionPrefix ? QString::fromLatin1(entry->CaptionPrefix)
                                                    : QString::fromLatin1(entry->Caption) + " : ";
        // Entries flagged ExtraOwnCaption set their own caption, so theirs is not checked.
        if (!(entry->Extras & ExtraOwnCaption)) {
            EXPECT_EQ(caption, prefix + "127.0.0.1");
        }
        ++opened;
        // A bool adds 1 for each hidden entry that was opened.
        hiddenOpened += hidden;
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(hiddenOpened, 0) << "a registered dialog of a hidden entry";
}

TEST(AboutBox, ShowsTheModuleAndRevealsTheBuildOnShiftAltF3) {
    TAboutForm about(nullptr);
    about.show();
    EXPECT_EQ(about.size(), QSize(323, 105));
    EXPECT_EQ(about.windowTitle(), "About TQ-2400G Module");
    EXPECT_EQ(about.Label1->text(), "Orvane TQ-2400G Management Module");
    EXPECT_TRUE(about.Label1->font().bold());
    EXPECT_EQ(about.Label2->text(), "Release Version 2.0");
    // Shift with F3 alone leaves the release text unchanged; Alt is also needed.
    QTest::keyClick(about.OkButton, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(about.Label2->text(), "Release Version 2.0");
    QTest::keyClick(about.OkButton, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(about.Label2->text(), "Release Version 2.00D09(Build 2008/12/12)");
    about.OkButton->click();
    EXPECT_FALSE(about.isVisible());
}

TEST(ProgressWindows, BarRunsToSeventySixThenStartsOverAndClosesAtItsLimit) {
    QWidget owner;
    owner.show();
    auto* progress = new TProgressForm(&owner);
    progress->show();
    EXPECT_EQ(progress->windowTitle(), "Progress");
    EXPECT_EQ(progress->ProgressBar->maximum(), 76);
    // Twenty-nine advances leave the window open, and the thirtieth closes it.
    for (int i = 0; i < 29; ++i) progress->Advance();
    EXPECT_TRUE(progress->isVisible());
    progress->Advance();
    EXPECT_FALSE(progress->isVisible());
    // Once closed, the window is detached from its owner, so it is deleted here.
    EXPECT_EQ(progress->parentWidget(), nullptr);
    delete progress;

    auto* second = new TProgressForm2(&owner);
    second->SetLimit(200);
    second->show();
    // With a limit of 200, seventy-seven advances bring the bar back to 0: it starts over after
    // its maximum of 76 instead of closing.
    for (int i = 0; i < 77; ++i) second->Advance();
    EXPECT_EQ(second->ProgressBar->value(), 0);
    EXPECT_TRUE(second->isVisible());
    // With the limit lowered to 3, three more advances close it.
    second->SetLimit(3);
    for (int i = 0; i < 3; ++i) second->Advance();
    EXPECT_FALSE(second->isVisible());
    delete second;
}

}  // namespace

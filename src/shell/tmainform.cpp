/*
 * Main window of the module. It builds its menus from the page catalogue, runs ModuleStartup, and
 * then reads two device values into hidden labels through SNMP bindings. On the first activation
 * it embeds the front panel and sets the state of the RMON entries. Every menu item leads to
 * RunPage, which opens a configuration page, a registered dedicated dialog, an external tool or a
 * built-in command. The constructor's order matters: BuildWindow creates the menus that RunStartup
 * adjusts, and CreationStep runs only when startup did not ask to end. endRequested_ also blocks
 * the work done on first activation.
 */
#include "tmainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include "configpagebuilder.h"
#include "dedicateddialogs.h"
#include "messagebox.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsettings.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagecatalog.h"
#include "pagedefinitions.h"
#include "statictext.h"
#include "statusbar.h"
#include "statuspanel.h"
#include "taboutform.h"
#include "tconfigform.h"
#include "toolcommand.h"
#include "tpagefinderform.h"
#include "tpaneltq2400gform.h"

namespace {

// The list ends with a default entry, like the variable tables below. The label bound to it shows
// the texts "disabled" and "enabled", which UpdateRmonMenu compares.
const OvOptionDef kRmonStateOptions[] = {{2, "disabled"}, {3, "enabled"}, {}};
const OvOptionList kRmonStateList(kRmonStateOptions, OvOptionList::IntegerValues);

const OvSNMPVarDef kRmonStateTable[] = {
    {VENDOR_ARC ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE, &kRmonStateList},
    {},
};
const OvSNMPVarDef kStpVersionTable[] = {
    {VENDOR_ARC ".12.15.1.2", "STP Version", SYN_INTEGER, ACC_READWRITE, &OptStpVersion},
    {},
};

const char* const kRebootOid = VENDOR_ARC ".12.1.2.3";
const std::string kWarmStart = "3";
const char* const kHelpFile = "TQ-2400 R2 Oct 08 d 4b corvue.hlp";

// Captions of the items under the "RMON" menu whose enabled state follows the device's RMON state.
// They are matched against action text exactly.
const QStringList kRmonFollowers = {"Statistics", "History", "Alarm/Event"};

// A null Target becomes an empty string, so that a std::string can always be built from it.
std::string TargetOf(const PageEntry& entry) { return entry.Target ? entry.Target : ""; }

// The 64-bit counters of some pages exist only from SNMPv2c on: while such
// a page is open, SNMPv1 defaults read as SNMPv2c.
class VersionOverride {
public:
    // Only version 0 is moved, to 1, and the change is remembered. Any other version, or a page
    // that does not want the override, leaves the setting untouched.
    explicit VersionOverride(bool wanted) {
        auto& version = DefaultSettings().Security.Version;
        if (wanted && version == 0) {
            changed_ = true;
            version = 1;
        }
    }
    // Restores the setting only when this object changed it. Copying is deleted so that two
    // objects cannot both restore it.
    ~VersionOverride() {
        if (changed_) DefaultSettings().Security.Version = 0;
    }
    VersionOverride(const VersionOverride&) = delete;
    VersionOverride& operator=(const VersionOverride&) = delete;

private:
    bool changed_ = false;
};

// Builds a synchronous binding over the table's single variable. Get blocks until the answer
// arrives and writes the value into target, which is tied to item 0. The caller owns the returned
// binding.
std::unique_ptr<OvSNMPRequest2Edits> SummaryBinding(QWidget* owner, const OvSNMPVarDef* table, StaticText* target) {
    auto binding = std::make_unique<OvSNMPRequest2Edits>(owner);
    binding->Request.List.Assign(OvSNMPVarList(table, SVT_SV, 0));
    binding->Mode = OvSNMPRequest2Controls::Synchronous;
    binding->Associate(0, target);
    return binding;
}

}  // namespace

// Static and assignable: LaunchTool and Help call whatever function is stored here at the time
// they run.
std::function<bool(const QString&, const QStringList&)> TMainForm::StartProgram =
    [](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); };
std::function<bool(const QString&)> TMainForm::OpenDocument = [](const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
};

TMainForm::TMainForm(const std::vector<std::string>& parameters) {
    BuildWindow();
    RunStartup(parameters);
    if (!endRequested_) CreationStep();
}

TMainForm::~TMainForm() {
    // The panels wait for their reads in flight while the window still stands.
    for (TPanelTQ2400GForm* panel : PanelList) panel->FormClose();
}

void TMainForm::BuildWindow() {
    QFont font = QApplication::font();
    font.setPointSize(8);
    setFont(font);
    MainMenu1 = new QMenuBar(this);
    setMenuBar(MainMenu1);
    client_ = new QWidget(this);
    setCentralWidget(client_);
    auto* layout = new QVBoxLayout(client_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ScrollBox1 = new QScrollArea(client_);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent; setWidget gives the scroll area ownership of it.
    scrollContent_ = new QWidget;
    ScrollBox1->setWidget(scrollContent_);
    layout->addWidget(ScrollBox1, 1);
    StatusBar1 = new StatusBar(client_);
    StatusBar1->setFixedHeight(StatusBarHeight);
    // Errors are long: the one panel starts at its width and takes the
    // rest of the bar, as the last panel of a status bar does.
    StatusPanel* panel = StatusBar1->AddPanel(StatusPanelWidth);
    panel->setMinimumWidth(StatusPanelWidth);
    panel->setMaximumWidth(QWIDGETSIZE_MAX);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(StatusBar1);
    ST_RmonState = new StaticText(client_);
    ST_RmonState->hide();
    ST_Version = new StaticText(client_);
    // Dedicated dialogs find the version by name under their owner, without the shell's headers.
    ST_Version->setObjectName(QStringLiteral("ST_Version"));
    ST_Version->hide();
    BuildMenus();
    PageFinder = new TPageFinderForm(this, MainMenu1);
    // SetClientSize adds the menu bar's height, so the client area gets exactly the initial size.
    SetClientSize(InitialClientWidth, InitialClientHeight);
    // Centres the window on the primary screen; without a screen, Qt's default position stands.
    if (QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

void TMainForm::RunStartup(const std::vector<std::string>& parameters) {
    try {
        // Both a missing parameter and an exception set endRequested_, but only an exception also
        // sets startupFailed_.
        if (startup_.Run(parameters) == ModuleStartup::Outcome::NoParameters) {
            MessageBox::Inform(this, QStringLiteral("No parameter input"));
            endRequested_ = true;
        }
    } catch (const OvException& e) {
        MessageBox::Inform(this, ToQt(e.what()));
        endRequested_ = true;
        startupFailed_ = true;
    }
    // This runs even after a failure, so the "SNMP V3" menu reflects whatever state the startup
    // reached.
    if (QMenu* v3 = Menu({"SNMP V3"})) v3->menuAction()->setEnabled(startup_.SnmpV3Selected());
}

void TMainForm::CreationStep() {
    setWindowTitle(ToQt(startup_.Texts().AddressText));
    if (QMenu* poe = Menu({"Layer 2 Management", "PoE"})) poe->menuAction()->setVisible(false);
    try {
        // An exception in the first Get skips creating the second binding. StpVersionBinding then
        // stays null, which RunDialogPage checks before using it.
        RmonStateBinding = SummaryBinding(this, kRmonStateTable, ST_RmonState);
        RmonStateBinding->Get();
        StpVersionBinding = SummaryBinding(this, kStpVersionTable, ST_Version);
        StpVersionBinding->Get();
    } catch (const OvException& e) {
        ShowPanelStatus(ToQt(e.what()));
    }
}

void TMainForm::BuildMenus() {
    // Holds the chain of open menus. Resizing to an entry's Depth drops deeper levels, so an
    // entry's Depth must not exceed the number of menus currently open above it. Example: a menu
    // at depth 0 leaves one open menu, an item at depth 1 goes into it, and the next depth-0 menu
    // empties the chain and starts a new top-level menu.
    std::vector<QMenu*> parents;
    for (const PageEntry& entry : PageCatalog()) {
        parents.resize(entry.Depth);
        const QString caption = ToQt(entry.Caption);
        if (entry.Form == PageForm::Separator) {
            if (!parents.empty()) parents.back()->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (entry.Form == PageForm::Menu) {
            QMenu* menu = parents.empty() ? MainMenu1->addMenu(caption) : parents.back()->addMenu(caption);
            menu->setObjectName(caption);
            action = menu->menuAction();
            parents.push_back(menu);
        } else {
            action = parents.empty() ? MainMenu1->addAction(caption) : parents.back()->addAction(caption);
            // The lambda captures the entry's address, so it relies on the catalogue's entries
            // staying in place for the window's lifetime.
            const PageEntry* page = &entry;
            connect(action, &QAction::triggered, this, [this, page] { RunPage(*page); });
            // Disabled when the form is None, or when it is a dialog that has no registered
            // factory.
            action->setEnabled(entry.Form != PageForm::None &&
                               (entry.Form != PageForm::Dialog || DedicatedDialogs::Find(TargetOf(entry))));
        }
        action->setVisible(!entry.Hidden);
    }
}

QMenu* TMainForm::Menu(const QStringList& path) const {
    QAction* action = MenuAction(path);
    return action ? action->menu() : nullptr;
}

// Matches captions level by level against exact action text. An item without a submenu gives an
// empty next level, so any longer path fails. An empty path returns null.
QAction* TMainForm::MenuAction(const QStringList& path) const {
    QList<QAction*> level = MainMenu1->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* action : level)
            if (action->text() == caption) {
                found = action;
                break;
            }
        if (!found) return nullptr;
        level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

QSize TMainForm::ClientSize() const { return client_->size(); }

void TMainForm::SetClientSize(int width, int height) {
    // A fixed size stops the user from resizing the window.
    setFixedSize(width, height + MainMenu1->sizeHint().height());
    client_->resize(width, height);
}

bool TMainForm::event(QEvent* e) {
    // Only the first activation does this work, and none of it happens once startup has asked to
    // end.
    if (e->type() == QEvent::WindowActivate && !Activated && !endRequested_) {
        Activated = true;
        EmbedFrontPanel();
        UpdateRmonMenu();
    }
    return QMainWindow::event(e);
}

void TMainForm::EmbedFrontPanel() {
    auto* panel = new TPanelTQ2400GForm(scrollContent_, StatusBar1);
    const int h = TPanelTQ2400GForm::ClientHeight;
    const int w = TPanelTQ2400GForm::ClientWidth;
    panel->move(0, 0);
    const int wide = w + 3;
    int top = 0;
    int clientWidth = ClientSize().width();
    if (!CurrentPanel) {
        clientWidth = wide;
    } else {
        // A later panel is placed near the bottom of the scroll box, one pixel higher for each
        // panel already listed.
        top = ScrollBox1->height() - static_cast<int>(PanelList.size()) - 1;
        clientWidth = std::max(clientWidth, wide);
    }
    panel->move(0, top);
    CurrentPanel = panel;
    // For the first panel top is 0, so the client height is the panel's height plus the status
    // bar's height plus 3.
    SetClientSize(clientWidth, top + h + StatusBar1->height() + static_cast<int>(PanelList.size()) + 3);
    scrollContent_->resize(std::max(scrollContent_->width(), panel->width()), top + panel->height());
    panel->show();
    // Widens the window when it is narrower than the panel.
    if (width() < panel->width()) setFixedWidth(panel->width() + 4);
    PanelList.append(panel);
}

void TMainForm::UpdateRmonMenu() {
    if (!RmonStateBinding) return;
    try {
        RmonStateBinding->Get();
        // Any other text, including an empty one, leaves the entries as they are.
        if (ST_RmonState->text() == QLatin1String("disabled"))
            SetRmonEntriesEnabled(false);
        else if (ST_RmonState->text() == QLatin1String("enabled"))
            SetRmonEntriesEnabled(true);
    } catch (const OvException& e) {
        ShowPanelStatus(ToQt(e.what()));
    }
}

void TMainForm::SetRmonEntriesEnabled(bool enabled) {
    for (const QString& caption : kRmonFollowers)
        if (QAction* action = MenuAction({"RMON", caption})) action->setEnabled(enabled);
}

void TMainForm::ShowPanelStatus(const QString& text) { StatusBar1->SetPanelText(0, text); }

void TMainForm::closeEvent(QCloseEvent* e) {
    const auto answer = MessageBox::Show(this, QStringLiteral("Exit"), QStringLiteral("Are you sure to exit?"),
                                         MessageBox::Buttons::YesNo, MessageBox::Icon::Question);
    if (answer == MessageBox::Answer::Yes)
        e->accept();
    else
        e->ignore();
}

void TMainForm::RunPage(const PageEntry& entry) {
    if (entry.Definition)
        RunConfigPage(entry);
    else if (entry.Form == PageForm::Dialog)
        RunDialogPage(entry);
    else if (entry.Form == PageForm::Tool)
        LaunchTool(TargetOf(entry));
    else if (entry.Form == PageForm::Command)
        RunCommand(TargetOf(entry));
    // This runs after the page closes, because configuration pages and dialogs run modally through
    // exec.
    if (entry.Extras & ExtraRmonUpdate) UpdateRmonMenu();
}

void TMainForm::RunCommand(const std::string& command) {
    if (command == "Reboot")
        Reboot();
    else if (command == "Help")
        Help();
    else if (command == "About")
        About();
}

void TMainForm::RunDialogPage(const PageEntry& entry) {
    const DedicatedDialogs::Factory* factory = DedicatedDialogs::Find(TargetOf(entry));
    // An unregistered target does nothing, and its menu item was already disabled in BuildMenus.
    if (!factory) return;
    if ((entry.Extras & ExtraStpVersionFirst) && StpVersionBinding) {
        try {
            // Refreshes ST_Version before the dialog is created, because dialogs read that label
            // by object name. A failure is shown in the status bar, but the dialog still opens.
            StpVersionBinding->Get();
        } catch (const OvException& e) {
            ShowPanelStatus(ToQt(e.what()));
        }
    }
    // The unique_ptr deletes the dialog after exec returns, ahead of its Qt parent.
    std::unique_ptr<QDialog> dialog((*factory)(this));
    if (!(entry.Extras & ExtraOwnCaption))
        dialog->setWindowTitle(ConfigPageBuilder::CaptionPrefix(entry) + ToQt(startup_.Texts().AddressText));
    dialog->exec();
}

void TMainForm::RunConfigPage(const PageEntry& entry) {
    // Lives until RunConfigPage returns, so the override covers both building the form and the
    // form's exec.
    VersionOverride version(entry.Extras & ExtraV2c);
    std::unique_ptr<TConfigForm> form = ConfigPageBuilder::Build(entry, ToQt(startup_.Texts().AddressText));
    form->exec();
}

void TMainForm::LaunchTool(const std::string& pageName) {
    const ToolCommand command = ToolCommand::Build(startup_.Texts(), pageName);
    QStringList arguments;
    for (const std::string& argument : command.Arguments()) arguments << ToQt(argument);
    // The tools installed with the module come first; a station's own on the PATH next.
    const std::string directory = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    // A warning appears only when StartProgram reports that the program could not be started.
    if (StartProgram(QFile::decodeName(command.Locate(directory).c_str()), arguments)) return;
    MessageBox::Show(this, QStringLiteral("Start Tool"), QFile::decodeName(command.StartFailure(directory).c_str()),
                     MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
}

void TMainForm::Reboot() {
    OvSNMPRequest request;
    request.List.ItemType = SVT_SV;
    request.List.AddVariable(kRebootOid, "", SYN_INTEGER, ACC_READWRITE);
    request.List.Item(0).Value = kWarmStart;
    const auto answer =
        MessageBox::Show(this, QStringLiteral("Reboot"), QStringLiteral("Are you sure to reboot the device?"),
                         MessageBox::Buttons::YesNo, MessageBox::Icon::Question);
    if (answer == MessageBox::Answer::No) return;
    // A short timeout, because no reply is expected.
    request.Timeout = 500;
    try {
        request.SetSync(false, "");
    } catch (const OvException&) {
        // The switch restarts instead of answering: silence is the expected outcome.
    }
}

void TMainForm::Help() {
    const QString stationHelp = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kHelpFile));
    // Without the station's help file beside the program, the module's own
    // pages, installed in the folder of its message files.
    const QString ownHelp = QString::fromLocal8Bit(startup_.ModuleDirectory()) + QStringLiteral("help/index.html");
    // The station's file wins when it exists or when the module's own page is missing, so with
    // neither present the station's path is still the one opened.
    OpenDocument(QFileInfo::exists(stationHelp) || !QFileInfo::exists(ownHelp) ? stationHelp : ownHelp);
}

void TMainForm::About() {
    TAboutForm about(this);
    about.exec();
}

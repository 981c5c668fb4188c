/*
 * Carries the helpers of the in-process tool tests. Station writes a registry.ini that points at
 * the temporary directory and, in that directory, the station file 127.0.0.1.cfg with the agent's
 * port, the version and the v3 user. It sets ORVANE_REGISTRY while it lives and builds the command
 * line the module hands over for a page. OpenedPage opens that line in a MibToolProgram; ReadAll
 * and ReadAgain then poll the form until its sections have read and it has settled. The other
 * functions read what a section shows and give -1, nullptr or a marker text when the table, column
 * or row is missing.
 */
#include "mibtooltest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <cstdlib>

#include "listview.h"
#include "ovboundedwait.h"
#include "ovlatin1.h"
#include "teditspanel.h"
#include "tempdir.h"
#include "tlistviewpanel.h"
#include "tmibtoolbinding.h"
#include "tmsgpanel.h"
#include "toolcommand.h"
#include "tsnmplistviewpanel.h"

namespace {

// Each section's read gets up to 15 s.
constexpr int kReadLimitMs = 15000;

// Null for a section whose panel is not a list view panel, such as a scalar group.
const TSNMPListViewPanel* TableOf(const TMibToolForm::Section& section) {
    return qobject_cast<const TSNMPListViewPanel*>(section.Panel);
}

}  // namespace

// PrintTo uses these names when gtest prints a version; an out-of-range value gives "".
const char* VersionName(SnmpVersion version) {
    switch (version) {
        case SnmpVersion::V1:
            return "v1";
        case SnmpVersion::V2c:
            return "v2c";
        case SnmpVersion::V3:
            return "v3";
    }
    return "";
}

Station::Station(const TempDir& dir, int port, SnmpVersion version, const StationUser& user)
    : port_(port), version_(version), user_(user) {
    // The MibFile path points at the temporary directory, where the station file is written next.
    dir.Write("registry.ini", "[SOFTWARE\\Orvane\\Corvue5.1\\MibFile]\nPath=" + dir.File("") + "\n");
    std::string file = "[Program Information]\nAgentPort=" + std::to_string(port) + "\n";
    // v3 writes security model 3 and level 2 with the user's protocol codes counted from 0; v1
    // writes Version=0, v2c Version=1, and both write no security.
    if (version == SnmpVersion::V3)
        file += "Version=3\nSecurityModel=3\nSecurityLevel=2\nSecurityName=" + user.Name +
                "\nAuthProtocol=" + std::to_string(user.AuthProtocol) +
                "\nPrivProtocol=" + std::to_string(user.PrivProtocol) + "\nAuthPassword=" + user.AuthPassword +
                "\nPrivPassword=" + user.PrivPassword + "\n";
    else
        file += std::string("Version=") + (version == SnmpVersion::V1 ? "0" : "1") +
                "\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    dir.Write("127.0.0.1.cfg", file);
    // The registry is found through this variable until the destructor unsets it.
    setenv("ORVANE_REGISTRY", dir.File("registry.ini").c_str(), 1);
}

Station::~Station() { unsetenv("ORVANE_REGISTRY"); }

std::vector<std::string> Station::HandOver(const std::string& page) const {
    // The launch texts the module's start-up keeps from the same station file.
    LaunchTexts t;
    t.AddressText = "127.0.0.1";
    t.ReadCommunityText = readCommunity_;
    t.WriteCommunityText = "private";
    // Only a v3 hand-over carries the port, the version and the security settings; the others
    // carry the address and the communities alone.
    if (version_ == SnmpVersion::V3) {
        t.PortText = std::to_string(port_);
        t.VersionText = "3";
        t.SecurityModelText = "3";
        t.SecurityLevelText = "3";
        t.SecurityNameText = user_.Name;
        // The hand-over counts protocols one higher than the file: a SHA user with code 2 gives
        // "3", and DES with code 1 gives "2".
        t.AuthProtocolText = std::to_string(user_.AuthProtocol + 1);
        t.PrivProtocolText = std::to_string(user_.PrivProtocol + 1);
        t.AuthPasswordText = user_.AuthPassword;
        t.PrivPasswordText = user_.PrivPassword;
    }
    return ToolCommand::Build(t, page).Arguments();
}

// Like the catalog test's split: "/TMIB_IFTable" gives "MIB".
std::string Station::ToolOf(const std::string& page) { return page.substr(2, page.find('_') - 2); }

// program_ is declared before status_, so it exists before Open runs. Open's status, 0 on success,
// is kept for Status().
OpenedPage::OpenedPage(const Station& station, const std::string& page)
    : program_(std::make_unique<MibToolProgram>(stderr)),
      status_(program_->Open(Station::ToolOf(page), station.HandOver(page))) {}

// Selects each tab in turn and waits until that section is Read and the window Settled. Returns
// false at the first section that misses the 15 s limit.
bool OpenedPage::ReadAll() {
    TMibToolForm* window = Window();
    window->show();
    for (int i = 0; i < window->Sections.size(); ++i) {
        window->Tabs->setCurrentIndex(i);
        if (!OvBoundedWait::Until([window, i] { return window->Sections[i].Read && window->Settled(); }, kReadLimitMs))
            return false;
    }
    return true;
}

// Waits only for the window to settle; callers check the result with ReadOk.
bool OpenedPage::ReadAgain(int section) {
    TMibToolForm* window = Window();
    window->Refresh(section);
    return OvBoundedWait::Until([window] { return window->Settled(); }, kReadLimitMs);
}

// -1 marks a section without a table.
int Rows(const TMibToolForm::Section& section) {
    const TSNMPListViewPanel* table = TableOf(section);
    return table ? table->ListPanel->List->RowCount() : -1;
}

// The first column with that exact title, or -1.
int ColumnOf(const TMibToolForm::Section& section, const QString& title) {
    const TSNMPListViewPanel* table = TableOf(section);
    if (!table) return -1;
    const ListView* list = table->ListPanel->List;
    for (int c = 0; c < list->ColumnCount(); ++c)
        if (list->ColumnTitle(c) == title) return c;
    return -1;
}

// The marker text makes a failing comparison name the missing column. row counts display positions
// through Row, so after a sort row 0 is the top row.
QString Cell(const TMibToolForm::Section& section, const QString& column, int row) {
    const int c = ColumnOf(section, column);
    if (c < 0) return QStringLiteral("<no column ") + column + QStringLiteral(">");
    const ListView* list = TableOf(section)->ListPanel->List;
    return list->Cell(list->Row(row), c);
}

// The first editor row with that caption; nullptr if none. Assumes the section has an edits panel.
QWidget* ValueControl(const TMibToolForm::Section& section, const QString& caption) {
    for (const TEditsPanel::Row& row : section.Panel->Editor->Rows)
        if (row.CaptionLabel->text() == caption) return row.ValueControl;
    return nullptr;
}

// Line edits give their text and combo boxes their current item; any other control, or none, gives
// a marker text.
QString Value(const TMibToolForm::Section& section, const QString& caption) {
    const QWidget* control = ValueControl(section, caption);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return QStringLiteral("<no row ") + caption + QStringLiteral(">");
}

// The last non-empty line of the section's message memo, or an empty string.
QString LastStatus(const TMibToolForm::Section& section) {
    const QStringList lines =
        section.Panel->Messages()->Memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// A read counts as good when the newest status line starts with "Get: Ok".
bool ReadOk(const TMibToolForm::Section& section) { return LastStatus(section).startsWith(QStringLiteral("Get: Ok")); }

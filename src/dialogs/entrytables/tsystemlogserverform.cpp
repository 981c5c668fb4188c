/*
 * Shows the switch's syslog host table, read and written in the background, and writes one row
 * from the entries. Adding needs an index not yet listed, an IP address and either a syslog port
 * or none; it then selects createAndGo and writes. Set checks only the address and the port of the
 * selected row. Both writes go through WriteHost, which leaves out each of facility, severity,
 * port and state whose control is empty.
 */
#include "tsystemlogserverform.h"

#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "ovaccessguard.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// The facilities local0 to local7, sent as 0 to 7.
const OvOptionDef kFacilityOptions[] = {{0, "local0"}, {1, "local1"}, {2, "local2"},
                                        {3, "local3"}, {4, "local4"}, {5, "local5"},
                                        {6, "local6"}, {7, "local7"}, {}};
const OvOptionList kFacilities(kFacilityOptions, OvOptionList::IntegerValues);
const OvOptionDef kSeverityOptions[] = {{1, "all"}, {2, "warning"}, {3, "informational"}, {}};
const OvOptionList kSeverities(kSeverityOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kSystemLogServers[] = {
    {VENDOR_ARC ".12.12.2.1.1.1", "System Log Server Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.12.2.1.1.2", "System Log Server IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.12.2.1.1.3", "System Log Server Facility", SYN_INTEGER, ACC_READWRITE, &kFacilities},
    {VENDOR_ARC ".12.12.2.1.1.4", "System Log Server Severity", SYN_INTEGER, ACC_READWRITE, &kSeverities},
    {VENDOR_ARC ".12.12.2.1.1.5", "System Log Server UDP Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.12.2.1.1.6", "System Log Server State", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.12.2.1.1.7", "System Log Server Row Status", SYN_INTEGER, ACC_READWRITE,
     &OptActiveCreateAndGoDestroy},
    {},
};

// The key is the first column, the server index; the constructor renames the edit button Set.
constexpr TTableDialog::Layout kLayout = {
    .Table = kSystemLogServers, .KeyCount = 1, .HasEdit = true, .HasCountLabel = false, .InBackground = true};

using Item = TSystemLogServerForm::Item;
using Entry = TTableDialog::Entry;

constexpr Entry kEntries[] = {
    {Item::ServerIndex, Entry::Edit, "%i{n1x4}"},
    {Item::ServerIp, Entry::Edit, "%s"},
    {Item::Facility, Entry::Combo},
    {Item::Severity, Entry::Combo},
    {Item::UdpPort, Entry::Edit, "%i"},
    {Item::State, Entry::Combo},
    {Item::RowStatus, Entry::Combo, "", 0},
};
constexpr int kEntryColumns = 2;

// Left out when their control is empty.
constexpr SkipRule kSkipEmpty[] = {
    {.When = {Item::Facility, ""}, .Items = {Item::Facility}},
    {.When = {Item::Severity, ""}, .Items = {Item::Severity}},
    {.When = {Item::UdpPort, ""}, .Items = {Item::UdpPort}},
    {.When = {Item::State, ""}, .Items = {Item::State}},
};

// A syslog port is 514 alone or one of 6000 to 65535.
constexpr int kStandardSyslogPort = 514;
constexpr int kFirstFreeSyslogPort = 6000;
constexpr int kLastPort = 65535;

const char* const kIndexMissing = "Server Index must be set";
const char* const kIndexTaken = "This Index has already existed. Please Change Server Index.";
const char* const kIpMissing = "Server IP Address must be set";
const char* const kBadPort = "The range of Server UDP Port for syslog is 514 or 6000-65535.";

}  // namespace

TSystemLogServerForm::TSystemLogServerForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    EditButton->setText(QStringLiteral("Set"));
    AddEntries(kEntries, kEntryColumns);
    FormCreate();
}

bool TSystemLogServerForm::IsSyslogPort(const QString& text) {
    // For example 514 and 6000 pass, while 600, 5999 and 65536 fail both ranges.
    return CheckNumberText(text, kStandardSyslogPort, kStandardSyslogPort) ||
           CheckNumberText(text, kFirstFreeSyslogPort, kLastPort);
}

bool TSystemLogServerForm::CheckPort() {
    QLineEdit* port = EntryEdit(UdpPort);
    // An empty port passes here, and kSkipEmpty then leaves it out of the write.
    if (port->text().isEmpty() || IsSyslogPort(port->text())) return true;
    Refuse(QString::fromLatin1(kBadPort), port);
    return false;
}

void TSystemLogServerForm::AddButtonClick() {
    // Checked in order: index present, index not yet listed, address present, address valid, port;
    // the first failure stops the add.
    if (KeyEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kIndexMissing), KeyEdit);
    if (HasRowCaptioned(KeyEdit->text())) return Refuse(QString::fromLatin1(kIndexTaken), KeyEdit);
    QLineEdit* ip = EntryEdit(ServerIp);
    if (ip->text().isEmpty()) return Refuse(QString::fromLatin1(kIpMissing), ip);
    if (!CheckIpEdit(ip) || !CheckPort()) return;
    SelectRowStatus(QStringLiteral("createAndGo"));
    WriteHost();
}

void TSystemLogServerForm::EditButtonClick() {
    // Set checks no index, only the address and the port.
    if (!CheckIpEdit(EntryEdit(ServerIp)) || !CheckPort()) return;
    WriteHost();
}

// A field left empty keeps the host's value.
void TSystemLogServerForm::WriteHost() {
    WriteRow([this](OvAccessGuard& guard) { SkipByRules(guard, kSkipEmpty); });
}

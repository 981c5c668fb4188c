/*
 * Shows the router ports of each VLAN of a multicast snooping in a table and writes the chosen
 * VLAN's static and forbidden ports back. A RouterPortsTable picks the columns, whether a name
 * column exists, where status lines go and whether a read can be stopped. The static and forbidden
 * port pages are made read only while a read runs, and GetDone or GetButtonClick makes them
 * writable again. The dynamic page stays read only throughout.
 */
#include "trouterportsform.h"

#include <QLabel>
#include <QPushButton>

#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "tportpage.h"

namespace {

// Builds the table layout from the snooping's table. There is one key column, the VLAN, and writes
// are refused while a read runs.
constexpr TTableDialog::Layout LayoutOf(const RouterPortsTable& table) {
    return {.Table = table.Columns,
            .KeyCount = 1,
            .HasEdit = true,
            .HasCountLabel = false,
            .ItemType = MVT_FMV,
            .HasMemo = table.HasMemo,
            .InBackground = true,
            .HasStop = table.HasStop,
            .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
            .WriteWhileRunning = TTableDialog::WhileRunning::Refuse,
            .WriteNotComplete = "Get data not complete",
            .EmptyWithoutSelection = true};
}

}  // namespace

TRouterPortsForm::TRouterPortsForm(QWidget* owner, const RouterPortsTable& table)
    : TTableDialog(owner, LayoutOf(table)) {
    VlanIdLabel = new QLabel;
    AddEntryWidget(VlanIdLabel, 0, 0, QStringLiteral("VLAN ID"));
    Binding->Associate(0, VlanIdLabel);
    // The port-page items follow whatever columns came before them. With a name column, static,
    // dynamic and forbidden are items 2, 3 and 4. Without one they are items 1, 2 and 3.
    int item = 1;
    if (table.HasName) {
        VlanNameLabel = new QLabel;
        AddEntryWidget(VlanNameLabel, 0, 1, QStringLiteral("VLAN Name"));
        Binding->Associate(item++, VlanNameLabel);
    }
    StaticPage = AddPortPage(item++, QStringLiteral("Static Router Ports"));
    DynamicPage = AddPortPage(item++, QStringLiteral("Dynamic Router Ports"));
    ForbiddenPage = AddPortPage(item, QStringLiteral("Forbidden Router Ports"));
    DynamicPage->SetReadOnly(true);
    AddButton->hide();
    DeleteButton->hide();
    EditButton->setText(QStringLiteral("Set"));
    FormCreate();
}

void TRouterPortsForm::GetButtonClick() {
    // A read already under way is left alone, and the pages keep their state.
    if (!Ready.IsReady()) return;
    EnablePortPages(false);
    TTableDialog::GetButtonClick();
    // A read that has already ended here gets no GetDone to re-enable the pages, so they are
    // enabled now.
    if (Ready.IsReady()) EnablePortPages(true);
}

void TRouterPortsForm::GetDone(OvSNMPRequest2Controls&, const OvSNMPError&) { EnablePortPages(true); }

// The dynamic page is not touched here, because learned ports are never written.
void TRouterPortsForm::EnablePortPages(bool enabled) {
    StaticPage->SetReadOnly(!enabled);
    ForbiddenPage->SetReadOnly(!enabled);
}

void TRouterPortsForm::EditButtonClick() {
    if (!CheckWriteReady()) return;
    // The guard skips no column.
    WriteRow([](OvAccessGuard&) {});
}

/*
 * Shows the VLANs as the bridge currently holds them, read only, keyed by time mark and VLAN
 * index. It shows each VLAN's egress and untagged ports on read-only pages. A second binding reads
 * four bridge-wide figures into labels above the table. Nothing here writes, because the layout
 * has no edit and Add and Delete are hidden.
 */
#include "tvlancurrenttableform.h"

#include <QLabel>
#include <QPushButton>

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "tportpage.h"

namespace {

// These values are mapped to text for display of the VLAN Status column.
const OvOptionDef kVlanStatusOptions[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {}};
const OvOptionList kVlanStatuses(kVlanStatusOptions, OvOptionList::IntegerValues);
const OvOptionDef kConstraintTypeOptions[] = {{1, "independent"}, {2, "shared"}, {}};
const OvOptionList kConstraintTypes(kConstraintTypeOptions, OvOptionList::IntegerValues);

// The time mark and the VLAN are the row's index and no columns of their own.
const OvSNMPVarDef kVlanCurrent[] = {
    {" ", "VLAN Time Mark", SYN_TIMETICKS, ACC_NOTACCESS},
    {" ", "VLAN Index", SYN_GUAGE, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "VLAM FDB ID", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "VLAN Current Egress Ports", SYN_BITSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "VLAN Current Untagged Ports", SYN_BITSTR, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", SYN_INTEGER, ACC_READONLY, &kVlanStatuses},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "VLAN Creation Time", SYN_TIMETICKS, ACC_READONLY},
    {},
};

// The first FigureCount rows are read as captions by the constructor, so this array must hold at
// least that many before its end entry.
const OvSNMPVarDef kVlanFigures[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Number Deletes", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.9", "Constraint Set Default", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.10", "Constraint Type Default", SYN_INTEGER, ACC_READWRITE, &kConstraintTypes},
    {},
};

constexpr TTableDialog::Layout kLayout = {.Table = kVlanCurrent,
                                          .KeyCount = 2,
                                          .HasEdit = false,
                                          .HasCountLabel = true,
                                          .HasMemo = true,
                                          .InBackground = true,
                                          .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .EmptyWithoutSelection = true};
// The figures go two per row.
constexpr int kFigureColumns = 2;

}  // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    Figures = AddBinding(kVlanFigures);
    // Figure n goes to row n / 2 and column n % 2. So deletes is at (0,0), next free index at
    // (0,1), constraint set at (1,0) and constraint type at (1,1).
    for (int figure = 0; figure < FigureCount; ++figure) {
        FigureLabels[figure] = new QLabel;
        AddEntryWidget(FigureLabels[figure], figure / kFigureColumns, figure % kFigureColumns,
                       QString::fromLatin1(kVlanFigures[figure].Caption));
        // Each label is bound by its row in kVlanFigures, so labels and rows stay in the same
        // order.
        Figures->Associate(figure, FigureLabels[figure]);
    }
    AddPortPage(EgressPorts, QStringLiteral("Egress Ports"))->SetReadOnly(true);
    AddPortPage(UntaggedPorts, QStringLiteral("Untagged Ports"))->SetReadOnly(true);
    AddButton->hide();
    DeleteButton->hide();
    FormCreate();
}

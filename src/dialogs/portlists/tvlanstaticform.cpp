/*
 * Edits the 802.1Q static VLAN table: name, egress, forbidden and untagged ports, and row status.
 * A separate binding shows the next free VLAN index. Add checks the typed VLAN ID and writes the
 * row with createAndGo. Set writes the chosen row with whatever the Status combo holds.
 */
#include "tvlanstaticform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "inputchecks.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

namespace {

// The VLAN is the row's index and no column of its own.
constexpr OvSNMPVarDef kVlanStatic[] = {
    {" ", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", SYN_BITSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// This is read through its own binding, apart from the table, and shown in a label.
constexpr OvSNMPVarDef kNextFreeIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", SYN_GUAGE, ACC_READONLY},
    {},
};

// Reads and writes started while a read is still running are refused.
constexpr TTableDialog::Layout kLayout = {.Table = kVlanStatic,
                                          .KeyCount = 1,
                                          .HasEdit = true,
                                          .HasCountLabel = true,
                                          .HasMemo = true,
                                          .InBackground = true,
                                          .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .WriteWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .WriteNotComplete = "Get data not complete",
                                          .EmptyWithoutSelection = true};

const char* const kInvalidVlanId = "The VLAN ID must be from 1 to 4094.";

}  // namespace

TVlanStaticForm::TVlanStaticForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    VlanIdEdit = AddKeyEdit("%s", 0, 0, QStringLiteral("VLAN ID"));
    NameEdit = AddEntryEdit(Name, "%s", 0, 1);
    AddEntryCombo(RowStatus, 1, 0, QStringLiteral("Status"));
    NextFreeIndex = AddBinding(kNextFreeIndex);
    NextFreeIndexLabel = new QLabel;
    AddEntryWidget(NextFreeIndexLabel, 1, 1, QString::fromLatin1(kNextFreeIndex[0].Caption));
    NextFreeIndex->Associate(0, NextFreeIndexLabel);
    AddPortPage(EgressPorts, QStringLiteral("Egress Ports"));
    AddPortPage(ForbiddenEgressPorts, QStringLiteral("Forbidden Egress Ports"));
    AddPortPage(UntaggedPorts, QStringLiteral("Untagged Ports"));
    EditButton->setText(QStringLiteral("Set"));
    FormCreate();
}

void TVlanStaticForm::AddButtonClick() {
    // The write check comes first, so a running read is reported before a bad ID.
    if (!CheckWriteReady()) return;
    // A VLAN ID that is no number would be written as VLAN 0.
    if (!CheckNumberText(VlanIdEdit->text(), FirstVlanId, LastVlanId))
        return Refuse(QString::fromLatin1(kInvalidVlanId), VlanIdEdit);
    // createAndGo is the status that makes the switch create the row, so it is set just before the
    // write whatever the combo showed. For example, an ID of 4095 or "abc" is refused before this
    // point.
    RowStatusBox->setCurrentIndex(CreateAndGoIndex);
    WriteRow([](OvAccessGuard&) {});
}

void TVlanStaticForm::EditButtonClick() {
    if (!CheckWriteReady()) return;
    // The status written is the one chosen in the combo, so the user picks the row status for Set.
    WriteRow([](OvAccessGuard&) {});
}

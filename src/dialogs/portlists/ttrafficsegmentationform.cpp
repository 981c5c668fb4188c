/*
 * Lists, for every port, the ports it may forward to, and writes the chosen port's forward ports
 * with Set. The port number read from the switch is shown in a label and also split into unit and
 * port-of-unit, in two read-only edits. Add and Delete are hidden, so rows are only changed, never
 * created or removed.
 */
#include "ttrafficsegmentationform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "unitportnumbers.h"

namespace {

// The column order must match Item: SegmentationPort first and the key, ForwardPorts second and
// the only writable column.
const OvSNMPVarDef kTrafficSegmentation[] = {
    {VENDOR_ARC ".11.63.11.2.12.1.1.1", "Traffic Segmentation Port", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.12.1.1.2", "Traffic Segmentation Forward Ports", SYN_BITSTR, ACC_READWRITE},
    {},
};

const char* const kNotComplete = "Refresh not complete";
// A refresh or write started while a read is still running is refused, and both refusals use the
// same text. The read can be stopped.
constexpr TTableDialog::Layout kLayout = {.Table = kTrafficSegmentation,
                                          .KeyCount = 1,
                                          .HasEdit = true,
                                          .HasCountLabel = true,
                                          .InBackground = true,
                                          .HasStop = true,
                                          .RefreshWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .RefreshNotComplete = kNotComplete,
                                          .WriteWhileRunning = TTableDialog::WhileRunning::Refuse,
                                          .WriteNotComplete = kNotComplete,
                                          .EmptyWithoutSelection = true};

// Room for a unit or port number.
constexpr int kNumberEditWidth = 60;

}  // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    PortLabel = new QLabel;
    AddEntryWidget(PortLabel, 0, 0, QStringLiteral("Port"));
    Binding->Associate(SegmentationPort, PortLabel);
    UnitEdit = new QLineEdit;
    // Unit and port are derived from the label on each click and never written, so they are not
    // editable.
    UnitEdit->setReadOnly(true);
    AddEntryWidget(UnitEdit, 0, 1, QStringLiteral("Unit"));
    PortEdit = new QLineEdit;
    PortEdit->setReadOnly(true);
    AddEntryWidget(PortEdit, 0, 2, QStringLiteral("Port of Unit"));
    for (QLineEdit* edit : {UnitEdit, PortEdit}) edit->setMaximumWidth(kNumberEditWidth);
    ForwardPortPage = AddPortPage(ForwardPorts, QStringLiteral("Forward Ports"));
    AddButton->hide();
    DeleteButton->hide();
    EditButton->setText(QStringLiteral("Set"));
    FormCreate();
}

void TTrafficSegmentationForm::ListView1Click() {
    TTableDialog::ListView1Click();
    // With no row chosen all three fields are emptied, so no stale port stays shown.
    if (!HasSelection()) {
        PortLabel->clear();
        UnitEdit->clear();
        PortEdit->clear();
        return;
    }
    // A label text that is not a number reads as 0 through toInt.
    const UnitPort at = UnitPortOf(PortLabel->text().toInt());
    UnitEdit->setText(QString::number(at.Unit));
    PortEdit->setText(QString::number(at.Port));
}

void TTrafficSegmentationForm::EditButtonClick() {
    if (!CheckWriteReady()) return;
    // The guard skips nothing, so the write takes the forward ports from the page as ticked.
    WriteRow([](OvAccessGuard&) {});
}

/*
 * Lists the 802.1Q settings of each port and edits the selected port's VLAN ID, frame types,
 * ingress filtering and GVRP status. One asynchronous binding with one key column fills the list
 * and the controls below it. Its completion callbacks do the rest: Set records the selected port,
 * and once the table has been read again, TableRead selects that port once more. Refresh and Set
 * are refused with a message while a request still runs. Set stays disabled until a row is
 * selected.
 */
#include "tvlanportinfomationform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "listview.h"
#include "messagebox.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "pagedefinitions.h"

namespace {

// Codes for the frame-type column: 1 admits all frames, 2 only VLAN-tagged ones.
const OvOptionDef kFrameTypeOptions[] = {{1, "admitAll"}, {2, "admitOnlyVlanTagged"}, {}};
const OvOptionList kFrameTypes(kFrameTypeOptions, OvOptionList::IntegerValues);

// The first entry, not accessible, is the single key column (keyCount 1 below): the port.
constexpr OvSNMPVarDef kPortVlanTable[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Port Acceptable Frame Types", SYN_INTEGER, ACC_READWRITE, &kFrameTypes},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Port Ingress Filtering", SYN_INTEGER, ACC_READWRITE, &OptTrueFalse},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "Port GVRP Status", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "Port GVRP Failed Registrations", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "Port GVRP Last PDU Origin", SYN_MACADDRESS, ACC_READONLY},
    {},
};
// Positions in kPortVlanTable. The read-only counter and last PDU origin have no control, so they
// stop here.
enum PortVlanItem { Port, Pvid, AcceptableFrameTypes, IngressFiltering, GvrpStatus };
// A VLAN ID, as the switch takes it.
constexpr const char* kPvidFormat = "%i{n1x4094l4}";
constexpr int kListWidth = 640;
constexpr int kListHeight = 240;

}  // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* owner)
    : TStatusDialog(owner, StatusPlace::Memo, CommandsAt::Left) {
    ListView1 = new ListView(this);
    ListView1->setMinimumSize(kListWidth, kListHeight);
    Content->addWidget(ListView1, 1);
    Binding = NewBinding(kPortVlanTable, MVT_FMV, 1, OvSNMPRequest2Controls::Asynchronous);
    Binding->BindListView(ListView1, true);

    auto* form = new QFormLayout;
    const OvSNMPVarList& list = Binding->Request.List;
    edtPvid = new QLineEdit(this);
    form->addRow(ToQt(list.Item(Pvid).Caption), edtPvid);
    Binding->AssociateFormatted(Pvid, kPvidFormat, edtPvid);
    const auto addCombo = [&](int item) {
        auto* box = new QComboBox(this);
        form->addRow(ToQt(list.Item(item).Caption), box);
        Binding->Associate(item, box);
        return box;
    };
    cbxAcceptableFrameTypes = addCombo(AcceptableFrameTypes);
    cbxIngressFiltering = addCombo(IngressFiltering);
    cbxGvrpStatus = addCombo(GvrpStatus);
    Content->addLayout(form);

    RefreshBtn = AddCommand(QStringLiteral("Refresh"));
    SetBtn = AddCommand(QStringLiteral("Set"));
    // The error record is ignored, so the selection is restored after every read, failed or not.
    Binding->OnGetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError&) { TableRead(); };
    Binding->OnSetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { Written(record); };
    connect(RefreshBtn, &QPushButton::clicked, this, &TVLanPortInfomationForm::RefreshBtnClick);
    connect(SetBtn, &QPushButton::clicked, this, &TVLanPortInfomationForm::SetBtnClick);
    connect(ListView1, &ListView::ItemSelected, this, &TVLanPortInfomationForm::ListView1Click);
    // Disables Set before anything is selected.
    ListView1Click();
    RefreshBtnClick();
}

void TVLanPortInfomationForm::RefreshBtnClick() {
    if (Binding->Busy) return MessageBox::Inform(this, QString::fromLatin1(NotComplete));
    try {
        Binding->Get();
    } catch (const OvException& e) {
        ShowMessage(ToQt(e.what()));
    }
    // For a read still running in the background, this reflects the list as it stands; TableRead
    // updates it once the read is done.
    ListView1Click();
}

// A port is written only when one is selected: the write goes to its row.
void TVLanPortInfomationForm::ListView1Click() { SetBtn->setEnabled(!ListView1->Selected().IsNull()); }

void TVLanPortInfomationForm::SetBtnClick() {
    if (Binding->Busy) return MessageBox::Inform(this, QString::fromLatin1(NotComplete));
    const ListItem selected = ListView1->Selected();
    if (!selected) return;
    // Column 0 holds the port, kept as text to find its row after the table is read again.
    writtenPort_ = ListView1->Cell(selected, 0);
    try {
        Binding->Set(true, true);
    } catch (const OvException& e) {
        // A write that failed to start leaves no port to select again.
        writtenPort_.clear();
        ShowMessage(ToQt(e.what()));
    }
}

void TVLanPortInfomationForm::Written(const OvSNMPError& record) {
    // Refused: the table is not read again, and the port stays selected.
    if (record.Code != 0) writtenPort_.clear();
}

void TVLanPortInfomationForm::TableRead() {
    // Stops at once when no port is waiting. Every matching row is selected in turn, so the last
    // match stays selected.
    for (int row = 0; !writtenPort_.isEmpty() && row < ListView1->RowCount(); ++row)
        if (ListView1->Cell(ListView1->Row(row), 0) == writtenPort_) ListView1->SelectRow(row);
    // Cleared after each read, so a later Refresh leaves the selection alone.
    writtenPort_.clear();
    ListView1Click();
}

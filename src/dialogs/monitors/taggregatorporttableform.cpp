/*
 * Shows the switch's LACP port table in a list and edits the selected port's admin keys, its
 * partner admin system ID and its admin states. Each of the four state columns fills a tab of
 * eight check boxes: the admin ones can be edited, the oper ones only show. The three key fields
 * are formatted edits. Refresh reads the table and clears the controls, and a finished read
 * enables them. Edit writes asynchronously. A write that succeeds reads the table again; one that
 * is refused or never starts clears the controls and disables Edit.
 */
#include "taggregatorporttableform.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "inputchecks.h"
#include "listview.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// One row for each port, keyed by the port index. The writable columns are the admin keys, the
// partner admin system ID and the admin states.
constexpr OvSNMPVarDef kLacpPorts[] = {
    {VENDOR_ARC ".12.4.1.2.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.4.1.2.1.1.2", "Actor System Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.3", "Actor System ID", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.4", "Actor Admin Key", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.4.1.2.1.1.5", "Actor Oper Key", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.6", "Partner Admin System Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.7", "Partner Oper System Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.8", "Partner Admin System ID", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.4.1.2.1.1.9", "Partner Oper System ID", SYN_MACADDRESS, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.10", "Partner Admin Key", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.4.1.2.1.1.11", "Partner Oper Key", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.12", "Selected Agg ID", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.13", "Attached Agg ID", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.14", "Actor Port", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.15", "Actor Port Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.16", "Partner Admin Port", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.17", "Partner Oper Port", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.18", "Partner Admin Port Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.19", "Partner Oper Port Priority", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.20", "Actor Admin State", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.4.1.2.1.1.21", "Actor Oper State", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.22", "Partner Admin State", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.4.1.2.1.1.23", "Partner Oper State", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".12.4.1.2.1.1.24", "Aggregate Or Individual", SYN_INTEGER, ACC_READONLY, &OptTrueFalse},
    {},
};
// Indexes into kLacpPorts of the columns bound to controls; the four states are consecutive,
// starting at 19.
enum LacpItem {
    ActorAdminKey = 3,
    PartnerAdminSystemId = 7,
    PartnerAdminKey = 9,
    ActorAdminState = 19,
    ActorOperState,
    PartnerAdminState,
    PartnerOperState,
};
// Formats handed to AssociateFormatted, for the two key edits and for the system ID edit.
constexpr const char* kKeyFormat = "%i{n0x65535l5}";
constexpr const char* kSystemIdFormat = "%s{l12}";
// Names of state bits 0 to 7, one check box each.
constexpr const char* kStateBitNames[TAggregatorPortTableForm::StateBits] = {
    "lacpActivity", "lacpTimeout",  "aggregation", "synchronisation",
    "collecting",   "distributing", "defaulted",   "expired"};
// All eight state bits, bound to the boxes of a page.
constexpr const char* kAllBits = "0,1,2,3,4,5,6,7";

// Keeps the user's clicks and keys from a control that only shows.
class ShowOnly : public QObject {
public:
    using QObject::QObject;

protected:
    // Mouse presses, releases and double clicks, and key presses and releases, are swallowed;
    // every other event, painting included, passes through.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return true;
            default:
                return false;
        }
    }
};
constexpr int kListHeight = 200;
constexpr int kTabMargin = 8;

}  // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(QWidget* owner)
    : TStatusDialog(owner, StatusPlace::Memo, CommandsAt::Left) {
    // One filter, shared by all the oper-state boxes.
    showOnly_ = new ShowOnly(this);
    ListView1 = new ListView(this);
    ListView1->setMinimumHeight(kListHeight);
    Content->addWidget(ListView1, 1);
    Binding = NewBinding(kLacpPorts, MVT_FMV, 1, OvSNMPRequest2Controls::Asynchronous);
    Binding->BindListView(ListView1, true);

    auto* entries = new QHBoxLayout;
    PageControl1 = new QTabWidget(this);
    // The admin pages take the user's changes; the oper pages only show.
    PageControl1->addTab(NewStatePage(ActorAdmin, ActorAdminState, true), QStringLiteral("Actor Admin State"));
    PageControl1->addTab(NewStatePage(ActorOper, ActorOperState, false), QStringLiteral("Actor Oper State"));
    PageControl1->addTab(NewStatePage(PartnerAdmin, PartnerAdminState, true), QStringLiteral("Partner Admin State"));
    PageControl1->addTab(NewStatePage(PartnerOper, PartnerOperState, false), QStringLiteral("Partner Oper State"));
    // Every page's tab in sight.
    PageControl1->setMinimumWidth(PageControl1->tabBar()->sizeHint().width() + kTabMargin);
    entries->addWidget(PageControl1);
    auto* keys = new QFormLayout;
    // Adds a captioned row, binds the column's formatted text to it and returns the edit.
    const auto addEdit = [&](int item, const char* format) {
        auto* edit = new QLineEdit(this);
        keys->addRow(ToQt(Binding->Request.List.Item(item).Caption), edit);
        Binding->AssociateFormatted(item, format, edit);
        // Wide enough for thirteen digits.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
        return edit;
    };
    edtActorAdminKey = addEdit(ActorAdminKey, kKeyFormat);
    edtPartnerAdminSystemId = addEdit(PartnerAdminSystemId, kSystemIdFormat);
    edtPartnerAdminKey = addEdit(PartnerAdminKey, kKeyFormat);
    entries->addLayout(keys);
    Content->addLayout(entries);

    GetBtn = AddCommand(QStringLiteral("Refresh"));
    btnEdit = AddCommand(QStringLiteral("Edit"));
    btnClose = AddCloseCommand();
    // Any finished read enables the controls, whatever its error code.
    Binding->OnGetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError&) { TableRead(); };
    // Code 0 means the write was taken.
    Binding->OnSetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { Written(record.Code == 0); };
    connect(GetBtn, &QPushButton::clicked, this, &TAggregatorPortTableForm::GetBtnClick);
    connect(btnEdit, &QPushButton::clicked, this, &TAggregatorPortTableForm::btnEditClick);
    connect(ListView1, &ListView::ItemSelected, this, &TAggregatorPortTableForm::ListView1Click);
    Ready.Watch(*Binding);
    // Nothing to edit before the table has come.
    EnableEntries(false);
    GetBtnClick();
}

QWidget* TAggregatorPortTableForm::NewStatePage(StatePage page, int item, bool writable) {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    for (int bit = 0; bit < StateBits; ++bit) {
        auto* box = new QCheckBox(QString::fromLatin1(kStateBitNames[bit]), panel);
        // An operational state is the switch's to change: shown, never taken.
        if (!writable) {
            box->installEventFilter(showOnly_);
            box->setFocusPolicy(Qt::NoFocus);
        }
        // Two rows of four: bit 5, for example, goes to row 1, column 1.
        grid->addWidget(box, bit / 4, bit % 4);
        StateBoxes[page][bit] = box;
    }
    // The page's boxes are bound, in bit order, to the state column.
    Binding->AssociateBits(item, kAllBits, QList<QCheckBox*>(StateBoxes[page].begin(), StateBoxes[page].end()));
    return panel;
}

void TAggregatorPortTableForm::GetBtnClick() {
    // While a read or write runs, Refresh does nothing and clears nothing.
    if (!Ready.IsReady()) return;
    Ready.Run([this] {
        try {
            Binding->Get();
        } catch (const OvException& e) {
            ShowMessage(ToQt(e.what()));
        }
    });
    // Stale values are removed at once, and Edit follows the current selection.
    ClearEntries();
    ListView1Click();
}

void TAggregatorPortTableForm::TableRead() { EnableEntries(true); }

// Edit is enabled only while a row is selected.
void TAggregatorPortTableForm::ListView1Click() { btnEdit->setEnabled(!ListView1->Selected().IsNull()); }

void TAggregatorPortTableForm::btnEditClick() {
    if (!Ready.IsReady() || ListView1->Selected().IsNull()) return;
    // A partner system ID that CheckHexEdit refuses, checked for 12 digits, stops the write.
    if (!CheckHexEdit(edtPartnerAdminSystemId, 12, QString::fromLatin1(InvalidMac))) return;
    Ready.Run([this] {
        try {
            Binding->Set(false, true);
        } catch (const OvException& e) {
            ShowMessage(ToQt(e.what()));
        }
    });
    // If no write is under way after the call, as when Set threw, the write counts as refused.
    if (!Binding->Busy) Written(false);
}

void TAggregatorPortTableForm::Written(bool accepted) {
    // A write that was taken is read back at once.
    if (accepted) return GetBtnClick();
    // What the controls hold was not taken: nothing of it stays.
    btnEdit->setEnabled(false);
    ClearEntries();
}

// Unchecks every state box on all four pages and empties the three edits.
void TAggregatorPortTableForm::ClearEntries() {
    for (const auto& page : StateBoxes)
        for (QCheckBox* box : page) box->setChecked(false);
    for (QLineEdit* edit : {edtActorAdminKey, edtPartnerAdminSystemId, edtPartnerAdminKey}) edit->clear();
}

// Admin and oper boxes alike; the oper ones still swallow input through ShowOnly.
void TAggregatorPortTableForm::EnableEntries(bool enabled) {
    for (const auto& page : StateBoxes)
        for (QCheckBox* box : page) box->setEnabled(enabled);
    for (QLineEdit* edit : {edtActorAdminKey, edtPartnerAdminSystemId, edtPartnerAdminKey}) edit->setEnabled(enabled);
}

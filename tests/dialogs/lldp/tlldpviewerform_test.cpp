/*
 * Checks read-only LLDP tables that are listed and never written: the remote systems and the local
 * and remote IEEE 802.3 link aggregation. Each Viewer entry gives a form factory, the row count
 * the simulated switch serves, a column to make fail and some full rows that are expected.
 * Bit-string columns are expected as names, such as " aggCapable,aggEnabled" for C0. The rows are
 * found by their key cells, whose count comes from the form's request.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <ostream>
#include <vector>

#include "listview.h"
#include "lldptest.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tlldpdot3linkaggform.h"
#include "tlldpdot3remotelinkaggform.h"
#include "tlldpremoteform.h"

namespace {

// A read-only table, with rows as the simulated switch serves them.
struct Viewer {
    const char* name;
    std::function<TLldpViewerForm*()> create;
    // The row count, which must match both the list and CountLabel.
    int rows;
    // The tests make this column's reads fail with error status 5.
    const char* column;             // a column OID below 1.0.8802.1.1.2.1, to make fail
    // Each row's first KeyCount cells locate it, and then the whole row must match.
    std::vector<QStringList> some;  // keys first
};

void PrintTo(const Viewer& viewer, std::ostream* os) { *os << viewer.name; }

const Viewer kViewers[] = {
    {"Remote",
     [] { return new TLLDPRemoteForm(nullptr); },
     7,
     "4.1.1.4",
     {{"0:00:43.10", "5", "3", "networkAddress", "010A5A5A01", "interfaceAlias", "ge-0/0/3", "lab uplink", "core-rtr-1",
       "Edge router, release 18.4R2", " bridge,router", " router"},
      {"0:02:00.00", "17", "5", "local", "7372762D6261636B75702D3032", "interfaceName", "eth0", "onboard 1 GbE",
       "srv-backup-02", "Linux 6.1.0 x86_64", " other", " stationOnly"}}},
    {"LocalLinkAggregation",
     [] { return new TLLDPDot3LinkAggForm(nullptr); },
     28,
     "5.4623.1.2.3.1.1",
     {{"1", " aggCapable,aggEnabled", "1001"}, {"3", " aggCapable", "0"}}},
    {"RemoteLinkAggregation",
     [] { return new TLLDPDot3RemoteLinkAggForm(nullptr); },
     6,
     "5.4623.1.3.3.1.1",
     {{"0:00:15.20", "1", "1", " aggCapable,aggEnabled", "1047"}, {"0:01:38.76", "12", "4", " ", "0"}}},
};

class LldpViewer : public LldpTest, public ::testing::WithParamInterface<Viewer> {
protected:
    void SetUp() override {
        LldpTest::SetUp();
        form = &Open(GetParam().create());
    }

    TLldpViewerForm* form = nullptr;
};

TEST_P(LldpViewer, ListsTheTableWithItsBitStringsByNameAndCountsTheRows) {
    EXPECT_EQ(form->ListView1->RowCount(), GetParam().rows);
    EXPECT_EQ(form->CountLabel->text(), QString::number(GetParam().rows));
    // The number of leading key columns, taken from the form's request and not from the table
    // data.
    const int keys = form->Binding->Request.List.KeyCount;
    // A row that is not found gives an empty list and fails the comparison.
    for (const QStringList& row : GetParam().some) EXPECT_EQ(RowCells(form->ListView1, row.mid(0, keys)), row);
    EXPECT_TRUE(form->StatusBar1->PanelText(0).startsWith("Get: Ok. Receive at "));
    // Nothing to write, nothing to add or delete.
    EXPECT_FALSE(form->AddButton->isVisible());
    EXPECT_FALSE(form->EditButton->isVisible());
    EXPECT_FALSE(form->DeleteButton->isVisible());
}

TEST_P(LldpViewer, RefreshReadsTheTableAgainAndCloseClosesTheDialog) {
    Click(form->GetButton);
    // Only reads went out. The journal was cleared when the dialog opened, so any count above zero
    // comes from the click.
    EXPECT_GT(Reads(), 0);
    EXPECT_EQ(form->ListView1->RowCount(), GetParam().rows);
    EXPECT_TRUE(Written().empty());
    Click(form->CloseButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->IsClosed());
}

TEST_P(LldpViewer, AReadThatFailsIsToldInTheStatusBar) {
    // Makes reads of this column fail with error status 5.
    switch_.SetErrorFor("1.0.8802.1.1.2.1." + std::string(GetParam().column), 5);  // genErr
    Click(form->GetButton);
    EXPECT_EQ(form->StatusBar1->PanelText(0), "(SNMP) Cannot perform operation, General Error!");
    // After the failed read, the count label still equals the rows the list shows.
    EXPECT_EQ(form->CountLabel->text(), QString::number(form->ListView1->RowCount()));
}

INSTANTIATE_TEST_SUITE_P(Tables, LldpViewer, ::testing::ValuesIn(kViewers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

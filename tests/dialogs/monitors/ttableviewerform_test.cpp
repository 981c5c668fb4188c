/*
 * Drives the monitor table forms against the simulated switch and checks what their lists show.
 * Open brings a form up with its first read done, and Column, Click, WaitFor and LastLine come
 * from MonitorTest. TableViewer adds only Titles. The tests cover the MAC statistics and
 * diagnostics columns, Refresh picking up counters that keep rising, a port capabilities read
 * running in the background, and a silent switch being reported in the memo.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "listview.h"
#include "monitortest.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsettings.h"
#include "tdiagnosticsinformationform.h"
#include "tmacstatistictableform.h"
#include "tportcapabilities8021dform.h"

namespace {

class TableViewer : public MonitorTest {
protected:
    // Collects the header titles from column 0 up to ColumnCount() - 1, so a list with no columns
    // gives an empty QStringList.
    static QStringList Titles(const ListView* list) {
        QStringList titles;
        for (int column = 0; column < list->ColumnCount(); ++column) titles << list->ColumnTitle(column);
        return titles;
    }
};

TEST_F(TableViewer, MacStatisticsListEachSupplicantByItsAddressAndPort) {
    TMacStatisticTableForm& form = Open<TMacStatisticTableForm>();
    EXPECT_EQ(Titles(form.ListView1),
              (QStringList{"PAE MAC Address", "PAE Port Number", "Auth EAPOL Frames RX", "Auth EAPOL Frames TX",
                           "Auth EAPOL Start Frames RX", "Auth EAPOL Logoff Frames RX", "Auth EAPOL Resp ID Frames RX",
                           "Auth EAPOL Resp Frames RX", "Auth EAPOL Req ID Frames TX", "Auth EAPOL Req Frames TX",
                           "Auth Invalid EAPOL Frames RX", "Auth EAP Length Error Frames RX",
                           "Auth Last EAPOL Frame Version", "Auth Last EAPOL Frame Source"}));
    // Each row is keyed by a supplicant's address, and the port numbers below line up row by row
    // with these addresses.
    EXPECT_EQ(Column(form.ListView1, 0), (QStringList{"001E58102001", "001E58102002", "001E58ABCDEF"}));
    EXPECT_EQ(Column(form.ListView1, 1), (QStringList{"3", "5", "12"}));
    EXPECT_EQ(Column(form.ListView1, 12), (QStringList{"2", "2", "2"}));
    // The last-frame source column holds the same address as column 0 in every row, so each
    // supplicant's last frame came from its own address.
    EXPECT_EQ(Column(form.ListView1, 13), Column(form.ListView1, 0));
    // The counters move while the test runs, so only a lower bound can be checked for the third
    // supplicant.
    EXPECT_GE(Column(form.ListView1, 2)[2].toLongLong(), 52);
    EXPECT_TRUE(LastLine(form.Memo1).startsWith("Get: Ok"));
}

TEST_F(TableViewer, DiagnosticsListEighteenCountersOfEachSupplicant) {
    TDiagnosticsInformationForm& form = Open<TDiagnosticsInformationForm>();
    ASSERT_EQ(form.ListView1->ColumnCount(), 20);
    EXPECT_EQ(form.ListView1->ColumnTitle(2), "Enters Connecting");
    EXPECT_EQ(form.ListView1->ColumnTitle(19), "Backend Auth Fails");
    // The ports are 3, 5 and 12, so the counter column below traces to 5 + 0, 5 + 2 and 5 + 0.
    EXPECT_EQ(Column(form.ListView1, 1), (QStringList{"3", "5", "12"}));
    // Enters Connecting: 5 + port % 3.
    EXPECT_EQ(Column(form.ListView1, 2), (QStringList{"5", "7", "5"}));
}

TEST_F(TableViewer, RefreshReadsTheCountersAgainAsTheyHaveMoved) {
    TMacStatisticTableForm& form = Open<TMacStatisticTableForm>();
    const long long first = Column(form.ListView1, 2)[0].toLongLong();
    // WaitFor keeps calling the lambda, and each pass clicks Refresh and rereads the first row.
    // The wait ends once a read shows the counter above the value taken when the form opened.
    ASSERT_TRUE(WaitFor([&] {
        Click(form.RefreshBtn);
        return Column(form.ListView1, 2)[0].toLongLong() > first;
    }));
    EXPECT_EQ(form.ListView1->RowCount(), 3);
    // Reads counts the requests the simulated switch received at this vendor OID, so at least one
    // proves Refresh went to the switch.
    EXPECT_GE(Reads(SimSwitch::VendorOid(".12.3.6.2.1.1")), 1);
}

TEST_F(TableViewer, PortCapabilitiesAreReadInTheBackground) {
    TPortCapabilities8021dForm& form = Open<TPortCapabilities8021dForm>();
    EXPECT_EQ(Titles(form.ListView1), (QStringList{"Port", "Port Capabilities"}));
    EXPECT_EQ(form.ListView1->RowCount(), 28);
    EXPECT_EQ(Column(form.ListView1, 1).first(), "E0");
    // The 200 delay keeps the first read running long enough for Busy to be seen and for the
    // second click to land while it runs.
    switch_.SetDelay(200);
    Click(form.RefreshBtn);
    EXPECT_TRUE(form.Binding->Busy);
    // A second Refresh while the first reads starts no other read.
    Click(form.RefreshBtn);
    ASSERT_TRUE(Idle());
    // A read start shows in the journal as a request with a single varbind at the table's first
    // OID. Exactly one such entry means the second Refresh sent nothing.
    int starts = 0;
    for (const SimJournalEntry& entry : switch_.Journal())
        starts += entry.varbinds.size() == 1 && entry.varbinds[0].oid == "1.3.6.1.2.1.17.6.1.1.4.1.1";
    EXPECT_EQ(starts, 1);
    // The list still has all 28 rows after the one read, so the ignored click did not clear it.
    EXPECT_EQ(form.ListView1->RowCount(), 28);
}

TEST_F(TableViewer, ASilentSwitchIsToldInTheMemo) {
    // The short timeout is set before the form opens, so the read against the silent switch fails
    // quickly.
    DefaultSettings().Timeout = 20;
    TDiagnosticsInformationForm& form = Open<TDiagnosticsInformationForm>();
    switch_.SetSilent(true);
    Click(form.RefreshBtn);
    EXPECT_FALSE(LastLine(form.Memo1).startsWith("Get: Ok"));
    EXPECT_FALSE(LastLine(form.Memo1).isEmpty());
    // The failed read leaves the list with no rows.
    EXPECT_EQ(form.ListView1->RowCount(), 0);
}

}  // namespace

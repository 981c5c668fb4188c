/*
 * Opens the bandwidth control table page against the simulated switch with one fault at a time. It
 * checks that the read ends, how many rows the page keeps and what its memo says. A second test
 * calls the binding's Get synchronously and expects an exception instead of a memo line. SetUp
 * sets the settings each Open reads: a timeout and a 200-row cap on table walks.
 */
#include <QApplication>
#include <QPlainTextEdit>

#include "listview.h"
#include "ovexception.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsettings.h"
#include "ovvendor.h"
#include "pagetest.h"
#include "tconfigform.h"
#include "tlistviewpanel.h"
#include "tmsgpanel.h"
#include "tsnmplistviewpanel.h"

namespace {

// The fault texts name columns of the table under this prefix.
#define BANDWIDTH VENDOR_ARC ".11.63.11.2.3.1.1"

const QStringList kBandwidthPage{"Layer 2 Management", "QoS Management", "Bandwidth Control Table"};

// fault goes to AddFault; status must appear in the memo.
struct Hostility {
    const char* fault;
    int rows;  // rows the page shows when its read has ended
    const char* status;
};

// A table page read from an agent that misbehaves: the read ends, the page
// keeps what it read, and its memo says why it stopped.
class HostileAgentPage : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        DefaultSettings().Timeout = 20;
        // The endless case relies on this cap: it expects exactly 200 rows.
        DefaultSettings().Walk.MaxTableRows = 200;
    }
    static std::string Memo(TConfigForm& form) {
        return form.findChild<TSNMPListViewPanel*>()->Messages()->Memo->toPlainText().toStdString();
    }
    static int Rows(TConfigForm& form) { return form.findChild<TSNMPListViewPanel*>()->ListPanel->List->RowCount(); }
};

TEST_F(HostileAgentPage, TheReadEndsWithWhatItReadAndSaysWhy) {
    const Hostility cases[] = {
        {"cycle " BANDWIDTH ".2 6", 5, "OID not increasing, the table walk was stopped!"},
        {"backwards " BANDWIDTH ".4", 2, "OID not increasing, the table walk was stopped!"},
        {"endless " BANDWIDTH ".5", 200, "Too many rows, the table walk was stopped!"},
        {"nobindings", 0, "(SNMPClass) Invalid Pdu!"},
        {"garbage", 0, "(SNMPClass) SNMP request timed out!"},
        {"wrongid", 0, "(SNMPClass) SNMP request timed out!"},
    };
    for (const Hostility& c : cases) {
        // Clearing first leaves each case with only its own fault.
        switch_.ClearFaults();
        switch_.AddFault(c.fault);
        auto form = Open(kBandwidthPage);
        OvSNMPRequest2Edits* binding = form->Bindings.first();
        // Busy is still set if Open returned while the read was running.
        ASSERT_FALSE(binding->Busy) << c.fault << ": the read did not end";
        EXPECT_EQ(Rows(*form), c.rows) << c.fault;
        EXPECT_NE(Memo(*form).find(c.status), std::string::npos) << c.fault << ": " << Memo(*form);
        form->close();
    }
}

TEST_F(HostileAgentPage, ASynchronousRefreshReturnsWithTheFailure) {
    switch_.AddFault("cycle " BANDWIDTH ".3 9");
    auto form = Open(kBandwidthPage);
    OvSNMPRequest2Edits* binding = form->Bindings.first();
    // In synchronous mode the failure comes back from Get as an OvException; -529 is the code this
    // test expects.
    binding->Mode = OvSNMPRequest2Edits::Synchronous;
    try {
        binding->Get();
        ADD_FAILURE() << "no exception";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -529);
    }
    EXPECT_FALSE(binding->Busy);
    EXPECT_LE(Rows(*form), 2 * 8) << "what the two reads showed, no more";
    form->close();
}

}  // namespace

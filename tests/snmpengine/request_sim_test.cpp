/*
 * Exercises OvSNMPRequest against the simulated switch over SNMPv3 authPriv as ShaDesUser. It
 * checks one GET for a scalar group, an asynchronous get-next walk, a write of selected items
 * only, a walk cut short when the switch goes silent, and an agent error raised as an exception.
 * SimRequest's SetUp writes the v3 security settings after the base setup, and Make builds
 * requests that copy them. AsyncWalker chains GetAsync calls from its own completion and records
 * each row's index and RX rate and every completion code. It can run a hook after each row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ovexception.h"
#include "ovsnmprequest.h"
#include "ovsnmpsettings.h"
#include "ovvendor.h"
#include "simsessiontest.h"

namespace {

const OvSNMPVarDef kSystemScalars[] = {
    {VENDOR_ARC ".11.63.11.2.1.2.2", "System IP", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.3", "Subnet Mask", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.4", "Default Gateway", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.1.2.7", "IGMP Snooping", SYN_INTEGER, ACC_READWRITE},
    {},
};

// The index column is not-accessible, so each get-next carries the four other columns.
const OvSNMPVarDef kBandwidthControlTable[] = {
    {VENDOR_ARC ".11.63.11.2.3.1.1.1", "QoS Bandwidth Port Index", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.3.1.1.2", "QoS Bandwidth RX Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.3.1.1.3", "QoS Bandwidth TX Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.3.1.1.4", "QoS Bandwidth RADIUS RX Rate", SYN_INTEGER, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.3.1.1.5", "QoS Bandwidth RADIUS TX Rate", SYN_INTEGER, ACC_READONLY},
    {},
};

class SimRequest : public SimSessionTest {
protected:
    void SetUp() override {
        SimSessionTest::SetUp();
        DefaultSettings().Security.Version = 3;
        DefaultSettings().Security.SecurityModel = 3;
        DefaultSettings().Security.SecurityLevel = 3;
        DefaultSettings().Security.SecurityName = SimSwitch::ShaDesUser;
        DefaultSettings().Security.AuthPassword = SimSwitch::ShaPassword;
        DefaultSettings().Security.PrivPassword = SimSwitch::DesPassword;
        DefaultSettings().Security.AuthProtocol = 3;
        DefaultSettings().Security.PrivProtocol = 2;
    }
    std::unique_ptr<OvSNMPRequest> Make(const OvSNMPVarDef* table, uint8_t itemType, int keys) {
        auto r = std::make_unique<OvSNMPRequest>();
        r->List.Assign(OvSNMPVarList(table, itemType, keys));
        return r;
    }
};

// Walks a table through GetAsync, one row per completion.
struct AsyncWalker {
    // The request is driven from the callback, so it must outlive the walk.
    OvSNMPRequest* request = nullptr;
    std::vector<std::string> rxRates;
    std::vector<int32_t> codes;
    bool finished = false;
    // afterRow gets the number of rows recorded so far. It runs before the next GetAsync, so
    // anything it changes on the switch affects the next request.
    std::function<void(int rows)> afterRow;
    static void Row(void* self, OvSNMPError& record, OvSNMPVarList& list) {
        auto* w = static_cast<AsyncWalker*>(self);
        w->codes.push_back(record.Code);
        if (record.Code == 0 && list.Item(1).Value != "(NOTDONE)")
            w->rxRates.push_back(list.Item(0).Value + ":" + list.Item(1).Value);
        if (record.Finished) {
            w->finished = true;
            return;
        }
        if (w->afterRow) w->afterRow(static_cast<int>(w->rxRates.size()));
        w->request->GetAsync(&AsyncWalker::Row, w, false);
    }
};

TEST_F(SimRequest, ScalarGroupIsReadWithOneGet) {
    auto r = Make(kSystemScalars, SVT_SV, 0);
    switch_.ClearJournal();
    EXPECT_FALSE(r->FetchRow(true));
    EXPECT_EQ(r->List.Item(0).Value, "10.90.90.90");
    EXPECT_EQ(r->List.Item(1).Value, "255.255.255.0");
    EXPECT_EQ(r->List.Item(3).Value, "3");
    const auto journal = switch_.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].operation, "GET");
    EXPECT_EQ(journal[0].version, "v3");
    EXPECT_EQ(journal[0].security, "shades:authPriv");
    // All five scalars go in one GET in table order, so varbinds[3] is RMON State at instance .0.
    ASSERT_EQ(journal[0].varbinds.size(), 5u);
    EXPECT_EQ(journal[0].varbinds[3].oid, VENDOR_ARC ".11.63.11.2.1.2.16.0");
}

TEST_F(SimRequest, TableIsWalkedAsynchronouslyThroughTheEventPump) {
    // With bulk off, every request is a get-next, which makes the journal count exact.
    DefaultSettings().Walk.BulkWalks = false;
    auto r = Make(kBandwidthControlTable, MVT_UMV, 1);
    AsyncWalker walker;
    walker.request = r.get();
    switch_.ClearJournal();
    r->GetAsync(&AsyncWalker::Row, &walker, true);
    WaitFor([&] { return walker.finished; });
    ASSERT_TRUE(walker.finished);
    EXPECT_EQ(walker.rxRates.size(), 28u);
    EXPECT_EQ(walker.rxRates.front().substr(0, 2), "1:");
    EXPECT_EQ(walker.rxRates.back().substr(0, 3), "28:");
    EXPECT_EQ(walker.codes.back(), 0);
    const auto journal = switch_.Journal();
    // 28 rows take 28 get-nexts, and one more returns every column past the table's end, giving
    // 29.
    ASSERT_EQ(journal.size(), 29u) << "one get-next per row and one that ends every column";
    for (const auto& entry : journal) {
        EXPECT_EQ(entry.operation, "GETNEXT");
        EXPECT_EQ(entry.varbinds.size(), 4u);
    }
}

TEST_F(SimRequest, WriteOfSelectedItemsSendsOnlyThem) {
    auto r = Make(kSystemScalars, SVT_SV, 0);
    r->FetchRow(true);
    r->List.Item(3).Value = "2";
    r->List.Item(4).Value = "3";
    r->List.Item(0).Value = "10.1.1.1";  // not selected: must not be written
    switch_.ClearJournal();
    // Positions 3 and 4 are written and appear in that order in the SET.
    r->SetSync(false, "3,4");
    const auto journal = switch_.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].operation, "SET");
    ASSERT_EQ(journal[0].varbinds.size(), 2u);
    EXPECT_EQ(journal[0].varbinds[0].oid, VENDOR_ARC ".11.63.11.2.1.2.16.0");
    EXPECT_EQ(journal[0].varbinds[0].type, "INTEGER");
    EXPECT_EQ(journal[0].varbinds[0].value, "2");
    EXPECT_EQ(journal[0].varbinds[1].oid, VENDOR_ARC ".11.63.11.2.1.2.7.0");
    EXPECT_EQ(journal[0].varbinds[1].value, "3");
    // A separate read confirms that the switch kept System IP and took the new RMON State.
    auto check = Make(kSystemScalars, SVT_SV, 0);
    check->FetchRow(true);
    EXPECT_EQ(check->List.Item(0).Value, "10.90.90.90");
    EXPECT_EQ(check->List.Item(3).Value, "2");
}

TEST_F(SimRequest, AgentGoingSilentInTheMiddleOfAWalkEndsItWithATimeout) {
    DefaultSettings().Walk.BulkWalks = false;
    auto r = Make(kBandwidthControlTable, MVT_UMV, 1);
    // Setting Timeout on the request overrides the value it copied from the defaults.
    r->Timeout = 20;
    AsyncWalker walker;
    walker.request = r.get();
    walker.afterRow = [&](int rows) {
        // After the third row the switch stops answering, so the fourth get-next times out; the
        // walker stops at 3 rows and the last code is -405.
        if (rows == 3) switch_.SetSilent(true);
    };
    r->GetAsync(&AsyncWalker::Row, &walker, true);
    WaitFor([&] { return walker.finished; });
    ASSERT_TRUE(walker.finished);
    EXPECT_EQ(walker.rxRates.size(), 3u);
    EXPECT_EQ(walker.codes.back(), -405);
    // The timed-out request is no longer counted as pending.
    EXPECT_EQ(r->Pending, 0);
}

TEST_F(SimRequest, AgentErrorForOneObjectIsReported) {
    // Error status 5 for RMON State is raised by FetchRow as -105 with the general-error text.
    switch_.SetErrorFor(VENDOR_ARC ".11.63.11.2.1.2.16.0", 5);
    auto r = Make(kSystemScalars, SVT_SV, 0);
    try {
        r->FetchRow(true);
        FAIL();
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -105);
        EXPECT_EQ(e.Text(), "(SNMP) Cannot perform operation, General Error!");
    }
}

}  // namespace

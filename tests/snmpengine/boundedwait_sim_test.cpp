/*
 * Runs a real asynchronous read against SimSessionTest's simulated session and checks
 * OvBoundedWait inside the completion callback. The callback records what it sees in an Observed
 * passed as its user data. The test then waits outside the callback. It checks that the wait
 * inside returned at once without processing events, and that a request destroyed with a read in
 * flight never gets its completion.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include <memory>

#include "ovboundedwait.h"
#include "ovsnmprequest.h"
#include "ovvendor.h"
#include "simsessiontest.h"

namespace {

// One read-write integer variable, followed by an empty entry.
const OvSNMPVarDef kRmonState[] = {
    {VENDOR_ARC ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE},
    {},
};

class WaitInCompletion : public SimSessionTest {
protected:
    static std::unique_ptr<OvSNMPRequest> Request() {
        auto request = std::make_unique<OvSNMPRequest>();
        request->List.Assign(OvSNMPVarList(kRmonState, SVT_SV, 0));
        return request;
    }
};

// Each default can pass its check only if the callback ran; for instance, waited starts true and
// must become false.
struct Observed {
    bool completed = false;
    bool inCompletion = false;
    bool waited = true;
    bool postedRanInside = false;
    bool posted = false;
    std::unique_ptr<OvSNMPRequest> other;
    int otherCompletions = 0;
};

TEST_F(WaitInCompletion, AWaitInsideAGetsCompletionReturnsAtOnce) {
    auto request = Request();
    Observed seen;
    seen.other = Request();
    request->GetAsync(
        [](void* data, OvSNMPError& record, OvSNMPVarList&) {
            auto& seen = *static_cast<Observed*>(data);
            seen.completed = record.Code == 0;
            seen.inCompletion = OvBoundedWait::InCompletion();
            QTimer::singleShot(0, [&seen] { seen.posted = true; });
            // Had it processed events, the posted call would have made the condition hold.
            seen.waited = OvBoundedWait::Until([&seen] { return seen.posted; }, 5000);
            // Destroying a request with a read in flight does not wait either: its
            // answer is detached instead.
            seen.other->GetAsync(
                [](void* data, OvSNMPError&, OvSNMPVarList&) { ++static_cast<Observed*>(data)->otherCompletions; },
                &seen, true);
            seen.other.reset();
            seen.postedRanInside = seen.posted;
        },
        &seen, true);
    // This wait is outside any completion, so it processes events and lets the answer arrive.
    ASSERT_TRUE(OvBoundedWait::Until([&] { return seen.completed; }, 10000));
    EXPECT_TRUE(seen.inCompletion);
    EXPECT_FALSE(seen.waited);
    EXPECT_FALSE(seen.postedRanInside);
    EXPECT_FALSE(OvBoundedWait::InCompletion());
    EXPECT_TRUE(OvBoundedWait::Until([&] { return seen.posted; }, 5000)) << "the posted call runs afterwards";
    // Runs the event loop for 300 ms with a condition that never holds, giving a late answer to
    // the destroyed request time to arrive.
    OvBoundedWait::Until([] { return false; }, 300);
    EXPECT_EQ(seen.otherCompletions, 0) << "no completion reaches a destroyed request";
}

}  // namespace

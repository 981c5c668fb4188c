#include <gtest/gtest.h>

#include <QTimer>

#include <filesystem>
#include <memory>

#include "ovboundedwait.h"
#include "ovsnmprequest.h"
#include "ovsnmpsession.h"
#include "simswitch.h"
#include "tempdir.h"

namespace {

#define VENDOR "1.3.6.1.4.1.32473"

const OvSNMPVarDef kRmonState[] = {
    {VENDOR ".11.63.11.2.1.2.16", "RMON State", SYN_INTEGER, ACC_READWRITE},
    {},
};

class WaitInCompletion : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        CreateGlobalSession("");
        DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(switch_.Port())};
        DefaultSettings().Security.Version = 1;
        DefaultSettings().Security.ReadCommunity = SimSwitch::ReadCommunity;
        DefaultSettings().Security.WriteCommunity = SimSwitch::WriteCommunity;
    }
    void TearDown() override {
        OvSNMPSession::DestroyGlobal();
        ResetDefaultSettings();
        std::filesystem::current_path(previous_);
    }
    static std::unique_ptr<OvSNMPRequest> Request() {
        auto request = std::make_unique<OvSNMPRequest>();
        request->List.Assign(OvSNMPVarList(kRmonState, SVT_SV, 0));
        return request;
    }

    SimSwitch switch_;
    TempDir dir_;
    std::filesystem::path previous_;
};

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
    ASSERT_TRUE(OvBoundedWait::Until([&] { return seen.completed; }, 10000));
    EXPECT_TRUE(seen.inCompletion);
    EXPECT_FALSE(seen.waited);
    EXPECT_FALSE(seen.postedRanInside);
    EXPECT_FALSE(OvBoundedWait::InCompletion());
    EXPECT_TRUE(OvBoundedWait::Until([&] { return seen.posted; }, 5000)) << "the posted call runs afterwards";
    OvBoundedWait::Until([] { return false; }, 300);
    EXPECT_EQ(seen.otherCompletions, 0) << "no completion reaches a destroyed request";
}

}  // namespace

/*
 * Tests OvBoundedWait on its own. Until looks at a condition while processing events, until it
 * holds or the limit in milliseconds passes. Inside a CompletionScope, Until returns at once with
 * the condition's current value. DeferredPastCompletion puts calls off until the outermost scope
 * has ended. QTimer single shots stand in for work arriving through the event loop.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

#include "ovboundedwait.h"

namespace {

// Long enough that reaching it means the wait failed to end early.
constexpr int kLongLimitMs = 20000;

TEST(BoundedWait, EndsAtItsLimitWhenTheConditionNeverHolds) {
    QElapsedTimer clock;
    clock.start();
    int looks = 0;
    // The comma expression counts each look and then yields false.
    EXPECT_FALSE(OvBoundedWait::Until([&] { return ++looks, false; }, 150));
    EXPECT_GE(clock.elapsed(), 150);
    // It slept between looks instead of spinning, and kept looking.
    EXPECT_GT(looks, 2);
    EXPECT_LT(looks, 1000);
}

TEST(BoundedWait, EndsWhenTheConditionHolds) {
    bool done = false;
    QTimer::singleShot(30, [&] { done = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(OvBoundedWait::Until([&] { return done; }, kLongLimitMs));
    EXPECT_LT(clock.elapsed(), kLongLimitMs);
}

// A condition that already holds and a zero limit both return without processing events. The
// posted timer therefore fires only on the explicit processEvents.
TEST(BoundedWait, AConditionThatHoldsAlreadyOrNoTimeProcessesNothing) {
    bool posted = false;
    QTimer::singleShot(0, [&] { posted = true; });
    EXPECT_TRUE(OvBoundedWait::Until([] { return true; }, kLongLimitMs));
    EXPECT_FALSE(OvBoundedWait::Until([] { return false; }, 0));
    EXPECT_FALSE(posted);
    QCoreApplication::processEvents();
    EXPECT_TRUE(posted);
}

TEST(BoundedWait, InsideACompletionItAnswersAtOnce) {
    bool posted = false;
    QTimer::singleShot(0, [&] { posted = true; });
    {
        OvBoundedWait::CompletionScope completing;
        EXPECT_TRUE(OvBoundedWait::InCompletion());
        EXPECT_FALSE(OvBoundedWait::Until([&] { return posted; }, kLongLimitMs));
        EXPECT_TRUE(OvBoundedWait::Until([] { return true; }, kLongLimitMs));
    }
    EXPECT_FALSE(posted) << "nothing was processed inside the completion";
    EXPECT_FALSE(OvBoundedWait::InCompletion());
    EXPECT_TRUE(OvBoundedWait::Until([&] { return posted; }, kLongLimitMs));
}

// Outside a scope, DeferredPastCompletion returns false and the call never runs. Inside, calls
// from nested scopes are posted in order when the outer scope ends, and they run at the next event
// processing.
TEST(BoundedWait, CallsPutOffInsideCompletionsRunOnceTheOutermostHasReturned) {
    QObject context;
    std::vector<int> ran;
    EXPECT_FALSE(OvBoundedWait::DeferredPastCompletion(&context, [&] { ran.push_back(0); }));
    {
        OvBoundedWait::CompletionScope outer;
        EXPECT_TRUE(OvBoundedWait::DeferredPastCompletion(&context, [&] { ran.push_back(1); }));
        {
            OvBoundedWait::CompletionScope inner;
            EXPECT_TRUE(OvBoundedWait::DeferredPastCompletion(&context, [&] { ran.push_back(2); }));
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran.empty()) << "still inside the outer completion";
    }
    EXPECT_TRUE(ran.empty()) << "posted, not run, when the completion returns";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// In the first scope the context dies while still inside the completion. In the second it dies
// after the call was posted but before events run. Neither call may run.
TEST(BoundedWait, APutOffCallIsDroppedWhenItsContextIsGone) {
    bool ran = false;
    {
        auto context = std::make_unique<QObject>();
        OvBoundedWait::CompletionScope completing;
        OvBoundedWait::DeferredPastCompletion(context.get(), [&] { ran = true; });
        context.reset();
    }
    auto posted = std::make_unique<QObject>();
    {
        OvBoundedWait::CompletionScope completing;
        OvBoundedWait::DeferredPastCompletion(posted.get(), [&] { ran = true; });
    }
    posted.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

}  // namespace

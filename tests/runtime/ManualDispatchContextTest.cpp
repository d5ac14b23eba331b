/*
 * Checks a work queue with a hand-driven clock, and the per-thread record of the current context.
 * Posted work waits until RunPending or Advance is called, and timers wait until Advance moves the
 * clock to their due time. The tests log what ran, and at what time, then compare order and
 * timestamps. Further tests cover refused input, posting from several threads, and the scope
 * object that sets and restores the current context.
 */
#include "runtime/ManualDispatchContext.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Runtime {
namespace {

using std::chrono::milliseconds;

TEST(ManualDispatchContextTest, PostedWorkRunsOnlyWhenDrainedInOrderWithTheContextCurrent) {
    ManualDispatchContext context;
    std::vector<std::string> log;
    context.Post([&] {
        log.push_back("a");
        EXPECT_EQ(DispatchContext::Current(), &context);
        // Work posted while draining runs in the same drain, after what was already queued.
        context.Post([&] { log.push_back("c"); });
    });
    context.Post([&] { log.push_back("b"); });
    EXPECT_TRUE(log.empty());
    // Counts the two outer items; the third does not exist until the first has run.
    EXPECT_EQ(context.PendingCount(), 2U);

    // The answer includes the item posted during the drain, hence 3 and not 2.
    EXPECT_EQ(context.RunPending(), 3U);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    // The context is current only while its work runs, so the drain must put back what was there
    // before.
    EXPECT_EQ(DispatchContext::Current(), nullptr);
    EXPECT_EQ(context.RunPending(), 0U);
}

TEST(ManualDispatchContextTest, TimersFireAtTheirDueTimeInDueOrderAndTiesInPostingOrder) {
    ManualDispatchContext context;
    std::vector<std::pair<std::string, long long>> fired;
    auto record = [&](std::string name) {
        // The name is copied because record's parameter is gone by the time the timer fires; fired
        // and context outlive the timers and are captured by reference. The time is read when the
        // work runs, not when it is posted.
        return [&fired, &context, name] { fired.emplace_back(name, context.Now().count()); };
    };
    context.PostAfter(milliseconds(30), record("late"));
    context.PostAfter(milliseconds(10), record("first"));
    context.PostAfter(milliseconds(10), record("second"));
    // Posted last but due at time 0, so it fires ahead of the others.
    context.PostAfter(milliseconds(0), record("now"));

    // Stops one millisecond short of the two timers due at 10; the next step lands on 10 exactly,
    // which is enough to fire them.
    context.Advance(milliseconds(9));
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, long long>>{{"now", 0}}));
    context.Advance(milliseconds(1));
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, long long>>{{"now", 0}, {"first", 10}, {"second", 10}}));
    EXPECT_EQ(context.TimerCount(), 1U);
    context.Advance(milliseconds(100));
    // This step goes from 10 to 110, yet the work sees the time 30: the clock stops at each due
    // time on the way.
    EXPECT_EQ(fired.back(), (std::pair<std::string, long long>{"late", 30}));
    EXPECT_EQ(context.Now(), milliseconds(110));
}

TEST(ManualDispatchContextTest, OneLongAdvanceEqualsTheSameStepsOneByOne) {
    // A timer that re-arms itself from its own work, as a loop of delays does.
    auto run = [](const std::vector<milliseconds>& steps) {
        ManualDispatchContext context;
        std::vector<long long> ticks;
        // A std::function with a name of its own, so that the lambda can refer to itself and
        // schedule itself again.
        std::function<void()> tick = [&] {
            ticks.push_back(context.Now().count());
            // Re-arms through Post, so the queued work must run before the clock moves on.
            // Otherwise the next 40 ms would be counted from a later time and the ticks would
            // drift.
            context.Post([&] { context.PostAfter(milliseconds(40), tick); });
        };
        context.PostAfter(milliseconds(40), tick);
        for (const auto step : steps) {
            context.Advance(step);
        }
        return ticks;
    };
    const std::vector<long long> expected{40, 80, 120};
    // The ticks come at 40, 80 and 120; the next is due at 160, beyond the 130 reached by either
    // way of stepping.
    EXPECT_EQ(run({milliseconds(130)}), expected);
    EXPECT_EQ(run({milliseconds(50), milliseconds(50), milliseconds(30)}), expected);
}

TEST(ManualDispatchContextTest, RejectsEmptyWorkAndBackwardSteps) {
    ManualDispatchContext context;
    EXPECT_THROW(context.Post(nullptr), ArgumentNullError);
    EXPECT_THROW(context.PostAfter(milliseconds(1), nullptr), ArgumentNullError);
    // The clock only moves forward, so a negative step is refused.
    EXPECT_THROW(context.Advance(milliseconds(-1)), ArgumentOutOfRangeError);
}

TEST(ManualDispatchContextThreadedTest, AcceptsPostsFromManyThreads) {
    ManualDispatchContext context;
    std::atomic<int> ran{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                context.Post([&] { ran.fetch_add(1); });
                // The delays run from 0 to 6, so a single step of 10 ms reaches each timer.
                context.PostAfter(milliseconds(i % 7), [&] { ran.fetch_add(1); });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    context.Advance(milliseconds(10));
    // 4 threads times 250 rounds times 2 items, one posted and one timed, makes 2000; a lost item
    // would lower the count.
    EXPECT_EQ(ran.load(), 2000);
}

TEST(DispatchContextThreadedTest, ScopeSetsAndRestoresTheThreadsCurrentContext) {
    ManualDispatchContext outer;
    ManualDispatchContext inner;
    EXPECT_EQ(DispatchContext::Current(), nullptr);
    {
        // The scope needs a name: an unnamed one would end with its own statement and restore the
        // context at once.
        const DispatchContext::Scope outerScope(&outer);
        {
            const DispatchContext::Scope innerScope(&inner);
            EXPECT_EQ(DispatchContext::Current(), &inner);
            // Starts as a non-null pointer, so the null seen below must have been written by the
            // other thread.
            DispatchContext* seenElsewhere = &inner;
            // The join comes before the value is read and before the temporary thread object is
            // destroyed, which would end the program if it were still joinable.
            std::thread([&] { seenElsewhere = DispatchContext::Current(); }).join();
            EXPECT_EQ(seenElsewhere, nullptr);
        }
        // Leaving the inner block brings back the outer context, not null, so scopes can nest.
        EXPECT_EQ(DispatchContext::Current(), &outer);
    }
    EXPECT_EQ(DispatchContext::Current(), nullptr);
}

} // namespace
} // namespace Runtime

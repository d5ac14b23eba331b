/*
 * Checks delays, yields and the coroutines that await them against a clock that the test moves by
 * hand. The fixture makes a manual context current; a test then starts a delay or coroutine,
 * advances the clock or runs pending work, and reads the outcome as text. Since time moves only
 * when told to, the tests can look one millisecond before and exactly at a deadline. The tests
 * outside the fixture cover a context that ends early and a thread that has none.
 */
#include "runtime/Delay.h"

#include "runtime/CancellationTokenSource.h"
#include "runtime/Errors.h"
#include "runtime/ManualDispatchContext.h"
#include "runtime/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Runtime {
namespace {

using std::chrono::milliseconds;

class DelayTest : public ::testing::Test {
protected:
    ManualDispatchContext context;
    // Must stay below context: members are destroyed in reverse order, so the scope ends while the
    // context it points to still exists.
    DispatchContext::Scope scope{&context};
};

// Turns a task's state into text that one comparison can check. Result rethrows the task's error,
// so it is asked only after completion, and the error is then described with its type and message.
std::string DescribeOutcome(const Task<void>& task) {
    if (!task.IsCompleted()) {
        return "pending";
    }
    try {
        task.Result();
        return "done";
    } catch (const std::exception& e) {
        return DescribeError(e);
    }
}

// The coroutine frame keeps its own copies of the pointers and the token, so the context and
// vector they point to must outlive the coroutine.
Task<void> Steps(ManualDispatchContext* context, std::vector<long long>* times, CancellationToken token) {
    co_await Delay(milliseconds(100), token);
    times->push_back(context->Now().count());
    co_await Delay(milliseconds(50), token);
    times->push_back(context->Now().count());
}

TEST_F(DelayTest, CompletesWhenTheClockReachesExactlyItsTime) {
    const auto delay = Delay(milliseconds(100));
    context.Advance(milliseconds(99));
    EXPECT_EQ(DescribeOutcome(delay), "pending");
    context.Advance(milliseconds(1));
    EXPECT_EQ(DescribeOutcome(delay), "done");
}

TEST_F(DelayTest, AwaitedDelaysFollowEachOtherOnTheContextsClock) {
    std::vector<long long> times;
    const auto steps = Steps(&context, &times, CancellationToken::None());
    // Nobody keeps this one's handle: it runs on all the same.
    std::vector<long long> unobserved;
    (void)Steps(&context, &unobserved, CancellationToken::None());
    // The second wait starts when the first ends, at 100, even though the clock is moved in one
    // step. It is therefore due at 150, and 149 is one short.
    context.Advance(milliseconds(149));
    EXPECT_EQ(times, std::vector<long long>{100});
    context.Advance(milliseconds(1));
    EXPECT_EQ(times, (std::vector<long long>{100, 150}));
    EXPECT_EQ(unobserved, times);
    EXPECT_EQ(DescribeOutcome(steps), "done");
}

TEST_F(DelayTest, ATokenCancelledBeforeOrDuringTheWaitCancelsIt) {
    CancellationTokenSource before;
    before.Cancel();
    EXPECT_EQ(DescribeOutcome(Delay(milliseconds(100), before.Token())),
              "OperationCanceledError: A task was canceled.");

    CancellationTokenSource during;
    std::vector<long long> times;
    const auto steps = Steps(&context, &times, during.Token());
    // At 120 the first wait is over and the second is still running until 150, so the cancellation
    // hits only the second.
    context.Advance(milliseconds(120));
    during.Cancel();
    // Runs whatever the cancellation queued on the context before the outcome is read.
    context.RunPending();
    EXPECT_EQ(times, std::vector<long long>{100});
    EXPECT_EQ(DescribeOutcome(steps), "OperationCanceledError: A task was canceled.");
    // The abandoned timer still fires later and changes nothing.
    context.Advance(milliseconds(100));
    EXPECT_TRUE(steps.IsCanceled());
}

TEST_F(DelayTest, CancelAfterEndsAWaitEarly) {
    CancellationTokenSource source;
    source.CancelAfter(milliseconds(30));
    // Both timers count from 0, so the source is cancelled at 30, well ahead of the delay's own
    // end at 100.
    const auto delay = Delay(milliseconds(100), source.Token());
    context.Advance(milliseconds(29));
    EXPECT_EQ(DescribeOutcome(delay), "pending");
    context.Advance(milliseconds(1));
    EXPECT_TRUE(delay.IsCanceled());
}

TEST_F(DelayTest, AnEndedDelayIgnoresALaterCancellation) {
    CancellationTokenSource source;
    const auto delay = Delay(milliseconds(10), source.Token());
    context.Advance(milliseconds(10));
    source.Cancel();
    EXPECT_EQ(DescribeOutcome(delay), "done");
}

TEST_F(DelayTest, ZeroIsDoneAtOnceAndNegativeIsRefused) {
    // Done without any advance of the clock, unlike CancelAfter with zero, which waits for the
    // context.
    EXPECT_EQ(DescribeOutcome(Delay(milliseconds(0))), "done");
    EXPECT_THROW((void)Delay(milliseconds(-1)), ArgumentOutOfRangeError);
}

// The waiting coroutine holds the token; a context that ends with the delay still queued must destroy that
// coroutine all the same, even while the token's source lives on.
Task<void> WaitHolding(std::shared_ptr<int> guard, CancellationToken token) {
    // The guard sits in the coroutine's frame while it waits here, so its release shows that the
    // frame was destroyed.
    co_await Delay(milliseconds(1000), token);
    (void)guard;
}

TEST(DelayDroppedTest, AContextEndingWithADelayQueuedDestroysTheCoroutineWaitingOnItsToken) {
    CancellationTokenSource source;
    auto guard = std::make_shared<int>(0);
    // Observes the integer without owning it. Once guard is moved into the coroutine, the frame
    // holds the last strong reference.
    const std::weak_ptr<int> watched = guard;
    {
        ManualDispatchContext context;
        DispatchContext::Scope scope{&context};
        (void)WaitHolding(std::move(guard), source.Token());
        context.Advance(milliseconds(10));
        // Only 10 of 1000 ms have passed, so the coroutine must still be waiting and holding the
        // guard.
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
    // The source outlives the coroutine, and cancelling it now must not try to resume the
    // destroyed frame.
    source.Cancel();
}

TEST(DelayWithoutContextTest, DelayAndYieldNeedACurrentContext) {
    try {
        (void)Delay(milliseconds(10));
        FAIL() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Delay needs a current DispatchContext on the calling thread.");
    }
    EXPECT_THROW((void)Yield(), InvalidOperationError);
}

Task<void> YieldTwice(std::vector<std::string>* log) {
    log->push_back("before");
    co_await Yield();
    log->push_back("after one");
    co_await Yield();
    log->push_back("after two");
}

TEST_F(DelayTest, YieldResumesInALaterTurnOfTheContext) {
    std::vector<std::string> log;
    const auto task = YieldTwice(&log);
    // The body runs at once up to its first Yield, before the context has had a turn, and leaves
    // one resumption queued.
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_EQ(context.PendingCount(), 1U);
    // The second Yield queues more work during this call, and the same call runs that too, so one
    // RunPending finishes the task.
    context.RunPending();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after one", "after two"}));
    EXPECT_EQ(DescribeOutcome(task), "done");
}

} // namespace
} // namespace Runtime

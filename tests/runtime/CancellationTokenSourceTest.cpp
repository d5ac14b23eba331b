/*
 * Pins down cancellation: which callbacks run, in what order, how often, and what the caller of
 * Cancel sees when some of them throw. The single-threaded tests register callbacks through a
 * token, trigger the source and read a log or counter that the callbacks share by reference. Timed
 * cancellation runs on a manually advanced context, so no real time has to pass. The threaded
 * tests check disposal while a callback is running and registrations that race with Cancel.
 * Callbacks stay registered only while their registration object lives, which is why the tests
 * keep those objects in variables.
 */
#include "runtime/CancellationTokenSource.h"

#include "runtime/Errors.h"
#include "runtime/ManualDispatchContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace Runtime {
namespace {

using std::chrono::milliseconds;

TEST(CancellationTest, CancelRunsEachLiveRegistrationOnceNewestFirst) {
    CancellationTokenSource source;
    const auto token = source.Token();
    std::vector<std::string> ran;
    auto first = token.Register([&] { ran.push_back("first"); });
    auto dropped = token.Register([&] { ran.push_back("dropped"); });
    auto second = token.Register([&] { ran.push_back("second"); });
    {
        // Leaves scope before Cancel, which withdraws the callback just as the explicit Dispose
        // below does.
        auto destroyed = token.Register([&] { ran.push_back("destroyed"); });
    }
    dropped.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());

    source.Cancel();
    // Must find nothing left to run; otherwise the log would hold four entries instead of two.
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(CancellationToken(token).IsCancellationRequested());
}

TEST(CancellationTest, RegisteringOnACancelledTokenRunsAtOnceAndNoneNeverRuns) {
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    // The source is already cancelled, so the callback has run by the time Register returns.
    const auto late = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    const auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_TRUE(source.Token().CanBeCanceled());
    const auto never = none.Register([&] { ++calls; });
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_EQ(calls, 1);
    // A null callback is refused even though this token is already cancelled.
    EXPECT_THROW((void)source.Token().Register(nullptr), ArgumentNullError);
}

TEST(CancellationTest, MovingARegistrationKeepsItAndAssigningOverOneDisposesIt) {
    CancellationTokenSource source;
    std::vector<std::string> ran;
    CancellationTokenRegistration kept;
    {
        auto registration = source.Token().Register([&] { ran.push_back("moved"); });
        // After the move the inner object owns nothing, so its destruction at the end of the block
        // must not withdraw the callback that kept now holds.
        kept = std::move(registration);
    }
    auto replaced = source.Token().Register([&] { ran.push_back("replaced"); });
    // The right side registers first, then the assignment disposes the old registration. That
    // leaves "moved" and "replacement", which run newest first.
    replaced = source.Token().Register([&] { ran.push_back("replacement"); });
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"replacement", "moved"}));
}

TEST(CancellationTest, ThrowIfCancellationRequestedUsesTheCancellationError) {
    CancellationTokenSource source;
    EXPECT_NO_THROW(source.Token().ThrowIfCancellationRequested());
    source.Cancel();
    try {
        source.Token().ThrowIfCancellationRequested();
        FAIL() << "no error";
    } catch (const OperationCanceledError& e) {
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }
}

TEST(CancellationTest, FailingCallbacksDoNotStopTheOthersAndArriveAsOneAggregate) {
    CancellationTokenSource source;
    std::vector<std::string> ran;
    // The throwing callbacks sit at both ends of the run order c, b, a, so b and a running at all
    // shows that an error from c does not end the run.
    auto a = source.Token().Register([&] {
        ran.push_back("a");
        throw FormatError("a failed");
    });
    auto b = source.Token().Register([&] { ran.push_back("b"); });
    auto c = source.Token().Register([&] {
        ran.push_back("c");
        throw IoError("c failed");
    });
    try {
        source.Cancel();
        FAIL() << "no error";
    } catch (const AggregateError& e) {
        // Asserted because the next lines index both entries. The errors follow the run order, so
        // c comes before a.
        ASSERT_EQ(e.InnerErrors().size(), 2U);
        EXPECT_EQ(DescribeError(e.InnerErrors()[0]), "IoError: c failed");
        EXPECT_EQ(DescribeError(e.InnerErrors()[1]), "FormatError: a failed");
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTest, ACallbackMayDisposeItsOwnRegistration) {
    CancellationTokenSource source;
    // Declared ahead of the registration because the callback captures it by reference and uses it
    // during Cancel.
    CancellationTokenRegistration registration;
    int calls = 0;
    registration = source.Token().Register([&] {
        ++calls;
        // Dispose waits for a callback that runs on another thread; here the callback itself is
        // the caller, so waiting would never end.
        registration.Dispose();
    });
    source.Cancel();
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, CancelAfterCancelsOnTheContextsClockAndALaterCallReplacesTheTimer) {
    ManualDispatchContext context;
    const DispatchContext::Scope scope(&context);
    CancellationTokenSource source;
    source.CancelAfter(milliseconds(100));
    context.Advance(milliseconds(50));
    // At 50 ms this moves the deadline from 100 to 150. The first timer would have cancelled the
    // source by 149, so the false check there proves that it was replaced.
    source.CancelAfter(milliseconds(100));
    context.Advance(milliseconds(99));
    EXPECT_FALSE(source.IsCancellationRequested());
    context.Advance(milliseconds(1));
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(context.Now(), milliseconds(150));

    CancellationTokenSource immediate;
    immediate.CancelAfter(milliseconds(0));
    // Even a zero delay goes through the context: nothing is cancelled until the context is
    // advanced, be it by 0 ms.
    EXPECT_FALSE(immediate.IsCancellationRequested());
    context.Advance(milliseconds(0));
    EXPECT_TRUE(immediate.IsCancellationRequested());
}

TEST(CancellationTest, CancelAfterNeedsAContextAndAValidDelay) {
    CancellationTokenSource source;
    try {
        source.CancelAfter(milliseconds(10));
        FAIL() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "CancelAfter needs a current DispatchContext on the calling thread.");
    }
    ManualDispatchContext context;
    const DispatchContext::Scope scope(&context);
    EXPECT_THROW(source.CancelAfter(milliseconds(-1)), ArgumentOutOfRangeError);
    EXPECT_EQ(context.TimerCount(), 0U);
    EXPECT_FALSE(source.IsCancellationRequested());
}

TEST(CancellationThreadedTest, DisposeWaitsForTheCallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    std::promise<void> started;
    std::promise<void> release;
    auto releaseSignal = release.get_future().share();
    std::atomic<bool> callbackDone{false};
    auto registration = source.Token().Register([&] {
        started.set_value();
        releaseSignal.wait();
        callbackDone.store(true);
    });
    std::thread canceller([&] { source.Cancel(); });
    // Without this wait the disposer could withdraw the registration before Cancel reached it, and
    // the callback would never start.
    started.get_future().wait();

    std::atomic<bool> disposed{false};
    std::thread disposer([&] {
        registration.Dispose();
        // What the callback uses may be freed from here on, so it must have returned.
        EXPECT_TRUE(callbackDone.load());
        disposed.store(true);
    });
    // Gives a Dispose that does not block the time to show itself. One that does block cannot fail
    // the next check, since the callback is held until release is set.
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_FALSE(disposed.load());
    release.set_value();
    disposer.join();
    canceller.join();
    EXPECT_TRUE(disposed.load());
}

TEST(CancellationThreadedTest, EveryRegistrationRacingCancelRunsExactlyOnce) {
    for (int round = 0; round < 20; ++round) {
        CancellationTokenSource source;
        std::atomic<int> calls{0};
        std::vector<std::thread> threads;
        // One inner vector per thread, so push_back needs no lock, and the outer one never grows.
        // Dropping the registrations instead could withdraw callbacks before they ran.
        std::vector<std::vector<CancellationTokenRegistration>> kept(4);
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < 50; ++i) {
                    kept[t].push_back(source.Token().Register([&] { calls.fetch_add(1); }));
                }
            });
        }
        // May run while the threads are still registering. A callback registered earlier is run by
        // Cancel, a later one by Register itself, and none may be missed or run twice: 4 threads
        // times 50 gives 200.
        source.Cancel();
        for (auto& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(calls.load(), 200);
    }
}

} // namespace
} // namespace Runtime

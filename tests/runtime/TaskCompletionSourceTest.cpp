/*
 * Checks that a TaskCompletionSource ends its task once, with a value, an error or a cancellation,
 * and that awaiting coroutines then resume once. The single-threaded tests try pairs of endings,
 * copies of a source and null errors. The threaded ones race several enders against each other,
 * race an await against the ending, and let a worker end a hundred tasks awaited in turn.
 * AwaitOnce and SumInTurn are the awaiting coroutines; atomic counters and thread ids show how
 * often and where they resumed.
 */
#include "runtime/TaskCompletionSource.h"

#include "runtime/Errors.h"
#include "runtime/ManualDispatchContext.h"
#include "runtime/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Runtime {
namespace {

// The text that the throwing setters give when the task has already ended.
const char* const alreadyCompleted =
    "An attempt was made to transition a task to a final state when it had already completed.";

// One way to end a task, in both forms: set throws when refused, trySet returns false. The holds
// check tells whether a task ended in this way.
struct Ending {
    std::string name;
    std::function<void(TaskCompletionSource<int>&)> set;
    std::function<bool(TaskCompletionSource<int>&)> trySet;
    std::function<bool(const Task<int>&)> holds;
};

// Looped over twice by the first test, so the three endings give nine ordered pairs, including an
// ending followed by itself.
std::vector<Ending> Endings() {
    return {
        {"result", [](auto& s) { s.SetResult(1); }, [](auto& s) { return s.TrySetResult(1); },
         [](const Task<int>& t) { return t.IsCompletedSuccessfully() && t.Result() == 1; }},
        {"exception", [](auto& s) { s.SetException(std::make_exception_ptr(IoError("disk"))); },
         [](auto& s) { return s.TrySetException(std::make_exception_ptr(IoError("disk"))); },
         [](const Task<int>& t) { return t.IsFaulted() && DescribeError(t.Exception()) == "IoError: disk"; }},
        {"canceled", [](auto& s) { s.SetCanceled(); }, [](auto& s) { return s.TrySetCanceled(); },
         [](const Task<int>& t) { return t.IsCanceled(); }},
    };
}

TEST(TaskCompletionSourceTest, TheFirstEndingHoldsAndEveryLaterOneIsRefused) {
    for (const auto& first : Endings()) {
        for (const auto& second : Endings()) {
            SCOPED_TRACE(first.name + " then " + second.name);
            TaskCompletionSource<int> source;
            EXPECT_TRUE(first.trySet(source));
            EXPECT_FALSE(second.trySet(source));
            try {
                second.set(source);
                ADD_FAILURE() << "no error";
            } catch (const InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), alreadyCompleted);
            }
            // Asked after both refused attempts, so it also shows that neither of them altered the
            // stored outcome.
            EXPECT_TRUE(first.holds(source.Task()));
        }
    }
}

TEST(TaskCompletionSourceTest, CopiesShareOneTaskAndVoidSourcesWorkAlike) {
    TaskCompletionSource<int> source;
    // The copy is const and still ends the task: setting changes the shared state, not the source
    // object.
    const auto copy = source;
    copy.SetResult(9);
    EXPECT_EQ(source.Task().Result(), 9);

    TaskCompletionSource<> done;
    EXPECT_FALSE(done.Task().IsCompleted());
    done.SetResult();
    EXPECT_TRUE(done.Task().IsCompletedSuccessfully());
    EXPECT_THROW(done.SetResult(), InvalidOperationError);
}

TEST(TaskCompletionSourceTest, AnExceptionIsAFailureEvenWhenItIsACancellationAndNeverNull) {
    // Only a coroutine body or a cancelled token turns a cancellation error into a cancelled task; an error
    // handed over explicitly is kept as a failure.
    TaskCompletionSource<int> source;
    source.SetException(std::make_exception_ptr(OperationCanceledError("stop")));
    EXPECT_TRUE(source.Task().IsFaulted());

    TaskCompletionSource<int> other;
    // Even the Try form throws for a null error instead of returning false, and the task stays
    // open for a later ending.
    EXPECT_THROW(other.TrySetException(nullptr), ArgumentNullError);
    EXPECT_FALSE(other.Task().IsCompleted());
}

// The counter rises only when the await yields a value. A failed or cancelled source makes
// co_await throw, which skips the increment and ends the returned task the same way. The counter
// is a plain pointer and must outlive the coroutine.
Task<int> AwaitOnce(Task<int> source, std::atomic<int>* resumptions) {
    const int value = co_await source;
    resumptions->fetch_add(1);
    co_return value;
}

TEST(TaskCompletionSourceThreadedTest, OneOfManyRacingThreadsWinsAndAwaitersResumeOnce) {
    constexpr int rounds = 50;
    constexpr int racers = 6;
    for (int round = 0; round < rounds; ++round) {
        ManualDispatchContext context;
        TaskCompletionSource<int> source;
        std::atomic<int> resumptions{0};
        // Optional because it is assigned inside the scope block below and read after that block.
        std::optional<Task<int>> onContext;
        {
            // The await begins while this context is current, so the resumption will be queued
            // there. The second awaiter starts outside the block, with no Scope of its own, and
            // resumes on the thread that ends the task.
            const DispatchContext::Scope scope(&context);
            onContext = AwaitOnce(source.Task(), &resumptions);
        }
        const auto inlineAwaiter = AwaitOnce(source.Task(), &resumptions);

        // Holds the threads in a spin until all are created, so that they reach the source as
        // close together as possible.
        std::atomic<bool> go{false};
        std::atomic<int> winners{0};
        std::atomic<int> winningValue{-1};
        std::vector<std::thread> threads;
        for (int racer = 0; racer < racers; ++racer) {
            // The racer number is captured by value because the loop variable changes; the
            // captured references stay valid because the threads are joined within the round.
            threads.emplace_back([&, racer] {
                while (!go.load()) {
                    std::this_thread::yield();
                }
                bool won = false;
                // Racers 0 and 3 offer a value, 1 and 4 an error, 2 and 5 a cancellation, so the
                // winner's number modulo 3 tells the expected outcome.
                switch (racer % 3) {
                case 0:
                    won = source.TrySetResult(racer);
                    break;
                case 1:
                    won = source.TrySetException(std::make_exception_ptr(FormatError(std::to_string(racer))));
                    break;
                default:
                    won = source.TrySetCanceled();
                    break;
                }
                if (won) {
                    winners.fetch_add(1);
                    winningValue.store(racer);
                }
            });
        }
        go.store(true);
        for (auto& thread : threads) {
            thread.join();
        }
        // The winner only queued the context's awaiter. Without this call onContext would still be
        // pending when its outcome is checked below.
        context.RunPending();

        // An assertion that stops the test, as the checks below mean nothing without a single
        // winner.
        ASSERT_EQ(winners.load(), 1);
        const int winner = winningValue.load();
        const auto task = source.Task();
        switch (winner % 3) {
        case 0:
            EXPECT_EQ(task.Result(), winner);
            EXPECT_EQ(onContext->Result(), winner);
            // One resumption for each of the two awaiters. The other branches do not check the
            // counter, as a throwing await never reaches it.
            EXPECT_EQ(resumptions.load(), 2);
            break;
        case 1:
            EXPECT_EQ(DescribeError(task.Exception()), "FormatError: " + std::to_string(winner));
            EXPECT_TRUE(onContext->IsFaulted());
            EXPECT_TRUE(inlineAwaiter.IsFaulted());
            break;
        default:
            EXPECT_TRUE(task.IsCanceled());
            EXPECT_TRUE(onContext->IsCanceled());
            EXPECT_TRUE(inlineAwaiter.IsCanceled());
            break;
        }
    }
}

TEST(TaskCompletionSourceThreadedTest, AnAwaitRacingTheEndingThreadResumesExactlyOnce) {
    // The await registers while another thread ends the task: the coroutine resumes either at once (ended
    // first) or on the ending thread, never twice and never not at all.
    for (int round = 0; round < 200; ++round) {
        TaskCompletionSource<int> source;
        std::atomic<int> resumptions{0};
        std::thread ender([&] { source.SetResult(round); });
        const auto awaiter = AwaitOnce(source.Task(), &resumptions);
        // Needed before the checks: when the await registered first, the resumption runs on this
        // thread, and it is done only once SetResult returns.
        ender.join();
        EXPECT_EQ(awaiter.Result(), round);
        EXPECT_EQ(resumptions.load(), 1);
    }
}

// Awaits the parts in order, so a part that ended early is picked up when its turn comes, without
// suspending.
Task<int> SumInTurn(std::vector<Task<int>> parts) {
    int sum = 0;
    for (const auto& part : parts) {
        sum += co_await part;
    }
    co_return sum;
}

TEST(TaskCompletionSourceThreadedTest, AWorkerEndingTasksResumesTheAwaiterOnItsContextEachTime) {
    ManualDispatchContext context;
    // Stays current for the whole test, so both the awaits in SumInTurn and the ContinueWith below
    // capture this context.
    const DispatchContext::Scope scope(&context);
    std::vector<TaskCompletionSource<int>> sources(100);
    std::vector<Task<int>> parts;
    for (const auto& source : sources) {
        parts.push_back(source.Task());
    }
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> resumedOn;
    const auto sum = SumInTurn(parts);
    // Writes a plain vector without a lock, which relies on the callback being run by RunPending
    // on the main thread.
    const auto noted = sum.ContinueWith([&] { resumedOn.push_back(std::this_thread::get_id()); });
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            sources[i].SetResult(i);
        }
    });
    // Nothing else runs the queue, so the main thread must keep pumping it. It waits for noted
    // rather than sum because noted ends last.
    while (!noted.IsCompleted()) {
        context.RunPending();
        std::this_thread::yield();
    }
    worker.join();
    // The values 0 to 99 add up to 99 * 100 / 2 = 4950.
    EXPECT_EQ(sum.Result(), 4950);
    EXPECT_EQ(resumedOn, std::vector<std::thread::id>{mainThread});
}

} // namespace
} // namespace Runtime

/*
 * Checks how WhenAll combines many tasks into one: when it ends, in which order it reports
 * results, and which outcome wins when inputs fail or are canceled. Most inputs have already ended
 * when they are passed in; a TaskCompletionSource supplies those that must end later or never.
 * Failures are read in two ways, as an aggregate from Exception and as the first error from Result
 * or co_await.
 */
#include "runtime/WhenAll.h"

#include "runtime/Errors.h"
#include "runtime/ManualDispatchContext.h"
#include "runtime/Task.h"
#include "runtime/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Runtime {
namespace {

TEST(WhenAllTest, EndsWithTheLastInputAndKeepsTheInputOrder) {
    std::vector<TaskCompletionSource<std::string>> sources(3);
    std::vector<Task<std::string>> inputs;
    for (const auto& source : sources) {
        inputs.push_back(source.Task());
    }
    const auto all = WhenAll(inputs);
    // The inputs end in the order 2, 0, 1, so a result list built in order of completion would
    // read c, a, b.
    sources[2].SetResult("c");
    sources[0].SetResult("a");
    EXPECT_FALSE(all.IsCompleted());
    sources[1].SetResult("b");
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<std::string>{"a", "b", "c"}));

    // With no inputs there is no last one to trigger completion, so the combined task must be
    // complete from the start.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

// Turns a short text into a task that has already ended. The prefix "fail:" is five characters
// long, so substr(5) leaves the message: "fail:A" throws a FormatError with "A". "nested" yields a
// combined task that carries two errors, and other texts give success.
Task<void> Ends(const std::string& how) {
    if (how.rfind("fail:", 0) == 0) {
        return Task<void>::FromException(std::make_exception_ptr(FormatError(how.substr(5))));
    }
    if (how == "cancel") {
        return Task<void>::FromCanceled();
    }
    if (how == "nested") {
        return WhenAll(std::vector<Task<void>>{Ends("fail:n1"), Ends("ok"), Ends("fail:n2")});
    }
    return Task<void>::CompletedTask();
}

struct MixCase {
    std::vector<std::string> inputs;
    std::string outcome;             // "done", "canceled" or "faulted"
    std::vector<std::string> errors; // the aggregate's texts, in order
};

TEST(WhenAllTest, FailuresWinOverCancellationsAndAreAggregatedInInputOrder) {
    const std::vector<MixCase> cases = {
        {{"ok", "ok"}, "done", {}},
        {{"ok", "cancel", "ok"}, "canceled", {}},
        {{"fail:A", "cancel", "ok", "fail:B"}, "faulted", {"A", "B"}},
        {{"cancel", "fail:only"}, "faulted", {"only"}},
        {{"fail:first", "nested"}, "faulted", {"first", "n1", "n2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.inputs));
        std::vector<Task<void>> inputs;
        for (const auto& how : c.inputs) {
            inputs.push_back(Ends(how));
        }
        const auto all = WhenAll(inputs);
        // All inputs have ended before the call, so the combined task must be complete on return,
        // without a dispatch context to run anything.
        ASSERT_TRUE(all.IsCompleted());
        const std::string outcome = all.IsCanceled() ? "canceled" : all.IsFaulted() ? "faulted" : "done";
        EXPECT_EQ(outcome, c.outcome);
        if (c.outcome != "faulted") {
            EXPECT_EQ(all.Exception(), nullptr);
            continue;
        }
        std::vector<std::string> errors;
        try {
            std::rethrow_exception(all.Exception());
        } catch (const AggregateError& aggregate) {
            // The errors of a nested combined task appear as separate entries, which gives first,
            // n1, n2 for the last row. An aggregate left inside the list would not match the
            // FormatError handler and would escape from the test.
            for (const auto& inner : aggregate.InnerErrors()) {
                try {
                    std::rethrow_exception(inner);
                } catch (const FormatError& e) {
                    errors.emplace_back(e.what());
                }
            }
        }
        EXPECT_EQ(errors, c.errors);
        // Waiting on it rethrows the first inner error, not the aggregate.
        try {
            all.Result();
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_EQ(e.what(), c.errors.front());
        }
    }
}

// The task is taken by value so that the coroutine frame owns its handle. The caller passes a
// temporary, and a reference to it would dangle once the coroutine resumes after its first
// suspension.
Task<std::string> AwaitAll(Task<void> all) {
    try {
        co_await all;
        co_return "no error";
    } catch (const FormatError& first) {
        // The aggregate stays available on the combined task itself.
        try {
            std::rethrow_exception(all.Exception());
        } catch (const AggregateError& aggregate) {
            co_return std::string(first.what()) + " of " + std::to_string(aggregate.InnerErrors().size());
        }
    }
}

TEST(WhenAllTest, AnAwaiterCatchesTheFirstErrorAndReadsTheAggregateFromTheTask) {
    ManualDispatchContext context;
    const DispatchContext::Scope scope(&context);
    TaskCompletionSource<> slow;
    const auto awaiting = AwaitAll(WhenAll({Ends("fail:x"), slow.Task(), Ends("fail:y")}));
    // Completes the last input, but the waiting coroutine is only queued on the context. It
    // resumes in RunPending, on this thread, which is why the check in between still sees it
    // unfinished.
    slow.SetResult();
    EXPECT_FALSE(awaiting.IsCompleted());
    context.RunPending();
    EXPECT_EQ(awaiting.Result(), "x of 2");
}

TEST(WhenAllTest, AnEmptyHandleIsRefused) {
    // A default-constructed task stands for no operation and could never end, so it is refused at
    // the call and not left to hang.
    EXPECT_THROW((void)WhenAll(std::vector<Task<int>>{Task<int>::FromResult(1), Task<int>()}), ArgumentError);
}

TEST(WhenAllTest, AnAbandonedInputLeavesTheCombinedTaskPendingWithoutLeaks) {
    std::optional<Task<std::vector<int>>> all;
    {
        // The source is destroyed at the end of this block without a result. The combined task
        // outlives it and stays pending; losing the source counts neither as a failure nor as a
        // cancellation.
        TaskCompletionSource<int> lost;
        all = WhenAll(std::vector<Task<int>>{Task<int>::FromResult(1), lost.Task()});
    }
    EXPECT_FALSE(all->IsCompleted());
}

} // namespace
} // namespace Runtime

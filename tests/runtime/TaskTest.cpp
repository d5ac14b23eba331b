/*
 * Pins down how a Task starts, ends, resumes its awaiters and frees their frames. Small coroutines
 * take a source task and report through a log or flags owned by the test, which then ends the
 * source by hand and looks at what happened. A DispatchContext made current by a Scope when an
 * await begins decides where it resumes: with one, through the context's queue; without one,
 * inline on the ending thread. Later tests cover frames that can never resume, because the source
 * is gone or the context dropped or refused the work, and then ready-made tasks, empty handles and
 * ContinueWith.
 */
#include "runtime/Task.h"

#include "runtime/Errors.h"
#include "runtime/ManualDispatchContext.h"
#include "runtime/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Runtime {
namespace {

// Sets a flag when destroyed, to show that a coroutine frame went away.
struct FrameProbe {
    // Points at a flag in the test, which must outlive the coroutine frame holding the probe.
    bool* destroyed;
    explicit FrameProbe(bool* flag) : destroyed(flag) {}
    // A copy would set the flag at its own destruction, while the probe in the frame is still
    // alive.
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { *destroyed = true; }
};

// The two log entries stand on either side of the await, so "started" alone means the coroutine is
// suspended.
Task<int> Doubled(Task<int> source, std::vector<std::string>* log) {
    log->push_back("started");
    const int value = co_await source;
    log->push_back("resumed");
    co_return value * 2;
}

Task<void> Fails(std::vector<std::string>* log) {
    log->push_back("body");
    throw InvalidOperationError("before any await");
    // Never reached, but it makes this function a coroutine. Without it the throw would go
    // straight to the caller instead of into the returned task.
    co_return;
}

// Waits first, so that the cancellation is thrown from a resumed body and not during the initial
// call.
Task<int> ThrowsCancellation(Task<int> source) {
    co_await source;
    throw OperationCanceledError("The operation was canceled.");
}

// The out pointers are written after the await, so they stay untouched for as long as the
// coroutine is suspended.
Task<void> RecordsTheContextAfterAwait(Task<void> source, DispatchContext** resumedOn, bool* resumed) {
    co_await source;
    *resumedOn = DispatchContext::Current();
    *resumed = true;
}

// The probe is built before the await and lives in the frame. If destroyed is set while resumed is
// not, the frame was freed while still suspended.
Task<void> AwaitsWithProbe(Task<void> source, bool* destroyed, bool* resumed) {
    const FrameProbe probe(destroyed);
    co_await source;
    *resumed = true;
}

// Turns a null error into "none", so that tables can compare plain strings.
std::string Describe(const std::exception_ptr& error) {
    return error ? DescribeError(error) : "none";
}

// Reports what Result() throws as text, so a missing error shows up as a readable mismatch instead
// of an escaping exception.
std::string DescribeResultError(const Task<int>& task) {
    try {
        (void)task.Result();
        return "no error";
    } catch (const std::exception& e) {
        return DescribeError(e);
    }
}

// One row of the outcome table: start creates the coroutine on an open source, end then finishes
// that source, and the remaining fields describe the task afterwards. The two error texts are
// separate because a cancelled task has no Exception() although its Result() throws.
struct OutcomeCase {
    std::string name;
    std::function<Task<int>(TaskCompletionSource<int>&, std::vector<std::string>*)> start;
    std::function<void(TaskCompletionSource<int>&)> end;
    bool succeeded;
    bool faulted;
    bool canceled;
    std::string exception; // Exception()
    std::string thrown;    // what Result() throws
};

TEST(TaskTest, ACoroutineTaskEndsExactlyOnceAsSucceededFaultedOrCancelled) {
    auto doubled = [](TaskCompletionSource<int>& source, std::vector<std::string>* log) {
        return Doubled(source.Task(), log);
    };
    // A value of 21 is doubled to the 42 checked below. A cancellation error leaving the body
    // makes the task cancelled, not faulted, and Result() keeps the body's own message; a source
    // cancelled through SetCanceled gives the general text instead.
    const std::vector<OutcomeCase> cases = {
        {"value", doubled, [](auto& s) { s.SetResult(21); }, true, false, false, "none", "no error"},
        {"error", doubled, [](auto& s) { s.SetException(std::make_exception_ptr(FormatError("bad"))); }, false, true,
         false, "FormatError: bad", "FormatError: bad"},
        {"cancelled", doubled, [](auto& s) { s.SetCanceled(); }, false, false, true, "none",
         "OperationCanceledError: A task was canceled."},
        {"body throws a cancellation", [](auto& s, auto*) { return ThrowsCancellation(s.Task()); },
         [](auto& s) { s.SetResult(1); }, false, false, true, "none",
         "OperationCanceledError: The operation was canceled."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> source;
        std::vector<std::string> log;
        const Task<int> task = c.start(source, &log);
        int endings = 0;
        // Registered while the task is still open. No Scope is set in this test, so the callback
        // runs inline when the task ends.
        const auto counted = task.ContinueWith([&endings] { ++endings; });
        EXPECT_FALSE(task.IsCompleted());

        // Everything follows within this call: the coroutine resumes, its task ends and the
        // continuation counts, so the checks need no waiting.
        c.end(source);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.IsCompletedSuccessfully(), c.succeeded);
        EXPECT_EQ(task.IsFaulted(), c.faulted);
        EXPECT_EQ(task.IsCanceled(), c.canceled);
        EXPECT_EQ(Describe(task.Exception()), c.exception);
        EXPECT_EQ(DescribeResultError(task), c.thrown);
        if (c.succeeded) {
            EXPECT_EQ(task.Result(), 42);
        }

        // Nothing can end it a second time or run its continuations again.
        EXPECT_FALSE(source.TrySetResult(5));
        EXPECT_FALSE(source.TrySetCanceled());
        EXPECT_EQ(endings, 1);
        EXPECT_TRUE(counted.IsCompletedSuccessfully());
    }
}

TEST(TaskTest, StartsAtOnceAndKeepsTheBodysErrorsFromTheCaller) {
    std::vector<std::string> log;
    TaskCompletionSource<int> source;
    const auto running = Doubled(source.Task(), &log);
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));

    std::optional<Task<void>> failed;
    // The body throws before its first await, yet the call returns normally with a task that has
    // already faulted.
    EXPECT_NO_THROW(failed = Fails(&log));
    EXPECT_TRUE(failed->IsFaulted());
    EXPECT_EQ(Describe(failed->Exception()), "InvalidOperationError: before any await");
    EXPECT_THROW(failed->Result(), InvalidOperationError);
    // Lets the suspended coroutine run to its end while the log it writes to still exists.
    source.SetResult(1);
}

TEST(TaskTest, AwaitingAnEndedTaskContinuesInlineEvenWithAContextCurrent) {
    ManualDispatchContext context;
    const DispatchContext::Scope scope(&context);
    std::vector<std::string> log;
    // The source has already ended, so the body runs through without suspending: 4 becomes 8
    // before the call returns.
    const auto task = Doubled(Task<int>::FromResult(4), &log);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_EQ(task.Result(), 8);
    // Shows that the context was bypassed altogether, not merely pumped early.
    EXPECT_EQ(context.PendingCount(), 0U);
}

TEST(TaskThreadedTest, ResumesOnTheContextCurrentWhereTheAwaitBeganNotInline) {
    ManualDispatchContext context;
    TaskCompletionSource<void> source;
    DispatchContext* resumedOn = nullptr;
    bool resumed = false;
    std::optional<Task<void>> task;
    {
        // Covers only the start of the await. The scope is over before the source ends, so the
        // context must have been captured when the coroutine suspended.
        const DispatchContext::Scope scope(&context);
        task = RecordsTheContextAfterAwait(source.Task(), &resumedOn, &resumed);
    }
    // Ended on a thread of its own: the continuation waits in the context's queue.
    std::thread([&] { source.SetResult(); }).join();
    // The thread was joined, so SetResult has returned: it queued the resumption but did not run
    // it.
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_EQ(context.PendingCount(), 1U);

    context.RunPending();
    EXPECT_TRUE(resumed);
    // RunPending makes its context current while it runs the work, even though the Scope above has
    // ended.
    EXPECT_EQ(resumedOn, &context);
    EXPECT_TRUE(task->IsCompletedSuccessfully());
}

TEST(TaskTest, ResumesOnTheContextEvenWhenEndedOnTheContextsOwnThread) {
    ManualDispatchContext context;
    const DispatchContext::Scope scope(&context);
    TaskCompletionSource<void> source;
    DispatchContext* resumedOn = nullptr;
    bool resumed = false;
    const auto task = RecordsTheContextAfterAwait(source.Task(), &resumedOn, &resumed);
    source.SetResult();
    // The context is current on this very thread, and the resumption is still queued. Code after
    // SetResult can therefore rely on the awaiter not having run yet.
    EXPECT_FALSE(resumed);
    context.RunPending();
    EXPECT_TRUE(resumed);
}

TEST(TaskThreadedTest, ResumesInlineOnTheEndingThreadWithoutAContext) {
    TaskCompletionSource<void> source;
    DispatchContext* resumedOn = nullptr;
    bool resumed = false;
    const auto task = RecordsTheContextAfterAwait(source.Task(), &resumedOn, &resumed);
    std::thread::id resumedThread;
    // Follows the coroutine's own task, so it runs after the body has finished and records the
    // thread that carried the whole chain.
    auto noted = task.ContinueWith([&] { resumedThread = std::this_thread::get_id(); });
    std::thread::id endingThread;
    // Joined at once, so the plain variables written on this thread can be read by the checks
    // after it.
    std::thread([&] {
        endingThread = std::this_thread::get_id();
        source.SetResult();
        // Inline means done by the time SetResult returns.
        EXPECT_TRUE(resumed);
    }).join();
    EXPECT_EQ(resumedOn, nullptr);
    EXPECT_EQ(resumedThread, endingThread);
}

TEST(TaskTest, SeveralAwaitersOfOneTaskEachGetTheValue) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    const auto shared = source.Task();
    std::vector<Task<int>> awaiters;
    for (int i = 0; i < 3; ++i) {
        // The three coroutines wait on the same task. Each one doubles its own copy of the value,
        // so 5 gives 10 three times and the shared result stays 5.
        awaiters.push_back(Doubled(shared, &log));
    }
    source.SetResult(5);
    for (const auto& awaiter : awaiters) {
        EXPECT_EQ(awaiter.Result(), 10);
    }
    EXPECT_EQ(shared.Result(), 5);
}

TEST(TaskTest, DroppingEveryHandleLetsTheCoroutineRunOn) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    (void)Doubled(source.Task(), &log);
    // The returned handle was already discarded, so the suspended frame has to survive without it
    // and still resume here.
    source.SetResult(1);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "resumed"}));
}

TEST(TaskTest, AnAwaiterOfAnAbandonedTaskIsDestroyedWithoutResuming) {
    bool destroyed = false;
    bool resumed = false;
    std::optional<Task<void>> task;
    std::optional<Task<void>> abandoned;
    {
        // Lives only in this block. The handle kept in abandoned outlives it, which shows that
        // holding a Task does not keep its source able to end it.
        TaskCompletionSource<void> source;
        abandoned = source.Task();
        task = AwaitsWithProbe(source.Task(), &destroyed, &resumed);
        EXPECT_FALSE(destroyed);
    }
    // The source is gone, so nothing can end its task: the waiting frame is freed, never resumed.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    // The handle stays usable after its frame is gone, but the task never ends, so code waiting
    // for it would wait forever.
    EXPECT_FALSE(task->IsCompleted());

    // Awaiting it later frees the new awaiter at once as well.
    bool lateDestroyed = false;
    // The awaited task can no longer end, so the new frame is freed during this call instead of
    // waiting for good.
    const auto late = AwaitsWithProbe(*abandoned, &lateDestroyed, &resumed);
    EXPECT_TRUE(lateDestroyed);
    EXPECT_FALSE(resumed);
}

TEST(TaskTest, AContinuationDroppedByItsContextDestroysTheWaitingCoroutine) {
    bool destroyed = false;
    bool resumed = false;
    TaskCompletionSource<void> source;
    {
        // Declared before the Scope, so the Scope is undone first and the context is no longer
        // current when it is destroyed.
        ManualDispatchContext context;
        const DispatchContext::Scope scope(&context);
        const auto task = AwaitsWithProbe(source.Task(), &destroyed, &resumed);
        source.SetResult();
        // The resumption now sits in the context's queue and the frame is alive with it. Leaving
        // the block destroys the context without running the queue, and that frees the frame,
        // although the source itself lives on.
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

// A context that has stopped taking work: every Post fails.
class RefusingContext final : public DispatchContext {
public:
    // The action is a by-value parameter that is stored nowhere, so this context keeps nothing of
    // the refused work.
    void Post(std::function<void()> /*action*/) override { throw InvalidOperationError("closed"); }
    void PostAfter(std::chrono::milliseconds /*delay*/, std::function<void()> /*action*/) override {
        throw InvalidOperationError("closed");
    }
};

// Its task is ended by the coroutine finishing, not by a call from the test, which is the second
// situation examined below.
Task<void> Passes(Task<void> source) {
    co_await source;
}

TEST(TaskTest, AContextRefusingTheResumptionDestroysTheAwaiterAndNothingElseFails) {
    RefusingContext refusing;
    bool destroyed = false;
    bool resumed = false;
    std::optional<Task<void>> outer;
    {
        TaskCompletionSource<void> direct;
        const DispatchContext::Scope scope(&refusing);
        outer = AwaitsWithProbe(direct.Task(), &destroyed, &resumed);
        // Ended by hand, the refusal reaches the one who ended the task, and the task has ended all the same.
        EXPECT_THROW(direct.SetResult(), InvalidOperationError);
        // The outcome is stored although SetResult threw: the error concerns the awaiter's
        // resumption, not the ending.
        EXPECT_TRUE(direct.Task().IsCompletedSuccessfully());
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(outer->IsCompleted());

    // Ended by a coroutine's own end, the refusal has nobody to go to; it must not end the process.
    TaskCompletionSource<void> source;
    // Started outside any Scope, so this coroutine resumes inline and the refusing context affects
    // only the one that awaits it.
    const Task<void> inner = Passes(source.Task());
    // The first half has set this flag, so it must be reset before a new probe uses it.
    destroyed = false;
    {
        const DispatchContext::Scope scope(&refusing);
        outer = AwaitsWithProbe(inner, &destroyed, &resumed);
    }
    // The call resumes Passes inline, whose end tries to post the outer awaiter to the refusing
    // context. That error stops there and does not travel back through SetResult; the awaiter's
    // frame is just freed.
    EXPECT_NO_THROW(source.SetResult());
    EXPECT_TRUE(inner.IsCompletedSuccessfully());
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

TEST(TaskTest, NonCoroutineTasksAndEmptyHandles) {
    EXPECT_EQ(Task<int>::FromResult(3).Result(), 3);
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    const auto failed = Task<int>::FromException(std::make_exception_ptr(KeyNotFoundError("k")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(DescribeResultError(failed), "KeyNotFoundError: k");
    const auto canceled = Task<int>::FromCanceled();
    EXPECT_TRUE(canceled.IsCanceled());
    // Cancellation is not reported as an error here; it shows in IsCanceled() and in what Result()
    // throws.
    EXPECT_EQ(canceled.Exception(), nullptr);
    EXPECT_EQ(DescribeResultError(canceled), "OperationCanceledError: A task was canceled.");
    EXPECT_THROW(Task<void>::FromException(nullptr), ArgumentNullError);

    TaskCompletionSource<int> pending;
    // Result() does not block on an open task; it throws, so callers must await or check for
    // completion first.
    EXPECT_EQ(DescribeResultError(pending.Task()), "InvalidOperationError: The task has not completed yet.");

    // A default-made handle refers to no task. It converts to false, and even the question whether
    // it has completed throws, so test the handle first.
    const Task<int> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW((void)empty.IsCompleted(), InvalidOperationError);
    EXPECT_THROW((void)empty.Result(), InvalidOperationError);
}

TEST(TaskTest, ContinueWithPassesTheTaskAndGivesTheCallbacksOutcome) {
    TaskCompletionSource<int> source;
    // The callback receives the ended task and its return value becomes the value of the new task,
    // so an int source gives a string task here.
    const auto text = source.Task().ContinueWith([](const Task<int>& ended) { return std::to_string(ended.Result()); });
    // The return type is spelled out because the body only throws and would otherwise be deduced
    // as void. The error ends up in the new task, not at the caller of SetResult.
    const auto failing = source.Task().ContinueWith([](const Task<int>&) -> int { throw FormatError("no"); });
    source.SetResult(7);
    EXPECT_EQ(text.Result(), "7");
    EXPECT_EQ(Describe(failing.Exception()), "FormatError: no");
}

TEST(TaskTest, ContinueWithIsPostedToTheCallersContextEvenWhenAlreadyEnded) {
    ManualDispatchContext context;
    const DispatchContext::Scope scope(&context);
    int calls = 0;
    const auto done = Task<>::CompletedTask().ContinueWith([&] { ++calls; });
    // Unlike an await on an ended task, which goes on inline, ContinueWith is queued whenever a
    // context is current. The callback has not run when the call returns.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(done.IsCompleted());
    context.RunPending();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST(TaskTest, ContinueWithRunsAtOnceWithoutAContext) {
    int calls = 0;
    const auto done = Task<>::CompletedTask().ContinueWith([&] { ++calls; });
    // With no context to post to, the callback has already run inside ContinueWith, so callers
    // must be ready for either order.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(done.IsCompleted());
}

} // namespace
} // namespace Runtime

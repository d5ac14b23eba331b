#pragma once
// Asynchronous tasks on C++20 coroutines: what the game's asynchronous methods return and await.
//
// Main types: Task<T> and Task<void> (also spelled Task<>), shareable handles to one asynchronous
// operation; TaskCompletionSource<T> (TaskCompletionSource.h) ends a task by hand; WhenAll (WhenAll.h)
// combines tasks; Delay and Yield (Delay.h) wait on the dispatch context; cancellation is requested through
// CancellationTokenSource (CancellationTokenSource.h).
//
// Rules:
// - A coroutine returning Task<T> starts at once (eager) and runs on the caller's stack up to its first
//   await that has to wait. An error thrown in its body goes to the task, never to the caller; an
//   OperationCanceledError makes the task cancelled instead of faulted.
// - A task ends exactly once: succeeded (with its value), faulted (with its error) or cancelled (with its
//   OperationCanceledError, "A task was canceled." unless the canceller gave another).
// - co_await on an ended task does not suspend. Otherwise the awaiting coroutine resumes, once the task
//   ends, on the dispatch context that was current where the await began: posted to it (PostResumption), so
//   always in a later turn of that context, even when the task ends on the context's own thread, never inside
//   the call that ended it. Without a current context it resumes inline, on the thread that ends the task.
// - Awaiting gives a copy of the value (Result() a reference to the stored one), or rethrows the error: the
//   first inner error for a task made by WhenAll, whose Exception() is the AggregateError of them all.
// - Handles are cheap to copy and share one state; any number of awaiters may wait on one task. Dropping
//   every handle does not stop the operation: a running coroutine keeps its own state.
// - A task that can never end, because the coroutine or completion source behind it was destroyed first, is
//   abandoned: the coroutines awaiting it are destroyed without resuming (see TaskState.h), so nothing leaks.
//   Two coroutines awaiting each other, or one awaiting a completion source that only its own frame holds,
//   keep each other alive forever: that is a deadlock and must not be written.
// - Coroutine lambdas: captures live in the lambda object, not in the coroutine frame, and die with it
//   while the coroutine may still be suspended; pass what the body needs as parameters.
//
// Thread safety: a handle may be copied, inspected and awaited from any thread, and a task may end on any
// thread. A dispatch context captured by an await must outlive the await.

#include "runtime/DispatchContext.h"
#include "runtime/TaskState.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Runtime {

template <class T = void> class Task;

namespace Detail {

// Suspends `awaiting` until `awaited` ends (see SuspendUntilEnd in Task.cpp); false means "ended already,
// resume at once".
bool SuspendUntilEnd(const std::shared_ptr<TaskStateBase>& awaited, std::coroutine_handle<> awaiting);

template <class T> class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) noexcept : state_(std::move(state)) {}

    bool await_ready() const noexcept { return state_->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> awaiting) { return SuspendUntilEnd(state_, awaiting); }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            state_->Value();
        } else {
            return state_->Value();
        }
    }

private:
    std::shared_ptr<TaskState<T>> state_;
};

// Runs `body` and ends `state` with its result, or with the error it threw.
template <class T, class Body> void CompleteWith(TaskState<T>& state, Body&& body) {
    try {
        if constexpr (std::is_void_v<T>) {
            std::forward<Body>(body)();
            state.TrySetResult();
        } else {
            state.TrySetResult(std::forward<Body>(body)());
        }
    } catch (...) {
        state.TrySetError(std::current_exception());
    }
}

template <class F, class A> decltype(auto) InvokeContinuation(F& fn, const A& antecedent) {
    if constexpr (std::is_invocable_v<F&, const A&>) {
        return fn(antecedent);
    } else {
        return fn();
    }
}

// What a finished coroutine leaves behind, taken out of its frame so the frame can be destroyed before
// the task ends and anyone resumes.
template <class T> struct TaskOutcome {
    std::shared_ptr<TaskState<T>> state;
    std::exception_ptr error;
    std::optional<T> value;

    void Complete() {
        if (error) {
            state->TrySetError(std::move(error));
        } else {
            state->TrySetResult(std::move(*value));
        }
    }
};

template <> struct TaskOutcome<void> {
    std::shared_ptr<TaskState<void>> state;
    std::exception_ptr error;

    void Complete() {
        if (error) {
            state->TrySetError(std::move(error));
        } else {
            state->TrySetResult();
        }
    }
};

template <class Promise> class TaskFinalAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
        auto outcome = finished.promise().TakeOutcome();
        finished.destroy();
        try {
            outcome.Complete();
        } catch (...) {
            // A continuation failed (its context refused the resumption). The task has ended all the same, and
            // the failed continuation was dropped, destroying the coroutine that waited through it, as a
            // context that drops queued work does. Nobody called this coroutine, so there is nobody to tell:
            // letting the error out of here would end the process.
        }
    }
    void await_resume() const noexcept {}
};

template <class T> class TaskPromiseBase {
public:
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Reached with the state still held only when the frame is destroyed while suspended: it can never end.
    ~TaskPromiseBase() {
        if (state_) {
            state_->Abandon();
        }
    }

    Task<T> get_return_object() noexcept { return Task<T>(state_); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> state_;
    std::exception_ptr error_;
};

template <class T> class TaskPromise final : public TaskPromiseBase<T> {
public:
    TaskFinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_value(T value) { value_.emplace(std::move(value)); }
    TaskOutcome<T> TakeOutcome() noexcept {
        return {std::move(this->state_), std::move(this->error_), std::move(value_)};
    }

private:
    std::optional<T> value_;
};

template <> class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    TaskFinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    TaskOutcome<void> TakeOutcome() noexcept { return {std::move(state_), std::move(error_)}; }
};

// What Task<T> and Task<void> share.
template <class T> class TaskBase {
public:
    // False for a default-constructed (empty) handle; every other operation on one throws
    // InvalidOperationError.
    explicit operator bool() const noexcept { return state_ != nullptr; }

    // True once the task has ended in any way.
    bool IsCompleted() const { return GetState().IsCompleted(); }
    bool IsCompletedSuccessfully() const { return GetState().Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return GetState().Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return GetState().Status() == TaskStatus::Canceled; }
    // The failure of a faulted task (an AggregateError for one made by WhenAll); null otherwise, also for a
    // cancelled task.
    std::exception_ptr Exception() const { return GetState().Exception(); }

    // Attaches `fn`, called as fn(task) or fn(), to run once this task has ended in any way. With a dispatch
    // context current at the call, fn is posted to it (always in a later turn, even when the task has already
    // ended); without one it runs inline, at once when the task has ended, else on the thread that ends it.
    // Returns the task of fn: its result, or its error (an OperationCanceledError cancels it). fn must be
    // copyable.
    template <class F> auto ContinueWith(F fn) const;

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(GetStatePtr()); }

    // A faulted task; the error must not be null (ArgumentNullError "exception").
    static Task<T> FromException(std::exception_ptr error);
    // A task cancelled with "A task was canceled.".
    static Task<T> FromCanceled();

    // The shared state, for the task library itself.
    const std::shared_ptr<TaskState<T>>& GetStatePtr() const {
        if (!state_) {
            ThrowEmptyTaskHandle();
        }
        return state_;
    }

protected:
    TaskBase() noexcept = default;
    explicit TaskBase(std::shared_ptr<TaskState<T>> state) noexcept : state_(std::move(state)) {}

    TaskState<T>& GetState() const { return *GetStatePtr(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

} // namespace Detail

template <class T> class Task : public Detail::TaskBase<T> {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    // An empty handle (see operator bool).
    Task() noexcept = default;
    // A handle on an existing state; used by the task library.
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) noexcept : Detail::TaskBase<T>(std::move(state)) {}

    static Task FromResult(T value) {
        auto state = std::make_shared<Detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    // The value of a succeeded task; rethrows the error of a faulted or cancelled one; throws
    // InvalidOperationError "The task has not completed yet." while pending (it never blocks).
    const T& Result() const& { return this->GetState().Value(); }
    T Result() && { return this->GetState().Value(); }
};

template <> class Task<void> : public Detail::TaskBase<void> {
public:
    using promise_type = Detail::TaskPromise<void>;
    using ValueType = void;

    Task() noexcept = default;
    explicit Task(std::shared_ptr<Detail::TaskState<void>> state) noexcept : Detail::TaskBase<void>(std::move(state)) {}

    // A task that has already succeeded.
    static Task CompletedTask() {
        auto state = std::make_shared<Detail::TaskState<void>>();
        state->TrySetResult();
        return Task(std::move(state));
    }
    // Returns for a succeeded task; otherwise as Task<T>::Result().
    void Result() const { GetState().Value(); }
};

template <class T> Task<T> Detail::TaskBase<T>::FromException(std::exception_ptr error) {
    if (!error) {
        throw ArgumentNullError("exception");
    }
    auto state = std::make_shared<TaskState<T>>();
    state->TrySetFaulted({error}, error);
    return Task<T>(std::move(state));
}

template <class T> Task<T> Detail::TaskBase<T>::FromCanceled() {
    auto state = std::make_shared<TaskState<T>>();
    state->TrySetCanceled(MakeTaskCanceledError());
    return Task<T>(std::move(state));
}

template <class T> template <class F> auto Detail::TaskBase<T>::ContinueWith(F fn) const {
    using Antecedent = Task<T>;
    using R = std::decay_t<decltype(InvokeContinuation(fn, std::declval<const Antecedent&>()))>;
    const auto& antecedentState = GetStatePtr();
    auto producer = std::make_shared<TaskProducer<R>>();
    Task<R> continuation(producer->State());
    DispatchContext* context = DispatchContext::Current();
    antecedentState->AddContinuation(
        [context, producer, fn = std::move(fn)](const std::shared_ptr<TaskStateBase>& ended) mutable {
            auto run = [producer, fn = std::move(fn),
                        antecedent = Antecedent(std::static_pointer_cast<TaskState<T>>(ended))]() mutable {
                CompleteWith(*producer->State(), [&]() -> R { return InvokeContinuation(fn, antecedent); });
            };
            if (context != nullptr) {
                context->PostResumption(std::move(run));
            } else {
                run();
            }
        });
    return continuation;
}

} // namespace Runtime

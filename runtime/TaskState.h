#pragma once
// The shared state behind Task handles, completion sources and task coroutines. Internal to the task
// library: game code uses Task, TaskCompletionSource, WhenAll and Delay.
//
// A state ends once, as succeeded (with its value), faulted (with its errors) or cancelled (with the
// cancellation error). Continuations added before the end run, in the order they were added, on the thread
// that ends the state; one added after the end runs at once on the adding thread.
//
// Ownership: a suspended coroutine is owned by the continuation that will resume it. When the last producer
// of a state (its coroutine frame or its completion sources) goes away without ending it, the state can never
// end: it is abandoned, and its continuations are destroyed without running, which destroys the coroutines
// waiting on it (their destructors run, nothing after their await does). That frees what would otherwise wait
// forever and never be released.
//
// A continuation that throws (a dispatch context refusing a Post) is dropped, which destroys what it owns (a
// waiting coroutine), and the others still run; the first such error then leaves the call that ended the
// state (a completion source's Set..., a timer), except when a coroutine's own end ended it: that error has
// no caller to go to and is dropped.
//
// Thread safety: every operation may be called from any thread.

#include "runtime/Errors.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Runtime::Detail {

enum class TaskStatus : unsigned char { Pending, Succeeded, Faulted, Canceled };

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    // Called with the ended state (owned, so the continuation may keep it).
    using Continuation = std::function<void(const std::shared_ptr<TaskStateBase>&)>;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }

    // Takes the continuation for the end and returns true; returns false, leaving it untouched, when the state
    // has already ended. On an abandoned state the continuation is destroyed (it can never run).
    bool TryAddContinuation(Continuation& continuation);
    // Keeps the continuation for the end, or runs it at once when the state has already ended.
    void AddContinuation(Continuation continuation);

    // Ends the state as faulted. `errors` (not empty) are the failures in order; awaiting rethrows the first.
    // `exception` is what Exception() reports: the single error itself, or an AggregateError of them all.
    bool TrySetFaulted(std::vector<std::exception_ptr> errors, std::exception_ptr exception);
    // Ends the state as cancelled; `error` is the OperationCanceledError that awaiting rethrows.
    bool TrySetCanceled(std::exception_ptr error);
    // Ends the state from a caught error: an OperationCanceledError cancels, anything else faults.
    bool TrySetError(std::exception_ptr error);
    // Marks the state as one that will never end and drops its continuations (see the header comment).
    void Abandon() noexcept;

    // The failure for a faulted state, else null.
    std::exception_ptr Exception() const noexcept;
    // The failures of a faulted state, in order; empty otherwise.
    const std::vector<std::exception_ptr>& Errors() const noexcept { return errors_; }
    // Rethrows the error of a faulted or cancelled state; throws InvalidOperationError while pending.
    void ThrowIfNotSucceeded() const;

protected:
    // Ends the state with `status` after `fill` stored the outcome, then runs the continuations.
    template <class Fill> bool TryComplete(TaskStatus status, Fill&& fill) {
        std::vector<Continuation> ready;
        {
            std::lock_guard lock(mutex_);
            if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) {
                return false;
            }
            std::forward<Fill>(fill)();
            status_.store(status, std::memory_order_release);
            ready.swap(continuations_);
        }
        RunContinuations(ready);
        return true;
    }

private:
    void RunContinuations(std::vector<Continuation>& ready);

    mutable std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    bool abandoned_ = false;
    std::vector<std::exception_ptr> errors_;
    std::exception_ptr exception_;
    std::exception_ptr cancellation_;
    std::vector<Continuation> continuations_;
};

template <class T> class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        return TryComplete(TaskStatus::Succeeded, [&] { value_.emplace(std::move(value)); });
    }
    // The value of a succeeded state; rethrows the error otherwise.
    const T& Value() const {
        ThrowIfNotSucceeded();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <> class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        return TryComplete(TaskStatus::Succeeded, [] {});
    }
    void Value() const { ThrowIfNotSucceeded(); }
};

// The completing side of a state: when the last producer goes away with the state still pending, the state
// is abandoned. Completion sources and non-coroutine operations hold one through a shared pointer.
template <class T> class TaskProducer {
public:
    TaskProducer() : state_(std::make_shared<TaskState<T>>()) {}
    TaskProducer(const TaskProducer&) = delete;
    TaskProducer& operator=(const TaskProducer&) = delete;
    ~TaskProducer() { state_->Abandon(); }

    const std::shared_ptr<TaskState<T>>& State() const noexcept { return state_; }

private:
    std::shared_ptr<TaskState<T>> state_;
};

// Owns a suspended coroutine until it is resumed; destroying an unresumed token destroys the coroutine.
class ResumeToken {
public:
    explicit ResumeToken(std::coroutine_handle<> handle) noexcept : handle_(handle) {}
    ResumeToken(const ResumeToken&) = delete;
    ResumeToken& operator=(const ResumeToken&) = delete;
    ~ResumeToken() {
        if (handle_) {
            handle_.destroy();
        }
    }

    void Resume() {
        if (auto handle = std::exchange(handle_, {})) {
            handle.resume();
        }
    }
    // Gives up ownership without resuming (the coroutine is resumed some other way).
    void Release() noexcept { handle_ = {}; }

private:
    std::coroutine_handle<> handle_;
};

// The error that cancels a task when no other is given: "A task was canceled.".
std::exception_ptr MakeTaskCanceledError();
// Throws InvalidOperationError for an operation on an empty task handle.
[[noreturn]] void ThrowEmptyTaskHandle();
// Throws InvalidOperationError for completing a task that has already ended.
[[noreturn]] void ThrowAlreadyCompleted();

} // namespace Runtime::Detail

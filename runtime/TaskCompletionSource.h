#pragma once
// TaskCompletionSource<T>: the producer side of a task that code ends by hand, from a callback, another
// thread or a plug-in's answer.
//
// Set* throw InvalidOperationError when the task has already ended; TrySet* end it only when it is still
// pending and report whether they did, so that racing completers agree on one winner. Copies share the
// task, and the operations are const like a shared pointer's (a lambda may capture a source by value). When the last
// copy is destroyed with the task still pending, the task is abandoned (Task.h).
//
// Thread safety: every operation may be called from any thread. Awaiters then resume on the dispatch
// context they captured (posted), or inline on the completing thread when they had none.

#include "runtime/Errors.h"
#include "runtime/Task.h"
#include "runtime/TaskState.h"

#include <exception>
#include <memory>
#include <utility>

namespace Runtime {

namespace Detail {

template <class T> class TaskCompletionSourceBase {
public:
    Runtime::Task<T> Task() const { return Runtime::Task<T>(producer_->State()); }

    // Faults the task with `error` (not null).
    void SetException(std::exception_ptr error) const {
        if (!TrySetException(std::move(error))) {
            ThrowAlreadyCompleted();
        }
    }
    bool TrySetException(std::exception_ptr error) const {
        if (!error) {
            throw ArgumentNullError("exception");
        }
        return producer_->State()->TrySetFaulted({error}, error);
    }
    // Cancels the task with "A task was canceled.".
    void SetCanceled() const {
        if (!TrySetCanceled()) {
            ThrowAlreadyCompleted();
        }
    }
    bool TrySetCanceled() const {
        if (producer_->State()->IsCompleted()) {
            return false;
        }
        return producer_->State()->TrySetCanceled(MakeTaskCanceledError());
    }

protected:
    TaskCompletionSourceBase() : producer_(std::make_shared<TaskProducer<T>>()) {}

    TaskState<T>& State() const { return *producer_->State(); }

private:
    std::shared_ptr<TaskProducer<T>> producer_;
};

} // namespace Detail

template <class T = void> class TaskCompletionSource : public Detail::TaskCompletionSourceBase<T> {
public:
    TaskCompletionSource() = default;

    void SetResult(T value) const {
        if (!TrySetResult(std::move(value))) {
            Detail::ThrowAlreadyCompleted();
        }
    }
    bool TrySetResult(T value) const { return this->State().TrySetResult(std::move(value)); }
};

template <> class TaskCompletionSource<void> : public Detail::TaskCompletionSourceBase<void> {
public:
    TaskCompletionSource() = default;

    void SetResult() const {
        if (!TrySetResult()) {
            Detail::ThrowAlreadyCompleted();
        }
    }
    bool TrySetResult() const { return State().TrySetResult(); }
};

} // namespace Runtime

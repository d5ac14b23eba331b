#pragma once
// Settled(task): awaits a task without rethrowing its error. `co_await Settled(task)` waits and resumes exactly as
// `co_await task` does (on the dispatch context current where the await began), and gives the ended task back, so
// the coroutine looks at its outcome (ErrorOf) instead of catching: the run of a host, which must clean up after
// any failed step, and a pipeline, which collects every task's error, go on after a failure this way.
//
//     const Runtime::Task<void> ended = co_await Settled(plugin->RunAsync(host));
//     if (std::exception_ptr error = ErrorOf(ended)) { ... }
//
// Thread safety: as awaiting the task.

#include "runtime/Task.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Modules::Zellum {

template <class T> class Settled {
public:
    explicit Settled(Runtime::Task<T> task) : task_(std::move(task)), awaiter_(task_.operator co_await()) {}

    bool await_ready() const noexcept { return awaiter_.await_ready(); }
    bool await_suspend(std::coroutine_handle<> awaiting) { return awaiter_.await_suspend(awaiting); }
    Runtime::Task<T> await_resume() const noexcept { return task_; }

private:
    Runtime::Task<T> task_;
    decltype(std::declval<const Runtime::Task<T>&>().operator co_await()) awaiter_;
};

// The error of an ended task that failed or was cancelled (the cancellation's OperationCanceledError), or none.
template <class T> std::exception_ptr ErrorOf(const Runtime::Task<T>& ended) {
    if (ended.IsCompletedSuccessfully()) {
        return nullptr;
    }
    try {
        ended.Result();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Calls `start` and gives its task; an error it throws instead becomes a failed task.
template <class F> auto Started(F&& start) -> decltype(std::forward<F>(start)()) {
    using TaskType = decltype(std::forward<F>(start)());
    try {
        return std::forward<F>(start)();
    } catch (...) {
        return TaskType::FromException(std::current_exception());
    }
}

} // namespace Modules::Zellum

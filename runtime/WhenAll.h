#pragma once
// WhenAll: one task that ends when every given task has ended.
//
// - All succeeded: it succeeds, with the values in the order of the input (Task<std::vector<T>>), or with
//   nothing for Task<void>. No tasks: it has succeeded already.
// - Any faulted: it faults. Its Exception() is an AggregateError holding every failure in the order of the
//   input tasks (a faulted WhenAll among the inputs contributes its inner errors, not its aggregate);
//   awaiting it or Result() rethrows only the first of them, so a caller catches the error kinds of a single
//   task. A
//   caller who needs them all awaits inside try/catch and then reads Exception() of the WhenAll task, or
//   attaches ContinueWith.
// - None faulted but some cancelled: it is cancelled ("A task was canceled.").
// It ends on the thread where the last input ends; its awaiters then resume as for any task.
//
// Thread safety: the inputs may end on any threads.

#include "runtime/Errors.h"
#include "runtime/Task.h"
#include "runtime/TaskState.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime {

namespace Detail {

// Shared by the continuations on the inputs; the last one to run ends the combined task.
template <class T> class WhenAllOperation {
public:
    using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

    explicit WhenAllOperation(std::size_t count) : ended_(count), remaining_(count) {}

    const std::shared_ptr<TaskState<Result>>& State() const noexcept { return producer_.State(); }

    void OnEnded(std::size_t index, const std::shared_ptr<TaskStateBase>& ended) {
        ended_[index] = ended;
        if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            Finish();
        }
    }

    // Ends the combined task from the ended inputs.
    void Finish() {
        std::vector<std::exception_ptr> errors;
        bool canceled = false;
        for (const auto& input : ended_) {
            if (input->Status() == TaskStatus::Faulted) {
                errors.insert(errors.end(), input->Errors().begin(), input->Errors().end());
            } else if (input->Status() == TaskStatus::Canceled) {
                canceled = true;
            }
        }
        const auto& state = producer_.State();
        if (!errors.empty()) {
            auto aggregate = std::make_exception_ptr(AggregateError(errors));
            state->TrySetFaulted(std::move(errors), std::move(aggregate));
        } else if (canceled) {
            state->TrySetCanceled(MakeTaskCanceledError());
        } else if constexpr (std::is_void_v<T>) {
            state->TrySetResult();
        } else {
            std::vector<T> values;
            values.reserve(ended_.size());
            for (const auto& input : ended_) {
                values.push_back(static_cast<const TaskState<T>&>(*input).Value());
            }
            state->TrySetResult(std::move(values));
        }
    }

private:
    TaskProducer<Result> producer_;
    std::vector<std::shared_ptr<TaskStateBase>> ended_;
    std::atomic<std::size_t> remaining_;
};

template <class T> auto WhenAllOf(std::vector<Task<T>> tasks) {
    using Operation = WhenAllOperation<T>;
    for (const auto& task : tasks) {
        if (!task) {
            throw ArgumentError("The tasks argument included a null value.", "tasks");
        }
    }
    auto operation = std::make_shared<Operation>(tasks.size());
    Task<typename Operation::Result> combined(operation->State());
    if (tasks.empty()) {
        operation->Finish();
        return combined;
    }
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        // Inline continuations, whatever the current context: the combined task ends as soon as the last
        // input does, and only its own awaiters hop to their contexts.
        tasks[index].GetStatePtr()->AddContinuation(
            [operation, index](const std::shared_ptr<TaskStateBase>& ended) { operation->OnEnded(index, ended); });
    }
    return combined;
}

} // namespace Detail

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    return Detail::WhenAllOf<T>(std::move(tasks));
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    return Detail::WhenAllOf<void>(std::move(tasks));
}

} // namespace Runtime

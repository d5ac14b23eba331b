/*
 * Carries a task state from pending to its one end and hands its stored continuations over to be
 * run. Adding, ending and abandoning all take the same mutex, so a continuation is either stored
 * before the end and run by the ending thread, or refused because the end came first.
 * Continuations run and are destroyed outside the lock, since they may call back into this state.
 */
#include "runtime/TaskState.h"

namespace Runtime::Detail {

bool TaskStateBase::TryAddContinuation(Continuation& continuation) {
    Continuation dropped;
    std::lock_guard lock(mutex_);
    // A relaxed load is enough, as the status is written only under this mutex.
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) {
        return false;
    }
    if (abandoned_) {
        // Nothing can end this state any more, so the continuation is destroyed; that happens after the lock
        // is released (`dropped` outlives `lock`), since it may destroy a waiting coroutine and more tasks.
        dropped = std::move(continuation);
        return true;
    }
    continuations_.push_back(std::move(continuation));
    return true;
}

void TaskStateBase::AddContinuation(Continuation continuation) {
    if (!TryAddContinuation(continuation)) {
        // The lock is already released here, and a refusal leaves the continuation unmoved, so it
        // is still callable.
        continuation(shared_from_this());
    }
}

bool TaskStateBase::TrySetFaulted(std::vector<std::exception_ptr> errors, std::exception_ptr exception) {
    return TryComplete(TaskStatus::Faulted, [&] {
        errors_ = std::move(errors);
        exception_ = std::move(exception);
    });
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr error) {
    return TryComplete(TaskStatus::Canceled, [&] { cancellation_ = std::move(error); });
}

bool TaskStateBase::TrySetError(std::exception_ptr error) {
    try {
        // Throwing the error again is how its type is found; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return TrySetCanceled(std::move(error));
    } catch (...) {
        std::vector<std::exception_ptr> errors{error};
        return TrySetFaulted(std::move(errors), std::move(error));
    }
}

// Does nothing once the state has ended, so a producer's destructor can call it unconditionally.
// The status itself stays Pending.
void TaskStateBase::Abandon() noexcept {
    std::vector<Continuation> dropped;
    {
        std::lock_guard lock(mutex_);
        if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) {
            return;
        }
        abandoned_ = true;
        dropped.swap(continuations_);
    }
    // `dropped` is destroyed here, outside the lock.
}

std::exception_ptr TaskStateBase::Exception() const noexcept {
    return Status() == TaskStatus::Faulted ? exception_ : nullptr;
}

void TaskStateBase::ThrowIfNotSucceeded() const {
    switch (Status()) {
    case TaskStatus::Pending:
        throw InvalidOperationError("The task has not completed yet.");
    case TaskStatus::Faulted:
        // Relies on TrySetFaulted having received a non-empty list.
        std::rethrow_exception(errors_.front());
    case TaskStatus::Canceled:
        std::rethrow_exception(cancellation_);
    case TaskStatus::Succeeded:
        break;
    }
}

void TaskStateBase::RunContinuations(std::vector<Continuation>& ready) {
    if (ready.empty()) {
        return;
    }
    // A continuation that throws (a failing Post) must not keep the others from running.
    const auto self = shared_from_this();
    std::exception_ptr first;
    for (auto& continuation : ready) {
        try {
            continuation(self);
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
        // Frees the captures before the next continuation runs; after a failure this can destroy
        // the waiting coroutine.
        continuation = nullptr;
    }
    // The state has already ended, so the completing caller gets this error in place of true.
    if (first) {
        std::rethrow_exception(first);
    }
}

std::exception_ptr MakeTaskCanceledError() {
    return std::make_exception_ptr(OperationCanceledError("A task was canceled."));
}

void ThrowEmptyTaskHandle() {
    throw InvalidOperationError("The task handle is empty.");
}

void ThrowAlreadyCompleted() {
    throw InvalidOperationError(
        "An attempt was made to transition a task to a final state when it had already completed.");
}

} // namespace Runtime::Detail

#include "runtime/detail/CancellationState.h"

#include "runtime/Errors.h"

#include <exception>
#include <iterator>
#include <utility>
#include <vector>

namespace Runtime::Detail {

std::uint64_t CancellationState::Add(std::function<void()>& callback) {
    std::lock_guard lock(mutex_);
    if (canceled_.load(std::memory_order_relaxed)) {
        return 0;
    }
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(callback));
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    std::function<void()> dropped; // destroyed after the lock is released
    std::unique_lock lock(mutex_);
    if (auto found = callbacks_.find(id); found != callbacks_.end()) {
        dropped = std::move(found->second);
        callbacks_.erase(found);
        return;
    }
    if (runningId_ == id && cancelingThread_ != std::this_thread::get_id()) {
        callbackDone_.wait(lock, [&] { return runningId_ != id; });
    }
}

void CancellationState::Cancel() {
    {
        std::lock_guard lock(mutex_);
        if (canceled_.load(std::memory_order_relaxed)) {
            return;
        }
        canceled_.store(true, std::memory_order_release);
        cancelingThread_ = std::this_thread::get_id();
    }
    // One callback at a time, taken out under the lock, so that a registration disposed meanwhile on
    // another thread is either removed before it runs or waits for it.
    std::vector<std::exception_ptr> errors;
    for (;;) {
        std::function<void()> callback;
        {
            std::lock_guard lock(mutex_);
            if (runningId_ != 0) {
                runningId_ = 0;
                callbackDone_.notify_all();
            }
            if (callbacks_.empty()) {
                break;
            }
            const auto last = std::prev(callbacks_.end());
            runningId_ = last->first;
            callback = std::move(last->second);
            callbacks_.erase(last);
        }
        try {
            callback();
        } catch (...) {
            errors.push_back(std::current_exception());
        }
        // Destroyed while still marked as running: its captures may dispose their own registration.
        callback = nullptr;
    }
    if (!errors.empty()) {
        throw AggregateError(std::move(errors));
    }
}

} // namespace Runtime::Detail

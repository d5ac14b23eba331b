#pragma once
// The state a CancellationTokenSource shares with its tokens and registrations: the cancelled flag, the
// registered callbacks and the generation of the latest CancelAfter timer. Internal to the cancellation types.
//
// Thread safety: every operation may be called from any thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Runtime::Detail {

class CancellationState {
public:
    bool IsCanceled() const noexcept { return canceled_.load(std::memory_order_acquire); }

    // Keeps the callback and returns its id; returns 0, leaving the callback untouched, once cancelled.
    std::uint64_t Add(std::function<void()>& callback);
    // Drops the callback with this id, or, when it is running on another thread, waits for it to return.
    void Remove(std::uint64_t id);
    // Cancels once: runs the callbacks, newest first, and throws AggregateError of their failures.
    void Cancel();

    // CancelAfter timers: only the most recent one may cancel.
    std::uint64_t NextTimerGeneration() { return ++timerGeneration_; }
    bool IsTimerGeneration(std::uint64_t generation) const noexcept { return timerGeneration_ == generation; }

private:
    std::mutex mutex_;
    std::condition_variable callbackDone_;
    std::atomic<bool> canceled_{false};
    std::map<std::uint64_t, std::function<void()>> callbacks_;
    std::uint64_t nextId_ = 1;
    std::uint64_t runningId_ = 0;
    std::thread::id cancelingThread_;
    std::atomic<std::uint64_t> timerGeneration_{0};
};

} // namespace Runtime::Detail

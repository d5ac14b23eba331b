/*
 * Shares one cancellation state between sources and tokens, which hold it strongly, and
 * registrations, which hold it weakly. Register stores a callback under an id, Cancel sets the
 * flag and then runs the stored callbacks, and Dispose takes a callback out or waits while another
 * thread runs it. The flag changes under the mutex that guards the callback map, so a callback is
 * either stored in time for Cancel to find it or refused and run by Register itself. CancelAfter
 * posts a timer that goes through the same Cancel.
 */
#include "runtime/Cancellation.h"

#include "runtime/DispatchContext.h"
#include "runtime/Errors.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Runtime {

namespace Detail {

// Callbacks are run and destroyed outside the mutex, because they may call back into this state
// and the mutex is not recursive.
class CancellationState {
public:
    bool IsCanceled() const noexcept { return canceled_.load(std::memory_order_acquire); }

    // Keeps the callback and returns its id; returns 0, leaving the callback untouched, once cancelled.
    std::uint64_t Add(std::function<void()>& callback) {
        std::lock_guard lock(mutex_);
        // Checked under the same lock as the insertion; otherwise a callback could be stored after
        // Cancel had emptied the map and would not run.
        if (canceled_.load(std::memory_order_relaxed)) {
            return 0;
        }
        // Ids start at 1, which leaves 0 free to mean "refused" here and "nothing running" in
        // runningId_.
        const std::uint64_t id = nextId_++;
        callbacks_.emplace(id, std::move(callback));
        return id;
    }

    void Remove(std::uint64_t id) {
        std::function<void()> dropped; // destroyed after the lock is released
        std::unique_lock lock(mutex_);
        if (auto found = callbacks_.find(id); found != callbacks_.end()) {
            dropped = std::move(found->second);
            callbacks_.erase(found);
            return;
        }
        // The callback is no longer stored, so it has finished or is running now. The thread check
        // keeps a callback that disposes its own registration from waiting for itself.
        if (runningId_ == id && cancelingThread_ != std::this_thread::get_id()) {
            callbackDone_.wait(lock, [&] { return runningId_ != id; });
        }
    }

    void Cancel() {
        {
            std::lock_guard lock(mutex_);
            if (canceled_.load(std::memory_order_relaxed)) {
                return;
            }
            // Set before the callbacks run, so they see the cancellation, and Add refuses
            // newcomers, so the map can only shrink and the loop ends.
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
                // Ends the previous pass: its callback has returned and been destroyed, so waiting
                // Remove calls may go on. Doing this before the empty check also covers the last
                // callback.
                if (runningId_ != 0) {
                    runningId_ = 0;
                    callbackDone_.notify_all();
                }
                if (callbacks_.empty()) {
                    break;
                }
                // The map is ordered by id, so ids 1, 2 and 3 run as 3, 2, 1.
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

} // namespace Detail

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() noexcept {
    if (id_ == 0) {
        return;
    }
    // Cleared before Remove, so a nested Dispose on this object returns at once. The locked
    // pointer keeps the state alive during a wait.
    const auto id = std::exchange(id_, 0);
    if (const auto state = state_.lock()) {
        state->Remove(id);
    }
    state_.reset();
}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return state_ && state_->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledError("The operation was canceled.");
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!callback) {
        throw ArgumentNullError("callback");
    }
    if (!state_) {
        return {};
    }
    const std::uint64_t id = state_->Add(callback);
    if (id == 0) {
        // Add left the callback intact, so it can still run here; what it throws goes straight to
        // the caller of Register.
        callback();
        return {};
    }
    return {state_, id};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<Detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return state_->IsCanceled();
}

void CancellationTokenSource::Cancel() {
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
    if (delay < std::chrono::milliseconds{0}) {
        throw ArgumentOutOfRangeError("delay", "The delay cannot be negative.");
    }
    DispatchContext* context = DispatchContext::Current();
    if (context == nullptr) {
        throw InvalidOperationError("CancelAfter needs a current DispatchContext on the calling thread.");
    }
    if (state_->IsCanceled()) {
        return;
    }
    // Older timers still fire but find a newer number: after CancelAfter(100) and
    // CancelAfter(500), the first timer carries 1, sees 2 and does nothing.
    const std::uint64_t generation = state_->NextTimerGeneration();
    // The timer holds the state weakly: once every source and token is gone, nobody can observe the
    // cancellation any more.
    context->PostAfter(delay, [weak = std::weak_ptr<Detail::CancellationState>(state_), generation] {
        if (const auto state = weak.lock(); state && state->IsTimerGeneration(generation)) {
            state->Cancel();
        }
    });
}

} // namespace Runtime

/*
 * Runs posted actions and timers on the caller's thread, against a clock that moves only on
 * request. Post fills a queue that RunPending empties; PostAfter fills a map sorted by due time,
 * from which Advance takes timers one by one. The mutex guards queue, map and clock, but is
 * released before an action runs, so actions may post more work.
 */
#include "runtime/ManualDispatchContext.h"

#include "runtime/Errors.h"

#include <algorithm>

namespace Runtime {

ManualDispatchContext::~ManualDispatchContext() {
    // Dropping an action can destroy a waiting coroutine, whose destructors may post again; keep dropping
    // until nothing is left, outside the lock so that such posts do not deadlock.
    for (;;) {
        std::deque<std::function<void()>> posted;
        std::map<TimerKey, std::function<void()>> timers;
        {
            std::lock_guard lock(mutex_);
            if (posted_.empty() && timers_.empty()) {
                return;
            }
            posted.swap(posted_);
            timers.swap(timers_);
        }
    }
}

void ManualDispatchContext::Post(std::function<void()> action) {
    if (!action) {
        throw ArgumentNullError("action");
    }
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(action));
}

void ManualDispatchContext::PostAfter(std::chrono::milliseconds delay, std::function<void()> action) {
    if (!action) {
        throw ArgumentNullError("action");
    }
    std::lock_guard lock(mutex_);
    const auto due = now_ + std::max(delay, std::chrono::milliseconds{0});
    // The sequence number keeps keys unique, so timers due together are all stored and run in
    // posting order.
    timers_.emplace(TimerKey{due, nextTimerSequence_++}, std::move(action));
}

std::size_t ManualDispatchContext::RunPending() {
    const Scope scope(this);
    std::size_t ran = 0;
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (posted_.empty()) {
                return ran;
            }
            // The action leaves the queue before it runs, so one that throws is not run again.
            action = std::move(posted_.front());
            posted_.pop_front();
        }
        ++ran;
        action();
    }
}

bool ManualDispatchContext::RunNextTimerUpTo(std::chrono::milliseconds limit) {
    std::function<void()> action;
    {
        std::lock_guard lock(mutex_);
        auto first = timers_.begin();
        if (first == timers_.end() || first->first.first > limit) {
            return false;
        }
        // A timer posted from another thread just before Advance sets the final time can already
        // be overdue; max keeps the clock from going back.
        now_ = std::max(now_, first->first.first);
        action = std::move(first->second);
        timers_.erase(first);
    }
    const Scope scope(this);
    action();
    return true;
}

void ManualDispatchContext::Advance(std::chrono::milliseconds step) {
    if (step < std::chrono::milliseconds{0}) {
        throw ArgumentOutOfRangeError("step", "The clock cannot move backwards.");
    }
    RunPending();
    std::chrono::milliseconds target{};
    {
        std::lock_guard lock(mutex_);
        target = now_ + step;
    }
    // The target stays fixed while timers add others. In a step of 10 from zero, a timer at 3 that
    // posts one 4 later sees it run at 7; one posted 8 later, due at 11, waits.
    while (RunNextTimerUpTo(target)) {
        RunPending();
    }
    {
        std::lock_guard lock(mutex_);
        now_ = target;
    }
    RunPending();
}

std::chrono::milliseconds ManualDispatchContext::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

std::size_t ManualDispatchContext::PendingCount() const {
    std::lock_guard lock(mutex_);
    return posted_.size();
}

std::size_t ManualDispatchContext::TimerCount() const {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

} // namespace Runtime

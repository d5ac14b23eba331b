#pragma once
// A dispatch context driven by hand, for tests: posted work waits in a queue until RunPending() drains it,
// and timers wait on a virtual clock that only Advance() moves.
//
// Thread safety: Post and PostAfter may be called from any thread (a small lock guards the queues).
// RunPending, Advance and the destructor belong to the one thread that owns the context.

#include "runtime/DispatchContext.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace Runtime {

class ManualDispatchContext final : public DispatchContext {
public:
    ManualDispatchContext() = default;
    // Work still queued is dropped without running; coroutines waiting in it are destroyed.
    ~ManualDispatchContext() override;

    void Post(std::function<void()> action) override;
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> action) override;

    // Runs posted work, this context being current meanwhile, until the queue is empty (work posted while
    // draining runs too). Returns how many actions ran. An action's error leaves RunPending; the rest of the
    // queue stays queued.
    std::size_t RunPending();

    // Moves the clock forward by `step` (not negative). Work posted so far runs first; then each timer due
    // within the step runs at its due time (Now() reads that time), earliest first and ties in posting order,
    // each followed by RunPending(); finally the clock reads the end of the step and RunPending() runs once
    // more. So Advance(a + b) does the same as Advance(a) followed by Advance(b).
    void Advance(std::chrono::milliseconds step);

    // The virtual clock, starting at zero.
    std::chrono::milliseconds Now() const;
    // Posted actions waiting to run.
    std::size_t PendingCount() const;
    // Timers not yet due.
    std::size_t TimerCount() const;

private:
    using TimerKey = std::pair<std::chrono::milliseconds, std::uint64_t>;

    bool RunNextTimerUpTo(std::chrono::milliseconds limit);

    mutable std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    std::map<TimerKey, std::function<void()>> timers_;
    std::uint64_t nextTimerSequence_ = 0;
    std::chrono::milliseconds now_{0};
};

} // namespace Runtime

#include "engine/core/MainThreadDispatcher.h"

#include "engine/core/Guard.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Engine {

namespace {

std::atomic<MainThreadDispatcher*> instance{nullptr};

constexpr std::string_view kGuardContext = "MainThreadDispatcher";

} // namespace

MainThreadDispatcher::MainThreadDispatcher()
    : mainThread_(std::this_thread::get_id()), previousContext_(Current()), previousInstance_(instance.exchange(this)) {
    SetCurrent(this);
}

MainThreadDispatcher::~MainThreadDispatcher() {
    if (Current() == this) {
        SetCurrent(previousContext_);
    }
    MainThreadDispatcher* self = this;
    instance.compare_exchange_strong(self, previousInstance_);
    // Dropping an action can destroy a waiting coroutine whose destructors post again: keep dropping until
    // nothing is left, outside the lock so that such posts do not deadlock.
    for (;;) {
        std::vector<std::function<void()>> posted;
        std::vector<NewTimer> newTimers;
        std::map<TimerKey, std::function<void()>> timers;
        {
            std::lock_guard lock(mutex_);
            if (posted_.empty() && newTimers_.empty() && timers_.empty()) {
                return;
            }
            posted.swap(posted_);
            newTimers.swap(newTimers_);
            timers.swap(timers_);
        }
    }
}

MainThreadDispatcher* MainThreadDispatcher::Instance() noexcept {
    return instance.load();
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) {
        throw Runtime::ArgumentNullError("action");
    }
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(action));
}

void MainThreadDispatcher::PostResumption(std::function<void()> action) {
    if (!action) {
        throw Runtime::ArgumentNullError("action");
    }
    if (IsMainThread() && draining_ && resumptionRounds_ < kResumptionRounds) {
        resumptions_.push_back(std::move(action));
        return;
    }
    Post(std::move(action));
}

void MainThreadDispatcher::PostAfter(std::chrono::milliseconds delay, std::function<void()> action) {
    if (!action) {
        throw Runtime::ArgumentNullError("action");
    }
    std::lock_guard lock(mutex_);
    newTimers_.push_back(NewTimer{std::max(delay, std::chrono::milliseconds{0}), nextSequence_++, std::move(action)});
}

void MainThreadDispatcher::Drain(double unscaledTime) {
    if (draining_) {
        throw Runtime::InvalidOperationError("The main-thread dispatcher is already draining.");
    }
    draining_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{draining_};

    std::vector<std::function<void()>> posted;
    std::vector<NewTimer> newTimers;
    {
        std::lock_guard lock(mutex_);
        posted.swap(posted_);
        newTimers.swap(newTimers_);
    }
    // A timer counts from the frame in which it was posted, whose time is the one read at the previous drain.
    for (NewTimer& timer : newTimers) {
        timers_.emplace(TimerKey{now_ + std::chrono::duration_cast<Seconds>(timer.delay).count(), timer.sequence},
                        std::move(timer.action));
    }
    now_ = std::max(now_, unscaledTime);

    const Scope scope(this);
    // The drained work has left the queues, so even in the guard's rethrow mode all of it runs and the first
    // error comes out at the end.
    Guard::Deferral deferral;
    // The resumptions that one action or timer queued, round by round; once its rounds are used up
    // PostResumption posts to the next frame, so the last round adds nothing here.
    const auto runResumptions = [this] {
        while (!resumptions_.empty()) {
            ++resumptionRounds_;
            std::vector<std::function<void()>> round;
            round.swap(resumptions_);
            for (auto& action : round) {
                Guard::Call(kGuardContext, action);
                action = nullptr;
            }
        }
        resumptionRounds_ = 0;
    };
    for (auto& action : posted) {
        Guard::Call(kGuardContext, action);
        // Release what the action holds now, not at the end of the drain.
        action = nullptr;
        runResumptions();
    }
    // Nothing is added to timers_ while it is drained: new timers wait in newTimers_ for the next drain.
    while (!timers_.empty() && timers_.begin()->first.first <= now_) {
        auto node = timers_.extract(timers_.begin());
        Guard::Call(kGuardContext, node.mapped());
        runResumptions();
    }
    deferral.RethrowFirst();
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return posted_.size() + newTimers_.size() + timers_.size();
}

} // namespace Engine

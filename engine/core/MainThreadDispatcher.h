#pragma once
// The main-thread dispatcher: the dispatch context of the engine's main thread. Work posted from any thread
// runs on the main thread at one fixed point of the frame, right after input; timers count the engine's
// unscaled time, which the frame loop advances, so tests step them frame by frame.
//
// The dispatcher records the thread that creates it as the main thread and becomes that thread's current
// context (Runtime::DispatchContext::Current), so Runtime::Task continuations and Runtime::Delay started on
// the main thread resume there and count frames; the destructor restores the previous context.
//
// Drain: each frame runs the actions that were posted before the drain began, in posting order, then the
// timers whose due time has come, earliest first and ties in posting order. Work posted while draining
// (also timers of zero delay) waits for the next frame's drain, so a task that re-posts itself cannot keep a
// frame from ending. Resumptions are the exception: an awaiting coroutine or task continuation whose task ends on
// the main thread while the dispatcher drains (PostResumption) runs later in the same drain, after the action
// or timer that ended the task, in rounds (what the resumptions of one round end resumes in the next), at most
// kResumptionRounds rounds after each action or timer; later ones wait for the next frame like posted work. So a chain
// of awaits that ends link by link inside the drain (a delay's timer ending a request, which ends the call that awaited
// it, and so on) costs one frame, not one frame per link. Every action runs inside the engine's Guard: one that throws
// is logged and the others still run (in the guard's rethrow mode the first error comes out once the drain is done).
//
// Thread: Post and PostAfter from any thread (one small lock guards the queues); IsMainThread from any
// thread; Drain and the destructor on the main thread. The dispatcher must outlive every thread that posts.

#include "runtime/DispatchContext.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

class MainThreadDispatcher final : public Runtime::DispatchContext {
public:
    MainThreadDispatcher();
    // Queued work is dropped without running (waiting coroutines are destroyed with their actions).
    ~MainThreadDispatcher() override;

    // The current main-thread dispatcher (the most recently created one still alive), or nullptr.
    static MainThreadDispatcher* Instance() noexcept;

    // Whether the calling thread is the one that created the dispatcher.
    bool IsMainThread() const noexcept { return std::this_thread::get_id() == mainThread_; }

    // Throws Runtime::ArgumentNullError ("action") for an empty action.
    void Post(std::function<void()> action) override;
    // Runs in this drain when called on the main thread while draining (see above); otherwise as Post.
    void PostResumption(std::function<void()> action) override;
    // The rounds of resumptions run after one action or timer at most.
    static constexpr int kResumptionRounds = 32;
    // Due once the unscaled time read at the latest drain has moved on by `delay` (a delay of zero or less:
    // at the next drain). Throws Runtime::ArgumentNullError ("action") for an empty action.
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> action) override;

    // Runs what is due at `unscaledTime` (seconds, never decreasing), as described above. Main thread only.
    void Drain(double unscaledTime);

    // Actions and timers waiting (for tests and diagnostics). Main thread only.
    std::size_t PendingCount() const;

private:
    using Seconds = std::chrono::duration<double>;
    // Due time (seconds of unscaled time) and posting sequence.
    using TimerKey = std::pair<double, std::uint64_t>;
    struct NewTimer {
        std::chrono::milliseconds delay;
        std::uint64_t sequence;
        std::function<void()> action;
    };

    std::thread::id mainThread_;
    DispatchContext* previousContext_;
    MainThreadDispatcher* previousInstance_;

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<NewTimer> newTimers_;
    std::uint64_t nextSequence_ = 0;

    // Main thread only: timers already placed on the unscaled time line, and the time of the latest drain.
    std::map<TimerKey, std::function<void()>> timers_;
    double now_ = 0.0;
    bool draining_ = false;
    // Main thread only: the resumptions waiting to run in this drain, and the rounds of them run so far after the
    // current action or timer.
    std::vector<std::function<void()>> resumptions_;
    int resumptionRounds_ = 0;
};

} // namespace Engine

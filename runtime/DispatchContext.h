#pragma once
// A thread's dispatch context: the place where work handed to a thread runs later, one item after another,
// on that thread. Awaited tasks resume on the context that was current where the await began, and delays
// and cancel-after timers run on the context's own clock.
//
// Main types: DispatchContext (the interface; the engine's main-thread dispatcher implements it, tests use
// ManualDispatchContext) and DispatchContext::Scope (makes a context current for a block).
//
// Thread safety: Post and PostAfter may be called from any thread. Current() and SetCurrent() read and write
// the calling thread's own slot.

#include <chrono>
#include <functional>
#include <utility>

namespace Runtime {

class DispatchContext {
public:
    DispatchContext() = default;
    DispatchContext(const DispatchContext&) = delete;
    DispatchContext& operator=(const DispatchContext&) = delete;
    virtual ~DispatchContext() = default;

    // Queues the action to run later on this context's thread, after the actions posted before it. The action
    // never runs inside Post itself. The action must not be empty.
    virtual void Post(std::function<void()> action) = 0;

    // Queues the resumption of an awaiting coroutine or task continuation, whose task has just ended. Like Post it
    // never runs the action inside the call, and by default it is Post; a context may run resumptions sooner than
    // other posted work (the main-thread dispatcher runs those that come while it drains in the same drain), so
    // that a chain of awaits does not wait one turn of the context per link.
    virtual void PostResumption(std::function<void()> action) { Post(std::move(action)); }

    // Queues the action to run on this context's thread once the context's own clock has moved on by `delay`
    // (a delay of zero or less means "at the next turn of the clock"). Actions due at the same time run in the
    // order they were posted.
    virtual void PostAfter(std::chrono::milliseconds delay, std::function<void()> action) = 0;

    // The calling thread's current context, or nullptr when it has none. Tasks keep the pointer they captured
    // until they resume, so a context must outlive the work awaited while it was current.
    static DispatchContext* Current() noexcept;
    // Makes `context` (may be nullptr) the calling thread's current context.
    static void SetCurrent(DispatchContext* context) noexcept;

    // Makes a context current for the lifetime of the scope and then restores the previous one.
    class Scope {
    public:
        explicit Scope(DispatchContext* context) noexcept : previous_(Current()) { SetCurrent(context); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { SetCurrent(previous_); }

    private:
        DispatchContext* previous_;
    };
};

} // namespace Runtime

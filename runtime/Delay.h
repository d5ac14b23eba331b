#pragma once
// Waiting on the calling thread's dispatch context: Delay (its clock) and Yield (its queue).
//
// Both need a current dispatch context and throw InvalidOperationError at the call without one: on the
// main thread that is the engine's dispatcher, so a delay counts game time.
//
// Thread safety: call them on a thread with a current dispatch context; the delay's task may then be
// awaited anywhere.

#include "runtime/CancellationTokenSource.h"
#include "runtime/DispatchContext.h"
#include "runtime/Task.h"

#include <chrono>
#include <coroutine>

namespace Runtime {

// A task that succeeds once the current context's clock has moved on by `delay` (not negative; zero gives an
// already completed task). It is cancelled with "A task was canceled." when `token` is cancelled first, at
// once when it already is.
Task<void> Delay(std::chrono::milliseconds delay, const CancellationToken& token = CancellationToken::None());

class YieldAwaiter {
public:
    explicit YieldAwaiter(DispatchContext& context) noexcept : context_(&context) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) const;
    void await_resume() const noexcept {}

private:
    DispatchContext* context_;
};

// co_await Yield() lets the current context run what is queued and resumes in a later turn of it.
YieldAwaiter Yield();

} // namespace Runtime

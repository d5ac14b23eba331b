#pragma once
// Cooperative cancellation: a CancellationTokenSource requests it, the CancellationTokens it hands out let
// operations observe it, and registrations run callbacks when it happens.
//
// Main types: CancellationTokenSource (this file), CancellationToken (CancellationToken.h),
// CancellationTokenRegistration (CancellationTokenRegistration.h).
//
// Rules:
// - Cancel() happens once; later calls do nothing. It runs the registered callbacks on the cancelling
//   thread, the most recently registered first; callbacks' errors are collected, every callback still runs,
//   and Cancel() then throws one AggregateError holding them in the order they were raised.
// - Registering on a token that is already cancelled runs the callback at once, on the registering thread,
//   and gives an empty registration. CancellationToken::None() never cancels and never runs a callback.
// - A registration unregisters when destroyed or disposed. If its callback is running on another thread at
//   that moment, Dispose() waits for it to return, so what the callback uses may be freed right after;
//   disposing from inside the callback itself does not wait.
// - CancelAfter(delay) cancels from a timer on the calling thread's current dispatch context (PostAfter),
//   so on the main thread it counts game time. A later CancelAfter replaces the earlier timer. Without a
//   current dispatch context it throws InvalidOperationError and changes nothing.
//
// Thread safety: every operation may be called from any thread; the three types are cheap handles (the
// source and tokens share one state).

#include "runtime/CancellationToken.h"

#include <chrono>
#include <memory>

namespace Runtime {

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const noexcept { return CancellationToken(state_); }
    bool IsCancellationRequested() const noexcept;

    // Requests cancellation (see the header comment).
    void Cancel();
    // Requests cancellation once the current dispatch context's clock has moved on by `delay` (not negative).
    // Does nothing when cancellation was already requested.
    void CancelAfter(std::chrono::milliseconds delay);

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Runtime

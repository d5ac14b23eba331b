/*
 * Creates the shared cancellation state and requests cancellation on it, at once or from a timer
 * posted to the calling thread's dispatch context.
 */
#include "runtime/CancellationTokenSource.h"

#include "runtime/DispatchContext.h"
#include "runtime/Errors.h"
#include "runtime/detail/CancellationState.h"

#include <cstdint>

namespace Runtime {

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
    // Looked up before the cancelled check, so a missing context throws even when cancellation was
    // already requested.
    DispatchContext* context = DispatchContext::Current();
    if (context == nullptr) {
        throw InvalidOperationError("CancelAfter needs a current DispatchContext on the calling thread.");
    }
    if (state_->IsCanceled()) {
        return;
    }
    // Taking a new number disarms the earlier timers without removing them from the context; each
    // compares its own captured number when it fires.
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

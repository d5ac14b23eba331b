/*
 * Observes the shared cancellation state for a token and registers callbacks on it; a token
 * without state reports no cancellation and drops the callback.
 */
#include "runtime/CancellationToken.h"

#include "runtime/Errors.h"
#include "runtime/detail/CancellationState.h"

#include <cstdint>

namespace Runtime {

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
    // Id 0 means cancellation came first, so the callback runs on this thread before Register
    // returns.
    if (id == 0) {
        callback();
        return {};
    }
    return {state_, id};
}

} // namespace Runtime

#pragma once
// CancellationToken: what an operation holds to observe a cancellation request and to register callbacks for it
// (see CancellationTokenSource.h for the rules). A cheap handle; None() is the token that never cancels.
//
// Thread safety: every operation may be called from any thread.

#include "runtime/CancellationTokenRegistration.h"

#include <functional>
#include <memory>

namespace Runtime {

class CancellationToken {
public:
    // The same as None().
    CancellationToken() noexcept = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) noexcept : state_(std::move(state)) {}

    // The token that never cancels.
    static CancellationToken None() noexcept { return {}; }

    // False only for None(): nothing can ever cancel it.
    bool CanBeCanceled() const noexcept { return state_ != nullptr; }
    bool IsCancellationRequested() const noexcept;
    // Throws OperationCanceledError "The operation was canceled." once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs `callback` (not empty) when cancellation is requested, or at once when it already was. Keep the
    // registration for as long as the callback may run: dropping it unregisters.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Runtime

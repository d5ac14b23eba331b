/*
 * Ties a callback's registration to its handle's lifetime: moving passes the id on, and disposing
 * removes the callback through a weak link to the state.
 */
#include "runtime/CancellationTokenRegistration.h"

#include "runtime/detail/CancellationState.h"

#include <utility>

namespace Runtime {

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far is unregistered first, which may wait for it to finish on
        // another thread.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() noexcept {
    if (id_ == 0) {
        return;
    }
    const auto id = std::exchange(id_, 0);
    if (const auto state = state_.lock()) {
        state->Remove(id);
    }
    state_.reset();
}

} // namespace Runtime

#pragma once
// CancellationTokenRegistration: the handle of a callback registered on a CancellationToken (see
// CancellationTokenSource.h for the rules). Dropping or disposing it unregisters the callback; if the callback is
// running on another thread at that moment, Dispose() waits for it to return, so what the callback uses may be
// freed right after. Disposing from inside the callback itself does not wait.
//
// Thread safety: a registration belongs to its owner; it may be disposed on any thread.

#include <cstdint>
#include <memory>

namespace Runtime {

namespace Detail {
class CancellationState;
} // namespace Detail

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() noexcept = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id) noexcept
        : state_(std::move(state)), id_(id) {}
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    ~CancellationTokenRegistration() { Dispose(); }

    // Unregisters the callback (it will not run) or, when it is running on another thread, waits for it to
    // return. Calling it again does nothing.
    void Dispose() noexcept;

private:
    std::weak_ptr<Detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

} // namespace Runtime

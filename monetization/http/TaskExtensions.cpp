/*
 * Supplies the waits and the context lookup behind the HTTP helpers. The two waits treat
 * cancellation in opposite ways: DelayWithoutException swallows it, so its caller must check the
 * token itself, while the reachability wait lets it escape and so keeps the waiter from sending.
 */
#include "monetization/http/TaskExtensions.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "runtime/Delay.h"
#include "runtime/Errors.h"

#include <chrono>

namespace Http {

Runtime::Task<void> TaskExtensions::DelayWithoutException(int millisecondsTimeout,
                                                          Runtime::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) {
        co_return;
    }
    try {
        // A negative timeout is treated as 0, so -5 waits no longer than 0 does.
        co_await Runtime::Delay(std::chrono::milliseconds(millisecondsTimeout < 0 ? 0 : millisecondsTimeout),
                                cancellationToken);
    } catch (...) {
        // The wait ends quietly: a cancellation only makes it end early.
    }
}

Runtime::Task<void> TaskExtensions::WaitForInternetReachableAsync(Runtime::CancellationToken cancellationToken) {
    // Reachability is tested before the first delay, so a device already online goes on without
    // the one-second wait.
    while (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        co_await Runtime::Delay(std::chrono::milliseconds(1000), cancellationToken);
    }
}

Runtime::DispatchContext& TaskExtensions::GetSynchronizationContext() {
    Runtime::DispatchContext* context = Runtime::DispatchContext::Current();
    if (context == nullptr) {
        static constexpr const char* kMessage = "Current SynchronizationContext is null.";
        Engine::Debug::LogError(kMessage);
        throw Runtime::InvalidOperationError(kMessage);
    }
    return *context;
}

} // namespace Http

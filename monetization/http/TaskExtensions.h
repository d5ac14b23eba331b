#pragma once
// TaskExtensions: small asynchronous helpers of the HTTP layer. Thread: a thread with a current dispatch context
// (the main thread).

#include "runtime/CancellationToken.h"
#include "runtime/DispatchContext.h"
#include "runtime/Task.h"

#include <functional>
#include <utility>

namespace Http {

class TaskExtensions {
public:
    // Waits, and ends successfully also when cancelled (early then).
    static Runtime::Task<void> DelayWithoutException(int millisecondsTimeout,
                                                     Runtime::CancellationToken cancellationToken);
    // Completes once the engine reports internet access, looking once a second; cancellation fails it.
    static Runtime::Task<void> WaitForInternetReachableAsync(Runtime::CancellationToken cancellationToken);
    // The calling thread's dispatch context; without one logs and throws "Current SynchronizationContext is null.".
    static Runtime::DispatchContext& GetSynchronizationContext();

    // Posts a call of `action` with the arguments to the calling thread's context; an empty action does nothing.
    template <class A> static void PostToMainThread(std::function<void(A)> action, A argument) {
        if (!action) {
            return;
        }
        GetSynchronizationContext().Post(
            [action = std::move(action), argument = std::move(argument)]() { action(argument); });
    }
    template <class A, class B> static void PostToMainThread(std::function<void(A, B)> action, A first, B second) {
        if (!action) {
            return;
        }
        GetSynchronizationContext().Post([action = std::move(action), first = std::move(first),
                                          second = std::move(second)]() { action(first, second); });
    }
};

} // namespace Http

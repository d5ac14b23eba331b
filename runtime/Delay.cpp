#include "runtime/Delay.h"

#include "runtime/Errors.h"
#include "runtime/TaskState.h"

#include <memory>

namespace Runtime {

namespace {

DispatchContext& RequireCurrentContext(const char* operation) {
    DispatchContext* context = DispatchContext::Current();
    if (context == nullptr) {
        throw InvalidOperationError(std::string(operation) + " needs a current DispatchContext on the calling thread.");
    }
    return *context;
}

// What one pending delay needs: its task, and the token's registration that the timer disposes.
struct DelayOperation {
    Detail::TaskProducer<void> producer;
    CancellationTokenRegistration registration;
};

} // namespace

Task<void> Delay(std::chrono::milliseconds delay, const CancellationToken& token) {
    DispatchContext& context = RequireCurrentContext("Delay");
    if (delay < std::chrono::milliseconds{0}) {
        throw ArgumentOutOfRangeError("delay", "The delay cannot be negative.");
    }
    if (token.IsCancellationRequested()) {
        return Task<void>::FromCanceled();
    }
    if (delay == std::chrono::milliseconds{0}) {
        return Task<void>::CompletedTask();
    }
    auto operation = std::make_shared<DelayOperation>();
    Task<void> task(operation->producer.State());
    if (token.CanBeCanceled()) {
        // Registered before the timer exists, so the timer always sees the finished registration.
        // The token's registration holds the delay weakly: the token usually lives in the very coroutine frames
        // that wait on this delay, so a strong hold would keep them all alive once the context drops the timer.
        operation->registration = token.Register([weak = std::weak_ptr<DelayOperation>(operation)] {
            if (const auto pending = weak.lock()) {
                pending->producer.State()->TrySetCanceled(Detail::MakeTaskCanceledError());
            }
        });
    }
    context.PostAfter(delay, [operation] {
        operation->producer.State()->TrySetResult();
        operation->registration.Dispose();
    });
    return task;
}

void YieldAwaiter::await_suspend(std::coroutine_handle<> awaiting) const {
    auto token = std::make_shared<Detail::ResumeToken>(awaiting);
    try {
        context_->Post([token] { token->Resume(); });
    } catch (...) {
        // The error resumes the coroutine at its await; the token must not destroy it meanwhile.
        token->Release();
        throw;
    }
}

YieldAwaiter Yield() {
    return YieldAwaiter(RequireCurrentContext("Yield"));
}

} // namespace Runtime

#include "runtime/Task.h"

namespace Runtime::Detail {

bool SuspendUntilEnd(const std::shared_ptr<TaskStateBase>& awaited, std::coroutine_handle<> awaiting) {
    // `awaited` lives in the awaiting frame, and once the continuation is in place another thread may end
    // the task, resume the coroutine and destroy that frame before this function returns: from then on only
    // locals are touched.
    const std::shared_ptr<TaskStateBase> state = awaited; // NOLINT(performance-unnecessary-copy-initialization)
    auto token = std::make_shared<ResumeToken>(awaiting);
    DispatchContext* context = DispatchContext::Current();
    TaskStateBase::Continuation resume = [context, token](const std::shared_ptr<TaskStateBase>&) {
        if (context != nullptr) {
            context->PostResumption([token] { token->Resume(); });
        } else {
            token->Resume();
        }
    };
    try {
        if (state->TryAddContinuation(resume)) {
            return true;
        }
    } catch (...) {
        // The error resumes the coroutine at its await; the token must not destroy it meanwhile.
        token->Release();
        throw;
    }
    token->Release();
    return false;
}

} // namespace Runtime::Detail

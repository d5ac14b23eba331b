/*
 * Keeps one non-owning pointer per thread as that thread's current context, null until SetCurrent
 * stores one.
 */
#include "runtime/DispatchContext.h"

namespace Runtime {

namespace {
thread_local DispatchContext* currentContext = nullptr;
} // namespace

DispatchContext* DispatchContext::Current() noexcept {
    return currentContext;
}

void DispatchContext::SetCurrent(DispatchContext* context) noexcept {
    currentContext = context;
}

} // namespace Runtime

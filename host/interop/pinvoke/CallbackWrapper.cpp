#include "host/interop/pinvoke/CallbackWrapper.h"

#include "engine/core/Debug.h"
#include "runtime/Errors.h"

#include <exception>
#include <utility>

namespace Modules::Zellum::InteropServices::PInvoke {

std::intptr_t CallbackWrapper::ToIntPtr() {
    std::shared_ptr<CallbackWrapper> self = weak_from_this().lock();
    if (self == nullptr) {
        throw Runtime::InvalidOperationError(
            "A callback wrapper is registered through the std::shared_ptr that owns it.");
    }
    auto table = HandleTable::Instance().Lock();
    if (handle_ == 0) {
        handle_ = table.Alloc(std::move(self));
    }
    return handle_;
}

bool CallbackWrapper::IsRegistered() const {
    const auto table = HandleTable::Instance().Lock();
    return handle_ != 0;
}

void CallbackWrapper::Dispose() {
    std::shared_ptr<Runtime::Object> released;
    {
        auto table = HandleTable::Instance().Lock();
        if (handle_ != 0) {
            released = table.Free(handle_);
            handle_ = 0;
        }
    }
    // `released` may be the last owner of this wrapper: nothing of it is used from here on.
}

void CallbackWrapper::ReportEntryError(std::string_view entry) noexcept {
    try {
        Engine::Debug::LogException(std::current_exception(), entry);
    } catch (...) {
        // The log itself failed (out of memory): the delivery still ends quietly rather than end the process.
    }
}

} // namespace Modules::Zellum::InteropServices::PInvoke

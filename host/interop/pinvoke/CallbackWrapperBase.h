#pragma once
// CallbackWrapperBase<Values...>: the typed base of the native-call wrappers of one result shape, with the entry
// function native code calls. The four shapes: BooleanCallbackWrapperBase, Int32CallbackWrapperBase,
// StringCallbackWrapperBase and VoidCallbackWrapperBase. See CallbackWrapper.h.
//
// Thread safety: as CallbackWrapper; OnInvoke runs on the delivering thread.

#include "host/interop/CallbackShape.h"
#include "host/interop/pinvoke/CallbackWrapper.h"
#include "host/interop/pinvoke/CallbackWrapperOptions.h"
#include "host/interop/pinvoke/NativeCallback.h"
#include "runtime/Errors.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Modules::Zellum::InteropServices::PInvoke {

template <class... Values> class CallbackWrapperBase : public CallbackWrapper {
public:
    using Record = NativeCallback<Values...>;

    // The function native code calls: the wrapper of `ptr` (FromIntPtr), when there is one of this shape, gets
    // OnInvoke(value); otherwise nothing happens. An error is caught and logged (CallbackWrapper.h).
    static void Invoke(std::intptr_t ptr, typename NativeArgument<Values>::Type... value) noexcept {
        try {
            if (const auto wrapper = FromIntPtr<CallbackWrapperBase>(ptr)) {
                wrapper->OnInvoke(NativeArgument<Values>::ToValue(value)...);
            }
        } catch (...) {
            ReportEntryError(EntryName());
        }
    }

    // The record {ToIntPtr(), Invoke} to hand to native code.
    Record GetCallback() { return Record(ToIntPtr(), &Invoke); }

    // The record of `wrapper`; ArgumentNullError("wrapper") for none.
    static Record ToCallback(const std::shared_ptr<CallbackWrapperBase>& wrapper) {
        if (wrapper == nullptr) {
            throw Runtime::ArgumentNullError("wrapper");
        }
        return wrapper->GetCallback();
    }

protected:
    explicit CallbackWrapperBase(CallbackWrapperOptions options) noexcept : CallbackWrapper(options) {}

    // The delivered result.
    virtual void OnInvoke(Values... value) = 0;

private:
    static std::string EntryName() {
        return std::string(CallbackShape<Values...>::Name) + "CallbackWrapperBase.Invoke";
    }
};

using BooleanCallbackWrapperBase = CallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = CallbackWrapperBase<std::int32_t>;
using StringCallbackWrapperBase = CallbackWrapperBase<std::string>;
using VoidCallbackWrapperBase = CallbackWrapperBase<>;

} // namespace Modules::Zellum::InteropServices::PInvoke

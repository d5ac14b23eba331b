#pragma once
// FunctionCallbackWrapper<Values...>: a native-call wrapper that calls a function with the delivered result; none
// means deliveries do nothing. The four shapes: BooleanCallbackWrapper, Int32CallbackWrapper,
// StringCallbackWrapper and VoidCallbackWrapper. See CallbackWrapper.h.
//
//     auto wrapper = std::make_shared<Int32CallbackWrapper>([](std::int32_t code) { ... });
//
// Thread safety: as CallbackWrapper; the function runs on the delivering thread.

#include "host/interop/pinvoke/CallbackWrapperBase.h"
#include "host/interop/pinvoke/CallbackWrapperOptions.h"
#include "runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Modules::Zellum::InteropServices::PInvoke {

template <class... Values> class FunctionCallbackWrapper final : public CallbackWrapperBase<Values...> {
public:
    BRINDLE_OBJECT(FunctionCallbackWrapper)

    using Callback = std::function<void(Values...)>;

    explicit FunctionCallbackWrapper(Callback callback,
                                     CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : CallbackWrapperBase<Values...>(options), callback_(std::move(callback)) {}

    const Callback& GetFunction() const noexcept { return callback_; }

protected:
    void OnInvoke(Values... value) override {
        if (callback_) {
            callback_(std::move(value)...);
        }
    }

private:
    const Callback callback_;
};

using BooleanCallbackWrapper = FunctionCallbackWrapper<bool>;
using Int32CallbackWrapper = FunctionCallbackWrapper<std::int32_t>;
using StringCallbackWrapper = FunctionCallbackWrapper<std::string>;
using VoidCallbackWrapper = FunctionCallbackWrapper<>;

} // namespace Modules::Zellum::InteropServices::PInvoke

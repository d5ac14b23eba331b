#pragma once
// JavaFunctionCallbackWrapper<Values...>: a proxy of a Java callback interface that calls a function with the
// result onComplete brings; none means onComplete does nothing. The four shapes: BooleanCallbackWrapper,
// Int32CallbackWrapper, StringCallbackWrapper and VoidCallbackWrapper. See JavaCallbackWrapperBase.h.
//
//     auto proxy = std::make_shared<BooleanCallbackWrapper>([](bool granted) { ... });
//
// Thread safety: the function runs on the thread the Java side calls from.

#include "host/interop/CallbackShape.h"
#include "host/interop/androidjni/JavaCallbackWrapperBase.h"
#include "runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Modules::Zellum::InteropServices::AndroidJni {

template <class... Values> class JavaFunctionCallbackWrapper final : public JavaCallbackWrapperBase<Values...> {
public:
    BRINDLE_OBJECT(JavaFunctionCallbackWrapper)

    using Callback = std::function<void(Values...)>;

    // A proxy of the shape's default interface.
    explicit JavaFunctionCallbackWrapper(Callback callback = {}) : callback_(std::move(callback)) {}
    // A proxy of the Java interface `interfaceName`, which declares the same onComplete.
    JavaFunctionCallbackWrapper(std::string interfaceName, Callback callback)
        : JavaCallbackWrapperBase<Values...>(std::move(interfaceName)), callback_(std::move(callback)) {}

    void onComplete(Values... value) override {
        if (callback_) {
            callback_(std::move(value)...);
        }
    }

private:
    const Callback callback_;
};

using BooleanCallbackWrapper = JavaFunctionCallbackWrapper<bool>;
using Int32CallbackWrapper = JavaFunctionCallbackWrapper<std::int32_t>;
using StringCallbackWrapper = JavaFunctionCallbackWrapper<std::string>;
using VoidCallbackWrapper = JavaFunctionCallbackWrapper<>;

} // namespace Modules::Zellum::InteropServices::AndroidJni

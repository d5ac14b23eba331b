#pragma once
// Proxies of the Java callback interfaces of the in-house Java side (namespace
// Modules::Zellum::InteropServices::AndroidJni; package org.zellum.foundation.callbacks, one method onComplete
// each), made through the Java bridge (platform/java/JavaProxy.h): the Java side calls onComplete with a result,
// and the proxy calls the callback it was made with.
//
// Main types: JavaCallbackWrapperBase<Values...> (this header) with the four shapes BooleanCallbackWrapperBase,
// Int32CallbackWrapperBase, StringCallbackWrapperBase and VoidCallbackWrapperBase; the wrappers of a function
// BooleanCallbackWrapper, Int32CallbackWrapper, StringCallbackWrapper, VoidCallbackWrapper
// (JavaFunctionCallbackWrapper.h) and JsonCallbackWrapper<T> (JsonCallbackWrapper.h).
//
// Each proxy implements its shape's interface ("org.zellum.foundation.callbacks.EngineBooleanCallback",
// "...EngineInt32Callback", "...EngineStringCallback", "...EngineVoidCallback", the JSON proxy
// "...EngineJsonCallback") unless it is made with another interface name, which must declare the same onComplete.
// A proxy without a callback ignores onComplete. The Java side reaches onComplete through the bridge's entry point
// (JavaProxy::CallFromJava), which catches and logs whatever the callback raises, so no error crosses back into
// the Java side; a call of another method, or with arguments of another kind, fails there the same way.
//
// Thread safety: callbacks run on the thread the Java side calls from; nothing is handed to the main thread.

#include "host/interop/CallbackShape.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Modules::Zellum::InteropServices::AndroidJni {

template <class... Values> class JavaCallbackWrapperBase : public Platform::Java::JavaProxy {
public:
    // Called by the Java side with the result.
    virtual void onComplete(Values... value) = 0;

protected:
    // A proxy of the shape's default interface, or of `interfaceName`.
    explicit JavaCallbackWrapperBase(std::string interfaceName = std::string(CallbackShape<Values...>::JavaInterface))
        : Platform::Java::JavaProxy(std::move(interfaceName)) {}

    Platform::Java::JavaValue Invoke(std::string_view method,
                                     const std::vector<Platform::Java::JavaValue>& arguments) override {
        if (method != "onComplete" || arguments.size() != sizeof...(Values)) {
            ThrowNoSuchMethod(method, arguments);
        }
        Call(arguments, std::index_sequence_for<Values...>{});
        return {};
    }

private:
    template <std::size_t... I>
    void Call(const std::vector<Platform::Java::JavaValue>& arguments, std::index_sequence<I...> /*indices*/) {
        onComplete(Platform::Java::JavaValueAs<Values>(arguments[I])...);
    }
};

using BooleanCallbackWrapperBase = JavaCallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = JavaCallbackWrapperBase<std::int32_t>;
using StringCallbackWrapperBase = JavaCallbackWrapperBase<std::string>;
using VoidCallbackWrapperBase = JavaCallbackWrapperBase<>;

} // namespace Modules::Zellum::InteropServices::AndroidJni

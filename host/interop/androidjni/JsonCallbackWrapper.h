#pragma once
// JsonCallbackWrapper<T>: a proxy of "org.zellum.foundation.callbacks.EngineJsonCallback", whose onComplete brings
// a text holding JSON: the text is read into a T (ReadJsonCallbackText) and the callback is called with it.
// Without a callback the text is not read. A text that cannot be read as a T fails the Java side's call, caught
// and logged at the bridge's entry point (JavaProxy::CallFromJava). T must be readable from JSON (a field table,
// BRINDLE_FIELDS).
//
// Thread safety: the callback runs on the thread the Java side calls from.

#include "host/interop/CallbackShape.h"
#include "host/interop/JsonCallbackText.h"
#include "host/interop/androidjni/JavaCallbackWrapperBase.h"
#include "runtime/Object.h"

#include <functional>
#include <string>
#include <utility>

namespace Modules::Zellum::InteropServices::AndroidJni {

template <class T> class JsonCallbackWrapper final : public StringCallbackWrapperBase {
public:
    BRINDLE_OBJECT(JsonCallbackWrapper)

    using Callback = std::function<void(T)>;

    explicit JsonCallbackWrapper(Callback callback)
        : StringCallbackWrapperBase(std::string(JsonJavaInterface)), callback_(std::move(callback)) {}

    void onComplete(std::string text) override {
        if (callback_) {
            callback_(ReadJsonCallbackText<T>(text));
        }
    }

private:
    const Callback callback_;
};

} // namespace Modules::Zellum::InteropServices::AndroidJni

#pragma once
// JsonCallbackWrapper<T>: a native-call wrapper of the text shape whose callback takes a T: the delivered text is
// read as JSON into a T (ReadJsonCallbackText) and the callback is called with it. Without a callback the text is
// not read. A text that cannot be read as a T is an error of the delivery, caught and logged at the entry
// (CallbackWrapper.h). T must be readable from JSON (a field table, BRINDLE_FIELDS).
//
// Thread safety: as CallbackWrapper; the callback runs on the delivering thread.

#include "host/interop/JsonCallbackText.h"
#include "host/interop/pinvoke/CallbackWrapperBase.h"
#include "host/interop/pinvoke/CallbackWrapperOptions.h"
#include "runtime/Object.h"

#include <functional>
#include <string>
#include <utility>

namespace Modules::Zellum::InteropServices::PInvoke {

template <class T> class JsonCallbackWrapper final : public StringCallbackWrapperBase {
public:
    BRINDLE_OBJECT(JsonCallbackWrapper)

    using Callback = std::function<void(T)>;

    explicit JsonCallbackWrapper(Callback callback, CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), callback_(std::move(callback)) {}

protected:
    void OnInvoke(std::string text) override {
        if (callback_) {
            callback_(ReadJsonCallbackText<T>(text));
        }
    }

private:
    const Callback callback_;
};

} // namespace Modules::Zellum::InteropServices::PInvoke

#pragma once
// Wrappers for native code called directly (namespace Modules::Zellum::InteropServices::PInvoke): a wrapper
// registers itself in the process-wide handle table (HandleTable.h) and hands native code a small record of an
// opaque pointer and a plain entry function (NativeCallback.h); native code calls the function with the pointer
// and the result, and the function finds the wrapper by the pointer and calls its callback.
//
// Main types: CallbackWrapper (this header), CallbackWrapperOptions, the typed bases BooleanCallbackWrapperBase,
// Int32CallbackWrapperBase, StringCallbackWrapperBase, VoidCallbackWrapperBase (CallbackWrapperBase.h), the
// wrappers of a function BooleanCallbackWrapper, Int32CallbackWrapper, StringCallbackWrapper, VoidCallbackWrapper
// (FunctionCallbackWrapper.h) and JsonCallbackWrapper<T> (JsonCallbackWrapper.h).
//
//     auto wrapper = std::make_shared<BooleanCallbackWrapper>([](bool granted) { ... });
//     native_request_permission(wrapper->GetCallback());      // native code: record.callback(record.ptr, true)
//
// A wrapper is owned by a std::shared_ptr (std::make_shared): the table keeps it alive while it is registered, so
// native code may hold the pointer while nothing else refers to it. ToIntPtr registers it when it is not
// registered and gives the registration's value; the same while the registration lasts. A transient wrapper (the
// default) delivers exactly one result through a pointer: the delivery releases the registration, and a later
// ToIntPtr registers it anew. A wrapper made with CallbackWrapperOptions::None delivers any number until Dispose,
// which releases the registration (the wrapper may be registered again afterwards).
//
// Finding the wrapper of a delivery and releasing a transient one happen in one step under the handle table's
// lock, which also guards every wrapper's registration, so a pointer delivered twice at once reaches the callback
// once. The entry functions are entry points from native code: nothing thrown below them crosses back into it. An
// error of a callback, or a JSON text that cannot be read, is caught there and written to the engine log as an
// exception naming the entry ("BooleanCallbackWrapperBase.Invoke"); deliveries for which no wrapper or no
// callback exists do nothing.
//
// Thread safety: any thread may register, deliver and dispose. Callbacks run on the thread that delivers the
// result (the native caller's); nothing is handed to the main thread.

#include "host/interop/HandleTable.h"
#include "host/interop/pinvoke/CallbackWrapperOptions.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Modules::Zellum::InteropServices::PInvoke {

class CallbackWrapper : public virtual Runtime::Object,
                        public Runtime::IDisposable,
                        public std::enable_shared_from_this<CallbackWrapper> {
public:
    CallbackWrapper(const CallbackWrapper&) = delete;
    CallbackWrapper& operator=(const CallbackWrapper&) = delete;
    ~CallbackWrapper() override = default;

    CallbackWrapperOptions Options() const noexcept { return options_; }
    bool IsTransient() const noexcept {
        return (static_cast<std::int32_t>(options_) & static_cast<std::int32_t>(CallbackWrapperOptions::Transient)) !=
               0;
    }

    // The wrapper's registration, made when there is none. InvalidOperationError when the wrapper is not owned
    // by a std::shared_ptr.
    std::intptr_t ToIntPtr();
    // Whether the wrapper is registered now.
    bool IsRegistered() const;

    // The wrapper registered under `ptr` when it is a T: none for 0, a value that is no live registration, or an
    // object of another class (whose registration stays). A transient T is released and forgotten in the same
    // step, so the pointer finds nothing afterwards.
    template <class T> static std::shared_ptr<T> FromIntPtr(std::intptr_t ptr) {
        std::shared_ptr<Runtime::Object> released;
        auto table = HandleTable::Instance().Lock();
        std::shared_ptr<T> wrapper = std::dynamic_pointer_cast<T>(table.Target(ptr));
        if (wrapper != nullptr && wrapper->IsTransient()) {
            released = table.Free(ptr);
            static_cast<CallbackWrapper&>(*wrapper).handle_ = 0;
        }
        return wrapper;
    }

    // Releases the registration when there is one.
    void Dispose() override;

protected:
    explicit CallbackWrapper(CallbackWrapperOptions options) noexcept : options_(options) {}

    // Writes the error being handled to the engine log as an exception of `entry`; never throws.
    static void ReportEntryError(std::string_view entry) noexcept;

private:
    const CallbackWrapperOptions options_;
    // The registration, 0 for none. Guarded by the handle table's lock.
    std::intptr_t handle_ = 0;
};
BRINDLE_TYPE(CallbackWrapper, "Modules.Zellum.InteropServices.PInvoke", "CallbackWrapper", Abstract,
             Bases<Runtime::IDisposable>);

} // namespace Modules::Zellum::InteropServices::PInvoke

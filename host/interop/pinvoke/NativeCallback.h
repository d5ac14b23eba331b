#pragma once
// The callback records handed to native code, one per result shape: BooleanCallback, Int32Callback,
// StringCallback and VoidCallback. Each is a small value of an opaque pointer-sized value identifying the wrapper
// (`ptr`, 0 for none) and a plain function that native code calls with `ptr` and then the result:
// (ptr, bool), (ptr, int32_t), (ptr, const char* UTF-8 text, none read as empty) and (ptr).
//
// Thread safety: plain values.

#include <cstdint>
#include <string>
#include <utility>

namespace Modules::Zellum::InteropServices::PInvoke {

// The type in which native code passes a result of type V.
template <class V> struct NativeArgument {
    using Type = V;
    static V ToValue(V value) noexcept { return value; }
};
template <> struct NativeArgument<std::string> {
    using Type = const char*;
    static std::string ToValue(const char* text) { return text != nullptr ? std::string(text) : std::string(); }
};

template <class... Values> struct NativeCallback {
    using Function = void (*)(std::intptr_t ptr, typename NativeArgument<Values>::Type... value);

    std::intptr_t ptr = 0;
    Function callback = nullptr;

    NativeCallback() = default;
    NativeCallback(std::intptr_t ptr_, Function callback_) : ptr(ptr_), callback(callback_) {}

    // A record without a wrapper: `staticMethod` is called with 0 as its first argument.
    static NativeCallback ForStaticMethod(Function staticMethod) { return NativeCallback(0, staticMethod); }
};

using BooleanCallback = NativeCallback<bool>;
using Int32Callback = NativeCallback<std::int32_t>;
using StringCallback = NativeCallback<std::string>;
using VoidCallback = NativeCallback<>;

} // namespace Modules::Zellum::InteropServices::PInvoke

#pragma once
// CallbackShape<Values...>: what the two families of native callback wrappers (pinvoke/ and androidjni/) know of
// each result shape: a boolean, a 32-bit integer, a text, or no value. Name is the shape's name in the wrappers'
// own names ("Boolean" for BooleanCallbackWrapper), JavaInterface the Java callback interface its proxies implement
// by default.

#include <cstdint>
#include <string>
#include <string_view>

namespace Modules::Zellum::InteropServices {

template <class... Values> struct CallbackShape;

template <> struct CallbackShape<bool> {
    static constexpr std::string_view Name = "Boolean";
    static constexpr std::string_view JavaInterface = "org.zellum.foundation.callbacks.EngineBooleanCallback";
};

template <> struct CallbackShape<std::int32_t> {
    static constexpr std::string_view Name = "Int32";
    static constexpr std::string_view JavaInterface = "org.zellum.foundation.callbacks.EngineInt32Callback";
};

template <> struct CallbackShape<std::string> {
    static constexpr std::string_view Name = "String";
    static constexpr std::string_view JavaInterface = "org.zellum.foundation.callbacks.EngineStringCallback";
};

template <> struct CallbackShape<> {
    static constexpr std::string_view Name = "Void";
    static constexpr std::string_view JavaInterface = "org.zellum.foundation.callbacks.EngineVoidCallback";
};

// The Java interface of the JSON proxies, whose onComplete takes a text holding JSON.
inline constexpr std::string_view JsonJavaInterface = "org.zellum.foundation.callbacks.EngineJsonCallback";

} // namespace Modules::Zellum::InteropServices

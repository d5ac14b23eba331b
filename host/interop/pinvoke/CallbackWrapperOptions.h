#pragma once
// CallbackWrapperOptions: how often a native-call wrapper may be called through its pointer.

#include <cstdint>

namespace Modules::Zellum::InteropServices::PInvoke {

enum class CallbackWrapperOptions : std::int32_t {
    // Any number of deliveries until the wrapper is disposed.
    None = 0,
    // One delivery: the first call through the pointer releases the registration.
    Transient = 1,
    Default = Transient,
};

} // namespace Modules::Zellum::InteropServices::PInvoke

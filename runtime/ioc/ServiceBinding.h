#pragma once
// ServiceBinding: one abstraction a registration is bound to, with its ServiceBindingOptions.

#include "runtime/TypeInfo.h"

#include <cstdint>

namespace IocCore {

// Flags of one binding.
enum class ServiceBindingOptions : std::int32_t {
    None = 0,
    // The abstraction may be bound to this registration only.
    Exclusive = 1,
    Default = 0,
};

constexpr ServiceBindingOptions operator|(ServiceBindingOptions a, ServiceBindingOptions b) noexcept {
    return static_cast<ServiceBindingOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(ServiceBindingOptions options, ServiceBindingOptions flag) noexcept {
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

struct ServiceBinding {
    // The abstraction's type.
    const Runtime::TypeInfo* Type = nullptr;
    ServiceBindingOptions Options = ServiceBindingOptions::None;

    friend bool operator==(const ServiceBinding&, const ServiceBinding&) = default;
};

} // namespace IocCore

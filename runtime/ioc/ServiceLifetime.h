#pragma once
// How long a registration's instance lives.

#include <cstdint>

namespace IocCore {

enum class ServiceLifetime : std::int32_t {
    // One instance per container, cached in the root scope.
    Singleton = 0,
    // One instance per scope.
    Scoped = 1,
    // A new instance on every resolution.
    Transient = 2,
};

} // namespace IocCore

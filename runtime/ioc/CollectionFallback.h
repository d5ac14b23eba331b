#pragma once
// CollectionFallback: when a collection request (IEnumerable<T>, IReadOnlyCollection<T>, IReadOnlyList<T>) is
// answered from the registrations bound to its element type T. It is a setting of a container configuration
// (Configured.h), beside its names:
//
//     struct ZellumIoc {
//         static constexpr IocCore::ContainerNames Names{...};
//         static constexpr IocCore::CollectionFallback Fallback = IocCore::CollectionFallback::WhenNoInstance;
//     };
//
// A configuration that names none has WhenUnbound, the game's rule.
//
// Thread safety: an immutable value.

#include <cstdint>

namespace IocCore {

enum class CollectionFallback : std::uint8_t {
    // Only a request that nothing is bound to itself is answered from the element type; a registration of the
    // request type answers, also when it gives none.
    WhenUnbound,
    // Also a request whose own registration gives none (a factory that gives none) is answered from the element
    // type.
    WhenNoInstance,
};

// The setting of configuration C: its Fallback, or WhenUnbound when it has none.
template <class C> constexpr CollectionFallback CollectionFallbackOf() {
    if constexpr (requires { C::Fallback; }) {
        return C::Fallback;
    } else {
        return CollectionFallback::WhenUnbound;
    }
}

} // namespace IocCore

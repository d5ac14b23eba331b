#pragma once
// The 32-bit hashes of subscriber descriptors. A descriptor's hash is a signed 32-bit integer
// (ISubscriberDescriptor::GetHashCode), so that it is the same value on every platform whatever the width of a
// pointer or of std::size_t; the simple descriptor combines its two parts with a formula that wraps around at 32
// bits, which is computed in unsigned arithmetic here, never by signed overflow.

#include <cstddef>
#include <cstdint>

namespace IocCore::Detail {

// Folds a wide hash to 32 bits: the low half exclusive-or the high half.
constexpr std::int32_t FoldHash(std::uint64_t hash) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash) ^ static_cast<std::uint32_t>(hash >> 32U));
}

// The hash of an object's identity (its address), the default hash of a reference.
inline std::int32_t HashOfAddress(const void* address) noexcept {
    return FoldHash(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)));
}

// (17 x 31 + subscriberHash) x 31 + eventTypeHash, wrapping around at 32 bits.
constexpr std::int32_t CombineSimpleHash(std::int32_t subscriberHash, std::int32_t eventTypeHash) noexcept {
    std::uint32_t hash = 17U * 31U;
    hash = (hash + static_cast<std::uint32_t>(subscriberHash)) * 31U;
    hash += static_cast<std::uint32_t>(eventTypeHash);
    return static_cast<std::int32_t>(hash);
}

} // namespace IocCore::Detail

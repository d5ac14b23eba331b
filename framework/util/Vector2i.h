#pragma once
// Vector2i: an integer 2D vector of the framework's grids and map cells, with grid (Manhattan) distance, a text
// form "x  y" (two spaces) and the reading of that form back.
//
// Thread: a value type; any thread.

#include "engine/core/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct Vector2i {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(std::int32_t x, std::int32_t y) : x(x), y(y) {}
    // The text split at spaces with empty pieces dropped: exactly two pieces give their numbers (a piece that is no
    // 32-bit number reads as 0); any other text gives (0, 0).
    explicit Vector2i(std::string_view text);

    static const Vector2i zero;
    static const Vector2i one;
    static const Vector2i left;
    static const Vector2i right;
    static const Vector2i up;
    static const Vector2i down;

    friend constexpr bool operator==(const Vector2i&, const Vector2i&) = default;
    constexpr bool Equals(const Vector2i& other) const { return *this == other; }
    friend Vector2i operator+(const Vector2i& a, const Vector2i& b);

    // |first.x - second.x| + |first.y - second.y|, wrapping like 32-bit integer arithmetic.
    static std::int32_t Distance(const Vector2i& first, const Vector2i& second);
    Engine::Vector3 ConvertToV3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0F}; }
    std::int32_t GetHashCode() const noexcept { return x ^ y; }
    std::string ToString() const;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

template <> struct std::hash<Vector2i> {
    std::size_t operator()(const Vector2i& v) const noexcept { return std::hash<std::int32_t>{}(v.GetHashCode()); }
};

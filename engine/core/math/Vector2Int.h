#pragma once
// A 2D vector of 32-bit ints: grid cells, pixel sizes. Arithmetic wraps on overflow as two's complement
// (it never relies on signed overflow). Naming: see Math.h.

#include "engine/core/math/Vector2.h"

#include <cstdint>
#include <string>

namespace Engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // (x, y) as floats.
    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // Component by index 0..1; other indices throw Runtime::ArgumentOutOfRangeError.
    int operator[](int index) const;
    int& operator[](int index);

    float magnitude() const;
    // x * x + y * y, wrapping.
    int sqrMagnitude() const;
    // Clamps each component into [min, max] of the matching components.
    void Clamp(const Vector2Int& min, const Vector2Int& max);

    static float Distance(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b);
    static Vector2Int Scale(const Vector2Int& a, const Vector2Int& b);
    // Component-wise Mathf::RoundToInt / FloorToInt / CeilToInt (saturating).
    static Vector2Int RoundToInt(const Vector2& v);
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);

    // "(x, y)".
    std::string ToString() const;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

namespace Detail {
// Two's complement wrapping arithmetic through unsigned ints, where overflow is defined.
constexpr int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
} // namespace Detail

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {Detail::WrapAdd(a.x, b.x), Detail::WrapAdd(a.y, b.y)};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {Detail::WrapSub(a.x, b.x), Detail::WrapSub(a.y, b.y)};
}
constexpr Vector2Int operator-(const Vector2Int& a) {
    return {Detail::WrapSub(0, a.x), Detail::WrapSub(0, a.y)};
}
constexpr Vector2Int operator*(const Vector2Int& a, int s) {
    return {Detail::WrapMul(a.x, s), Detail::WrapMul(a.y, s)};
}
constexpr Vector2Int operator*(int s, const Vector2Int& a) {
    return a * s;
}
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace Engine

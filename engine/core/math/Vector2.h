#pragma once
// A 2D vector of floats: screen and GUI positions, sizes, stick directions. Conventions and naming: see
// Math.h.

#include "engine/core/math/Vector3.h"

#include <limits>
#include <string>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // (v.x, v.y), dropping z.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    // (x, y, 0).
    constexpr explicit operator Vector3() const { return {x, y, 0.0f}; }

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;    // (0, 1)
    static const Vector2 down;  // (0, -1)
    static const Vector2 left;  // (-1, 0)
    static const Vector2 right; // (1, 0)
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Component by index 0..1; other indices throw Runtime::ArgumentOutOfRangeError.
    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // This vector scaled to length 1, or zero when its length is at or below 1e-5.
    Vector2 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    static Vector2 Normalize(const Vector2& value);
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // The vector turned a quarter counter-clockwise (y up): (-y, x).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    // The unsigned angle in degrees, in [0, 180]; 0 when either is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle(from, to), positive counter-clockwise (from right toward up); a zero cross product (equal or
    // opposite directions) counts as positive.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // t clamped to [0, 1].
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);

    // "(x, y)" with two decimals.
    std::string ToString() const;

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
// Component-wise.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(const Vector2& a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& a) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator/(const Vector2& a, float s) {
    return {a.x / s, a.y / s};
}
// Approximate, like Vector3: squared distance below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool ExactlyEqual(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace Engine

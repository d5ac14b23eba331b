#pragma once
// A 4D vector of floats: homogeneous points, matrix rows and columns, packed parameters. Naming: see Math.h.

#include "engine/core/math/Vector3.h"

#include <string>

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    // (v.x, v.y, v.z, w).
    constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    static const Vector4 zero;
    static const Vector4 one;

    // Component by index 0..3; other indices throw Runtime::ArgumentOutOfRangeError.
    float operator[](int index) const;
    float& operator[](int index);

    // (x, y, z), dropping w.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // This vector scaled to length 1, or zero when its length is at or below 1e-5.
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    static Vector4 Normalize(const Vector4& value);
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    // t clamped to [0, 1].
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);

    // "(x, y, z, w)" with two decimals.
    std::string ToString() const;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(const Vector4& a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& a) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator/(const Vector4& a, float s) {
    return {a.x / s, a.y / s, a.z / s, a.w / s};
}
// Approximate, like Vector3: squared distance below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool ExactlyEqual(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace Engine

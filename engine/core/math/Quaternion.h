#pragma once
// A rotation as a unit quaternion (x, y, z, w). Conventions (handedness, sign of angles, Euler order) and
// naming: see Math.h.

#include "engine/core/math/Vector3.h"

#include <string>

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    // Component by index 0..3 (x, y, z, w); other indices throw Runtime::ArgumentOutOfRangeError.
    float operator[](int index) const;
    float& operator[](int index);

    // The Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation. At
    // gimbal lock (x = +-90) the z angle is 0 and y carries the whole turn about the vertical.
    Vector3 eulerAngles() const;
    // This rotation scaled to unit length; identity when its length is (almost) zero.
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // The angle in degrees (in [0, 360]) and unit axis of this rotation; the axis is right (1, 0, 0) for
    // the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Normalize(const Quaternion& q);
    // The rotation by the Euler angles (degrees): about z, then about x, then about y (Y * X * Z).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The rotation by angle degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The rotation that maps +z onto forward and +y as close as possible onto upwards. A zero forward gives
    // identity; an upwards parallel to forward (or zero) gives FromToRotation(forward axis, forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // The shortest rotation that turns direction from onto direction to; identity when either is zero; a
    // half turn about some perpendicular axis for opposite directions.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    // The opposite rotation (the conjugate divided by the squared length).
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation along the shorter arc, normalised; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from toward to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // "(x, y, z, w)" with five decimals, for logs and test messages.
    std::string ToString() const;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the point (or direction) v.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// Approximate: the same rotation within about 0.16 degrees (|Dot| > 1 - 1e-6), so q and -q are equal.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    const float dot = Quaternion::Dot(a, b);
    return (dot < 0.0f ? -dot : dot) > 1.0f - 1e-6f;
}
constexpr bool ExactlyEqual(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace Engine

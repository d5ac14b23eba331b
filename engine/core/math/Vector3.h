#pragma once
// A 3D vector of floats: points, directions and Euler angles. Conventions and naming: see Math.h.

#include <limits>
#include <string>

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;      // (0, 1, 0)
    static const Vector3 down;    // (0, -1, 0)
    static const Vector3 left;    // (-1, 0, 0)
    static const Vector3 right;   // (1, 0, 0)
    static const Vector3 forward; // (0, 0, 1)
    static const Vector3 back;    // (0, 0, -1)
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // Component by index 0..2; other indices throw Runtime::ArgumentOutOfRangeError.
    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // This vector scaled to length 1, or zero when its length is at or below 1e-5.
    Vector3 normalized() const { return Normalize(*this); }
    // Normalises in place (see normalized()).
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    static Vector3 Normalize(const Vector3& value);
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual component formula; with x right, y up and z forward, Cross(right, up) == forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    // The unsigned angle between the directions in degrees, in [0, 180]; 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle(from, to), negative when Dot(axis, Cross(from, to)) < 0 (a zero dot counts as positive).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The part of vector along onNormal; zero when onNormal is (almost exactly) zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // vector minus its part along planeNormal.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    // Mirrors direction in the plane with the given unit normal.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // a + (b - a) * t, t clamped to [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Interpolates the direction by angle (about Cross(a, b), or any perpendicular axis for opposite
    // directions) and the length linearly. t clamped to [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Moves current toward target by at most maxDistanceDelta.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current toward target by at most maxRadiansDelta (a negative value turns away, up to opposite)
    // and moves its length toward target's by at most maxMagnitudeDelta. Falls back to MoveTowards when
    // either vector is zero.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // The vector shortened to maxLength when longer.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
    // Makes normal unit length and tangent unit length and perpendicular to it. A zero normal becomes
    // right (1, 0, 0); a tangent parallel to the normal is replaced by some perpendicular direction.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    // As above, then makes binormal unit length and perpendicular to both.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);

    // "(x, y, z)" with two decimals, for logs and test messages.
    std::string ToString() const;

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, const Vector3& a) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator/(const Vector3& a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
// Approximate: true when the squared distance is below 1e-10, i.e. the points are closer than 1e-5.
// Not transitive; use ExactlyEqual where bit-exact comparison is meant.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool ExactlyEqual(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace Engine

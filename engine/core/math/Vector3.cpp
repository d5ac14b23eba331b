#include "engine/core/math/Vector3.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

constexpr float kNormalizeThreshold = 1e-5f;

// Some unit vector perpendicular to the unit vector n: the cross product with whichever world axis is
// least aligned with n, so the result never degenerates.
Vector3 AnyPerpendicular(const Vector3& n) {
    const Vector3 axis = std::fabs(n.x) < 0.57f ? Vector3::right : Vector3::up;
    return Vector3::Cross(n, axis).normalized();
}

// Rotates v about the unit axis by angle radians (Rodrigues' formula).
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// The axis that turns unit vector a toward unit vector b (any perpendicular one for opposite or equal
// directions) and the angle between them in radians.
void TurnBetween(const Vector3& a, const Vector3& b, Vector3& axis, float& angle) {
    const Vector3 cross = Vector3::Cross(a, b);
    const float sine = cross.magnitude();
    angle = std::atan2(sine, Vector3::Dot(a, b));
    axis = sine > 1e-7f ? cross / sine : AnyPerpendicular(a);
}

// The one switch over the components: the const operator[] reads through it, the non-const one writes
// through the same reference.
const float& Component(const Vector3& value, int index) {
    switch (index) {
    case 0:
        return value.x;
    case 1:
        return value.y;
    case 2:
        return value.z;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Vector3 index!");
    }
}

} // namespace

float Vector3::operator[](int index) const {
    return Component(*this, index);
}

float& Vector3::operator[](int index) {
    // *this is not const here, so writing through the component's reference is sound.
    return const_cast<float&>(Component(*this, index));
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::Normalize(const Vector3& value) {
    const float length = value.magnitude();
    if (length > kNormalizeThreshold) {
        return value / length;
    }
    return zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |a x b| and a . b keeps small angles accurate, where acos of the normalised dot would lose
    // them to rounding; zero vectors give atan2(0, 0) == 0.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    return Dot(axis, Cross(from, to)) >= 0.0f ? unsignedAngle : -unsignedAngle;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) {
        return zero;
    }
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA <= kNormalizeThreshold || lengthB <= kNormalizeThreshold) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 unitA = a / lengthA;
    Vector3 axis;
    float angle = 0.0f;
    TurnBetween(unitA, b / lengthB, axis, angle);
    return RotateAbout(unitA, axis, angle * t) * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    if (currentLength <= kNormalizeThreshold || targetLength <= kNormalizeThreshold) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 unitCurrent = current / currentLength;
    Vector3 axis;
    float angle = 0.0f;
    TurnBetween(unitCurrent, target / targetLength, axis, angle);
    // The angle left to the target after the turn stays within [0, pi]: no turning past it, and turning
    // away stops at the opposite direction.
    const float remaining = Mathf::Clamp(angle - maxRadiansDelta, 0.0f, Mathf::PI);
    const float length = Mathf::Max(0.0f, Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta));
    return RotateAbout(unitCurrent, axis, angle - remaining) * length;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        return vector * (maxLength / std::sqrt(sqrLength));
    }
    return vector;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = Normalize(normal);
    if (normal == zero) {
        normal = right;
    }
    tangent = Normalize(tangent - normal * Dot(normal, tangent));
    if (tangent == zero) {
        tangent = AnyPerpendicular(normal);
    }
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    binormal = Normalize(binormal - normal * Dot(normal, binormal) - tangent * Dot(tangent, binormal));
    if (binormal == zero) {
        binormal = Cross(normal, tangent);
    }
}

std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

} // namespace Engine

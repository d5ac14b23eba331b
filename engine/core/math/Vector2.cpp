/*
 * Implements 2D vector arithmetic: lengths, angles, reflection, interpolation and stepping. Both
 * index operators share one switch, so a bad index throws for reads and writes alike. Limits are
 * compared as squares, and the root is taken only when a vector has to be scaled. Lerp clamps t
 * and hands over to LerpUnclamped, which extrapolates outside 0 to 1.
 */
#include "engine/core/math/Vector2.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

// The one switch over the components: the const operator[] reads through it, the non-const one writes
// through the same reference.
const float& Component(const Vector2& value, int index) {
    switch (index) {
    case 0:
        return value.x;
    case 1:
        return value.y;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Vector2 index!");
    }
}

} // namespace

float Vector2::operator[](int index) const {
    return Component(*this, index);
}

float& Vector2::operator[](int index) {
    // *this is not const here, so writing through the component's reference is sound.
    return const_cast<float&>(Component(*this, index));
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::Normalize(const Vector2& value) {
    const float length = value.magnitude();
    // Shorter vectors become zero, which also avoids dividing by a zero length.
    if (length > 1e-5f) {
        return value / length;
    }
    return zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    // atan2 of |cross| and dot, accurate for small angles; zero vectors give 0.
    return std::atan2(std::fabs(from.x * to.y - from.y * to.x), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float unsignedAngle = Angle(from, to);
    // Positive when turning from +x towards +y: (1, 0) to (0, -1) gives -90. Opposite vectors with
    // a zero cross product give +180.
    return from.x * to.y - from.y * to.x >= 0.0f ? unsignedAngle : -unsignedAngle;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must have unit length, as it is not normalised here: (1, -1) on (0, 1) gives (1,
    // 1).
    return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Equal points return here, before the division by distance. The sign test is needed because
    // squaring would make a step of -5 look like 5; a negative step moves away from target
    // instead.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From (0, 0) to (3, 4) with step 2: (0.6, 0.8) * 2 = (1.2, 1.6).
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength > maxLength * maxLength) {
        // For (3, 4) and maxLength 2 the factor is 2 / 5, giving (1.2, 1.6).
        return vector * (maxLength / std::sqrt(sqrLength));
    }
    return vector;
}

std::string Vector2::ToString() const {
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

} // namespace Engine

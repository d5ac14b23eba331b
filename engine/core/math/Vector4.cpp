/*
 * Out-of-line arithmetic for a four-float vector, with w treated like the other three components
 * throughout, including in lengths and distances. Normalize and Distance both go through
 * magnitude, and Lerp clamps t before handing over to LerpUnclamped. Nothing is shared between
 * calls; the static functions return new values and leave their arguments unchanged.
 */
#include "engine/core/math/Vector4.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

// The one switch over the components: the const operator[] reads through it, the non-const one writes
// through the same reference.
const float& Component(const Vector4& value, int index) {
    switch (index) {
    case 0:
        return value.x;
    case 1:
        return value.y;
    case 2:
        return value.z;
    case 3:
        return value.w;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Vector4 index!");
    }
}

} // namespace

float Vector4::operator[](int index) const {
    return Component(*this, index);
}

float& Vector4::operator[](int index) {
    // *this is not const here, so writing through the component's reference is sound.
    return const_cast<float&>(Component(*this, index));
}

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::Normalize(const Vector4& value) {
    const float length = value.magnitude();
    // A NaN length fails this comparison too, so it yields zero rather than a NaN vector.
    if (length > 1e-5f) {
        return value / length;
    }
    return zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrLength = b.sqrMagnitude();
    // Keeps the division below from blowing up when b has almost no length.
    if (sqrLength < Mathf::Epsilon) {
        return zero;
    }
    // Dividing by the squared length means b need not be normalised: a = (2, 3, 0, 0) on b = (0,
    // 2, 0, 0) gives 6 / 4 = 1.5, hence (0, 3, 0, 0).
    return b * (Dot(a, b) / sqrLength);
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test prevents a division by zero below. The sign test is needed because squaring
    // would hide a negative delta, which moves away from target instead.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

std::string Vector4::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}

} // namespace Engine

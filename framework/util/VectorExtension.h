/*
 * Offers small component-wise operations on 2D and 3D vectors, chosen by overload on the argument
 * types. Results are built straight from the components, with no state between calls. When 2D and
 * 3D operands are mixed in Add or Sub, the first operand decides the result's type. Only Clamp
 * relies on another helper, NumericExtension.
 */
#pragma once
// VectorExtension: value helpers on the engine's 2D and 3D vectors. Every operation returns a new value and leaves
// its argument unchanged.
//
// Thread: any thread (pure functions).

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "framework/util/NumericExtension.h"

#include <cmath>

class VectorExtension {
public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    static Vector3 SetX(const Vector3& v, float value) { return {value, v.y, v.z}; }
    static Vector3 SetY(const Vector3& v, float value) { return {v.x, value, v.z}; }
    static Vector3 SetZ(const Vector3& v, float value) { return {v.x, v.y, value}; }
    static Vector2 SetX(const Vector2& v, float value) { return {value, v.y}; }
    static Vector2 SetY(const Vector2& v, float value) { return {v.x, value}; }

    // Mirrors one axis by changing its sign: (1, 2, 3) becomes (-1, 2, 3).
    static Vector3 FlipX(const Vector3& v) { return {-v.x, v.y, v.z}; }
    static Vector3 FlipY(const Vector3& v) { return {v.x, -v.y, v.z}; }
    static Vector3 FlipZ(const Vector3& v) { return {v.x, v.y, -v.z}; }
    static Vector2 FlipX(const Vector2& v) { return {-v.x, v.y}; }
    static Vector2 FlipY(const Vector2& v) { return {v.x, -v.y}; }

    static Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }
    // The z dropped by ToVector2 does not come back: (1, 2, 3) goes to (1, 2) and then to (1, 2,
    // 0).
    static Vector3 ToVector3(const Vector2& v) { return {v.x, v.y, 0.0F}; }

    // The 2D operand has no z, so the z of v passes through unchanged.
    static Vector3 Add(const Vector3& v, const Vector2& w) { return {v.x + w.x, v.y + w.y, v.z}; }
    static Vector3 Sub(const Vector3& v, const Vector2& w) { return {v.x - w.x, v.y - w.y, v.z}; }
    // Here the z of w is ignored, as the result is 2D.
    static Vector2 Add(const Vector2& v, const Vector3& w) { return {v.x + w.x, v.y + w.y}; }
    static Vector2 Sub(const Vector2& v, const Vector3& w) { return {v.x - w.x, v.y - w.y}; }

    static Vector3 Translate(const Vector3& v, float dx, float dy, float dz) { return {v.x + dx, v.y + dy, v.z + dz}; }
    static Vector3 Translate(const Vector3& v, const Vector3& offset) {
        return {v.x + offset.x, v.y + offset.y, v.z + offset.z};
    }
    static Vector3 Translate(const Vector3& v, const Vector2& offset) { return {v.x + offset.x, v.y + offset.y, v.z}; }
    // Two offsets keep the result 2D; a third number selects the overload that returns a 3D
    // vector.
    static Vector2 Translate(const Vector2& v, float dx, float dy) { return {v.x + dx, v.y + dy}; }
    static Vector2 Translate(const Vector2& v, const Vector2& offset) { return {v.x + offset.x, v.y + offset.y}; }
    // The 3D vector (x + dx, y + dy, dz).
    static Vector3 Translate(const Vector2& v, float dx, float dy, float dz) { return {v.x + dx, v.y + dy, dz}; }

    // True when every component differs by strictly less than epsilon (so never for epsilon 0).
    static bool CompareTo(const Vector2& a, const Vector2& b, float epsilon) {
        // The test is per axis, not on the distance: differences of 0.4 and 0.4 pass for epsilon
        // 0.5 although the points are about 0.57 apart. A NaN component makes it false.
        return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon;
    }
    static bool CompareTo(const Vector3& a, const Vector3& b, float epsilon) {
        return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon && std::fabs(a.z - b.z) < epsilon;
    }

    // Each component clamped to [a, b].
    static Vector2 Clamp(const Vector2& v, float a, float b) {
        // The limits apply to each axis and not to the length, so the direction can change: (3, 4)
        // clamped to [0, 2] gives (2, 2).
        return {NumericExtension::Clamp(v.x, a, b), NumericExtension::Clamp(v.y, a, b)};
    }
    static Vector3 Clamp(const Vector3& v, float a, float b) {
        return {NumericExtension::Clamp(v.x, a, b), NumericExtension::Clamp(v.y, a, b),
                NumericExtension::Clamp(v.z, a, b)};
    }
};

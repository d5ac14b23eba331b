#pragma once
// An axis-aligned box by centre and extents (half the size): render and collider bounds, selection
// volumes. Naming: see Math.h.

#include "engine/core/math/Vector3.h"

#include <string>

namespace Engine {

struct Bounds {
    Vector3 center;
    // Half the size on each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    // The box of the given full size around center.
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Keeps the centre.
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    // The corner setters keep the opposite corner where it is.
    void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grows the box just enough to hold point.
    void Encapsulate(const Vector3& point);
    // Grows the box just enough to hold the whole of other.
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    // True when the boxes share at least a point (touching faces intersect).
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point: point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // The squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;

    // "Center: (…), Extents: (…)".
    std::string ToString() const;
};

// Approximate, through Vector3 equality of centre and extents.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

} // namespace Engine

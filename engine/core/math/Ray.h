#pragma once
// A half-line from an origin along a unit direction: picking, ray casts, plane hits. Naming: see Math.h.

#include "engine/core/math/Vector3.h"

#include <string>

namespace Engine {

class Ray {
public:
    Ray() = default;
    // direction is normalised (a zero direction stays zero).
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

    const Vector3& origin() const { return origin_; }
    // Always unit length (or zero).
    const Vector3& direction() const { return direction_; }
    void SetOrigin(const Vector3& origin) { origin_ = origin; }
    // Normalises.
    void SetDirection(const Vector3& direction) { direction_ = direction.normalized(); }

    // origin + direction * distance.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    // "Origin: (…), Dir: (…)".
    std::string ToString() const { return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString(); }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward;
};

} // namespace Engine

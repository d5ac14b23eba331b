/*
 * The constructors normalise the normal before deriving distance from it, and Raycast divides the
 * origin's offset by the ray's rate along that normal.
 */
#include "engine/core/math/Plane.h"

#include "engine/core/math/Mathf.h"

#include <fmt/format.h>

namespace Engine {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal);
    // Minus the origin's signed distance: from (0, 5, 0) along (0, -1, 0), with normal (0, 1, 0)
    // and distance 0, this is -5, along is -1 and enter 5.
    const float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

std::string Plane::ToString() const {
    return fmt::format("(normal:{}, distance:{:.2f})", normal.ToString(), distance);
}

} // namespace Engine

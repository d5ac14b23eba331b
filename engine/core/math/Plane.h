#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. Used to split meshes, project
// movement and hit rays. Naming: see Math.h.

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

#include <string>

namespace Engine {

struct Plane {
    // Unit length when built through the constructors.
    Vector3 normal;
    // The signed distance from the plane to the origin along normal (so the origin is on the positive side
    // when distance > 0).
    float distance = 0.0f;

    constexpr Plane() = default;
    // The plane through inPoint with the given normal (normalised).
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    // The plane with the given normal (normalised) and distance.
    Plane(const Vector3& inNormal, float d);
    // The plane through a, b and c; its normal is Cross(b - a, c - a) normalised.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // The plane facing the other way (same points).
    Plane flipped() const {
        Plane result;
        result.normal = -normal;
        result.distance = -distance;
        return result;
    }
    void Flip() { *this = flipped(); }
    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) { *this = Plane(inNormal, inPoint); }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) { *this = Plane(a, b, c); }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    // True when point is strictly on the positive side.
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    // True when both points are on the positive side or both are not.
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    // The foot of the perpendicular from point.
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    // Intersects the ray with the plane. enter is the distance along the ray to the crossing: negative when
    // the crossing is behind the origin, 0 when the ray runs parallel. Returns true only for a crossing in
    // front of the origin (enter > 0).
    bool Raycast(const Ray& ray, float& enter) const;

    // "(normal:(…), distance:…)".
    std::string ToString() const;
};

} // namespace Engine

#pragma once
// RaycastHit: one hit of a ray cast or box sweep (Physics.h).
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    // Where the query met the shape, in world space; the surface normal there (for a sweep that starts inside the
    // shape: against the direction of the sweep).
    Vector3 point;
    Vector3 normal;
    // Along the query's direction from its origin (0 for a shape overlapped at the start).
    float distance = 0.0F;
    // The hit triangle of a non-convex MeshCollider, counted over all its mesh's sub-meshes in order, and the
    // texture coordinate interpolated there; -1 and zero for every other shape.
    int triangleIndex = -1;
    Vector2 textureCoord;
    // A handle: a hit kept past the shape's destruction reads as none.
    Ref<Collider> collider;

    // The collider's attached body, and the transform of the body (the collider's own without one); nullptr when
    // the collider is gone.
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

} // namespace Engine

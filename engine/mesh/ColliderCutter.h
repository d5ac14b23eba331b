#pragma once
// ColliderCutter: cuts the collision shapes of a sliced object with the slicing plane, so that each part's shapes
// fit its mesh (Sliceable.h).
//
// It covers the shapes it was made with: those of the sliced object and of its active descendants. A box or a
// convex mesh becomes the convex hull of its part on each side (ConvexHull.h), clipped face by face from the
// shape's polyhedron: the box's own, the one the cutter made the mesh from while the mesh still holds exactly its
// corners (so a shape cut every frame is never searched for its hull again), or else the hull of the mesh's points
// (points that span no volume keep their points on each side); a non-convex mesh is split like a
// render mesh (PlaneSplitter.h), into a closed non-convex mesh per side. On the negative side every shape keeps its
// identity: a convex part replaces the shape of its own MeshCollider (a BoxCollider is replaced, once, by a convex
// MeshCollider on the same object, with the same trigger flag and enabled state), and a shape with nothing on that
// side is left without a shape (it meets nothing) rather than removed. On the positive side each part with
// something in it becomes a new MeshCollider on the positive object, in that object's space, in the order of the
// shapes. The meshes are new each time: a mesh another shape holds is never changed.
//
// Thread: the main thread only.

#include "engine/core/Ref.h"
#include "engine/core/math/Plane.h"

#include <vector>

namespace Engine {

class Collider;
class GameObject;

class ColliderCutter {
public:
    // The shapes of `object` and its active descendants, and the plane in world space.
    ColliderCutter(GameObject& object, const Plane& worldPlane);
    // Explicit shapes.
    ColliderCutter(const std::vector<Collider*>& colliders, const Plane& worldPlane);

    const std::vector<Ref<Collider>>& colliders() const noexcept { return colliders_; }
    const Plane& plane() const noexcept { return plane_; }

    // Cuts every shape still alive: the negative parts stay on the shapes, the positive parts go onto positive
    // (when given).
    void Cut(GameObject* positive);

private:
    std::vector<Ref<Collider>> colliders_;
    Plane plane_;
};

} // namespace Engine

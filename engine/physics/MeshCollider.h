#pragma once
// MeshCollider: a collision shape made from a mesh, in its object's local space (scaled with the object).
//
// Convex: the convex hull of the mesh's vertices; it may be a trigger and may belong to any body. Not convex: the
// mesh's triangles as they are (every sub-mesh), for static shapes and kinematic or frozen bodies; under a
// dynamic body a non-convex mesh is simulated as its hull. A mesh with no vertices gives no shape (the collider
// then meets nothing).
//
// The shape is built from the mesh as it is when it is assigned (and on the next step or query after): changing
// the mesh's arrays afterwards needs SetSharedMesh again. Added at run time to an object whose MeshFilter has a
// mesh, the collider takes that mesh.
//
// Content fields: "sharedMesh" (a mesh asset), "convex" (bool), and the Collider's.
//
// Thread: the main thread only.

#include "engine/assets/Mesh.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace Engine {

class MeshCollider final : public Collider {
public:
    BRINDLE_OBJECT(MeshCollider)

    MeshCollider();

    const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return sharedMesh_; }
    // Assigning the same mesh again rebuilds the shape from its current arrays.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const noexcept { return convex_; }
    void SetConvex(bool value);

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool convex_ = false;

    BRINDLE_DERIVED_FIELDS(MeshCollider, Collider,
                           ::Runtime::Detail::MakeField<BrindleSelf>("sharedMesh", &BrindleSelf::sharedMesh_, Private,
                                                                     SerializedPrivate),
                           ::Runtime::Detail::MakeField<BrindleSelf>("convex", &BrindleSelf::convex_, Private,
                                                                     SerializedPrivate))
};
BRINDLE_TYPE(MeshCollider, "Engine", "MeshCollider", Bases<Collider>);

} // namespace Engine

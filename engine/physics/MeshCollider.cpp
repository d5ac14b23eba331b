/*
 * Holds the mesh and the convex flag that the collision shape is built from, and reports changes
 * to them through ShapeChanged.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

BRINDLE_COMPONENT(MeshCollider);

MeshCollider::MeshCollider() {
    if (const auto* filter = gameObject()->GetComponent<MeshFilter>()) {
        sharedMesh_ = filter->sharedMesh();
    }
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    // SetSharedMesh skips this test, since the same mesh may hold edited arrays.
    if (convex_ != value) {
        convex_ = value;
        ShapeChanged();
    }
}

} // namespace Engine

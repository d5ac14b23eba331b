#include "engine/physics/MeshCollider.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(MeshCollider);

MeshCollider::MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    if (convex_ != value) {
        convex_ = value;
        ShapeChanged();
    }
}

} // namespace Engine

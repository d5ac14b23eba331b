/*
 * Gives a filter its own copy of a shared mesh on first request, and remembers through a weak
 * pointer which mesh is that copy.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/ComponentRegistry.h"

namespace Engine {

BRINDLE_COMPONENT(MeshFilter);

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // The null test matters: an empty weak pointer locks to null, which would equal a null shared
    // mesh and return nullptr.
    if (sharedMesh_ != nullptr && ownMesh_.lock() == sharedMesh_) {
        return sharedMesh_;
    }
    auto own = sharedMesh_ != nullptr ? std::make_shared<Mesh>(*sharedMesh_) : std::make_shared<Mesh>();
    own->SetName(sharedMesh_ != nullptr ? sharedMesh_->name() + " Instance" : "Mesh Instance");
    sharedMesh_ = own;
    ownMesh_ = own;
    return own;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    ownMesh_ = mesh;
    sharedMesh_ = std::move(mesh);
}

} // namespace Engine

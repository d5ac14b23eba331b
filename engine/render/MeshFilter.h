#pragma once
// MeshFilter: the mesh a game object draws (with its MeshRenderer) and that slicing and mesh colliders read.
//
// sharedMesh() is the Mesh object as assigned, possibly shared with other filters and with the content cache;
// changing it changes every object that shares it. mesh() is this filter's own mesh: the first access copies
// the shared mesh (named "<name> Instance"; a new empty mesh when there is none), makes the copy the shared
// mesh, and returns it; later accesses return the same copy for as long as it stays assigned. SetMesh takes the
// given mesh as this filter's own. Cloning a filter (Instantiate) shares the mesh; the clone's first mesh() access
// makes its own copy, so editing one clone's mesh never changes another's.
//
// Content fields: "sharedMesh" (a mesh asset).
//
// Thread: the main thread only.

#include "engine/assets/Mesh.h"
#include "engine/core/Component.h"
#include "engine/core/detail/StoredField.h"
#include "runtime/TypeInfo.h"

#include <memory>

namespace Engine {

class MeshFilter final : public Component {
public:
    BRINDLE_OBJECT(MeshFilter)

    MeshFilter() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

    // This filter's own mesh (see the header); never nullptr.
    std::shared_ptr<Mesh> mesh();
    // Makes `mesh` the shared mesh and this filter's own.
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> sharedMesh_;
    // Weak, so that a mesh freed after it was replaced is never mistaken for a later one at the same address.
    std::weak_ptr<Mesh> ownMesh_;

    BRINDLE_FIELDS(MeshFilter, BRINDLE_STORED_FIELD("sharedMesh", sharedMesh_))
};
BRINDLE_TYPE(MeshFilter, "Engine", "MeshFilter");

} // namespace Engine

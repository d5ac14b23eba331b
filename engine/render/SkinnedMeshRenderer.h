#pragma once
// SkinnedMeshRenderer: a renderer that holds its own mesh (sharedMesh, the undeformed mesh) with the bones that
// would deform it. The engine draws the mesh undeformed, at the root bone when one is set (else at the
// renderer's own object), which is what the game's models need: their animations move whole objects, not
// vertices. sharedMesh is read by bounds code and by immediate drawing as the undeformed mesh.
//
// localBounds is the box the renderer draws in the root bone's space (or its own); while it is empty (zero size)
// the mesh's own bounds stand in. bounds() is that box in world space.
//
// Content fields: the Renderer's, "sharedMesh", "rootBone" (a reference to a Transform of the template), "bones"
// (references to Transforms), "localBounds".
//
// Thread: the main thread only.

#include "engine/assets/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    BRINDLE_OBJECT(SkinnedMeshRenderer)

    SkinnedMeshRenderer() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

    // nullptr when unset or destroyed.
    Transform* rootBone() const noexcept { return rootBone_.Get(); }
    void SetRootBone(Transform* bone) noexcept { rootBone_ = bone; }
    const std::vector<Ref<Transform>>& bones() const noexcept { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

    const Bounds& localBounds() const noexcept { return localBounds_; }
    void SetLocalBounds(const Bounds& value) noexcept { localBounds_ = value; }

    Bounds bounds() const override;
    // The transform the mesh is drawn at: the root bone when it is set and alive, else the renderer's own.
    Transform* drawTransform() const noexcept;

private:
    std::shared_ptr<Mesh> sharedMesh_;
    Ref<Transform> rootBone_;
    std::vector<Ref<Transform>> bones_;
    Bounds localBounds_;

    BRINDLE_DERIVED_FIELDS(SkinnedMeshRenderer, Renderer, BRINDLE_STORED_FIELD("sharedMesh", sharedMesh_),
                           BRINDLE_STORED_FIELD("rootBone", rootBone_), BRINDLE_STORED_FIELD("bones", bones_),
                           BRINDLE_STORED_FIELD("localBounds", localBounds_))
};
BRINDLE_TYPE(SkinnedMeshRenderer, "Engine", "SkinnedMeshRenderer", Bases<Renderer>);

} // namespace Engine

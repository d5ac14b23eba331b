/*
 * Picks the transform and the local box a skinned mesh is placed by; the bones are not read here.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/detail/WorldBounds.h"

namespace Engine {

BRINDLE_COMPONENT(SkinnedMeshRenderer);

Transform* SkinnedMeshRenderer::drawTransform() const noexcept {
    Transform* root = rootBone_.Get();
    return root != nullptr ? root : transform();
}

Bounds SkinnedMeshRenderer::bounds() const {
    // A localBounds with any non-zero extent wins; with neither it nor a mesh, the base class
    // answers.
    const bool hasLocalBounds = localBounds_.extents != Vector3::zero;
    if (!hasLocalBounds && sharedMesh_ == nullptr) {
        return Renderer::bounds();
    }
    return Detail::TransformBounds(drawTransform()->localToWorldMatrix(),
                                   hasLocalBounds ? localBounds_ : sharedMesh_->bounds());
}

} // namespace Engine

/*
 * Computes a renderer's world bounds from the mesh of the filter beside it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/detail/WorldBounds.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

BRINDLE_COMPONENT(MeshRenderer);

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) {
        return Renderer::bounds();
    }
    // Reads sharedMesh(), not mesh(), so asking for bounds never makes a copy of the mesh.
    return Detail::TransformBounds(transform()->localToWorldMatrix(), filter->sharedMesh()->bounds());
}

} // namespace Engine

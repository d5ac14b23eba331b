#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its game object, sub-mesh i with material i (a sub-mesh
// without a material, or a material without a sub-mesh, draws nothing). Without a MeshFilter or mesh it draws
// nothing, and its bounds are an empty box at its position.
//
// Thread: the main thread only.

#include "engine/render/Renderer.h"

namespace Engine {

class MeshFilter;

class MeshRenderer final : public Renderer {
public:
    BRINDLE_OBJECT(MeshRenderer)

    MeshRenderer() = default;

    Bounds bounds() const override;

private:
    BRINDLE_DERIVED_FIELDS(MeshRenderer, Renderer)
};
BRINDLE_TYPE(MeshRenderer, "Engine", "MeshRenderer", Bases<Renderer>);

} // namespace Engine

#pragma once
// SceneRenderer: one camera's pass (Graphics.h has the rules): clear, sky, then the drawn renderers of the
// camera's layers sorted by queue, opaque front to back and transparent back to front, with triangles made each
// frame and small meshes batched in world space while material and texture stay the same.
//
// Internal to the render module. Thread: the main thread, with the window's context current.

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/RenderGeometry.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Renderer;
} // namespace Engine

namespace Engine::Detail {

class GlDevice;

class SceneRenderer {
public:
    void Render(GlDevice& device, Camera& camera);

private:
    struct Item {
        const Material* material = nullptr;
        const Shader* shader = nullptr;
        const Texture2D* texture = nullptr;
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        Matrix4x4 model;
        bool mirrored = false;
        // Triangles in world space in the staging arrays (mesh is null then).
        std::uint32_t vertexStart = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;
        float distance = 0.0F;
        int queue = 0;
        int sortingLayer = 0;
        int sortingOrder = 0;
        std::uint32_t sequence = 0;
    };

    void Clear(GlDevice& device, Camera& camera, const Matrix4x4& viewProjection);
    void Collect(Camera& camera);
    // Fills the fields every item has from its renderer and material; false when the material's shader draws
    // nothing.
    bool StartItem(const Renderer& renderer, const Material& material, float distance, Item& item) const;
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4x4& model, float distance);
    void AddBatchedMesh(Item item, const Mesh& mesh);
    void Draw(GlDevice& device, const Matrix4x4& viewProjection);
    const Material& DefaultSpriteMaterial();

    std::vector<Item> items_;
    RenderGeometry staging_;
    RenderGeometry built_;
    std::vector<RenderVertex> runVertices_;
    std::vector<std::uint32_t> runIndices_;
    std::shared_ptr<Material> spriteMaterial_;
};

} // namespace Engine::Detail

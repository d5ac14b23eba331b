#pragma once
// RenderGeometry: triangles a renderer makes each frame for one camera (sprites, lines, trails, particles, text),
// already in world space, for the render pass to batch: consecutive draws with the same material and texture go
// to the graphics device as one.
//
// Thread: the main thread only.

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct RenderVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color{1.0F, 1.0F, 1.0F, 1.0F};
};

struct RenderGeometry {
    std::vector<RenderVertex> vertices;
    // Triangles of indices into vertices, corners clockwise seen from the front.
    std::vector<std::uint32_t> indices;
    // Replaces the material's "_MainTex" for these triangles when set (a sprite's picture, a font's atlas).
    std::shared_ptr<Texture2D> texture;
    // The material to draw with when the renderer has none of its own (text draws with the text shader).
    std::shared_ptr<Material> material;

    void Clear() {
        vertices.clear();
        indices.clear();
        texture.reset();
        material.reset();
    }
    // Appends a quad of four corners given clockwise from the front (two triangles).
    void AddQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, const RenderVertex& d);
};

} // namespace Engine

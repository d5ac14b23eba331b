/*
 * Turns a sprite's pixel rectangle into a textured, tinted quad. Corners does the size and pivot
 * arithmetic in local space for both BuildGeometry, which moves the four points to world space and
 * pairs them with texture coordinates, and bounds, so the drawn quad and its box agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/WorldBounds.h"

namespace Engine {

BRINDLE_COMPONENT(SpriteRenderer);

bool SpriteRenderer::Corners(Vector3 (&corners)[4]) const {
    // Without a sprite, or with a scale of zero or less, there is no quad: BuildGeometry adds
    // nothing and bounds falls back to the base class.
    if (sprite == nullptr || sprite->pixelsPerUnit() <= 0.0F) {
        return false;
    }
    const float unit = 1.0F / sprite->pixelsPerUnit();
    const Rect& rect = sprite->rect();
    const Vector2 pivot = sprite->pivot();
    // The pivot is in pixels from the rectangle's lower left corner. A 100 × 50 rectangle with
    // pivot (50, 25) at 100 pixels per unit runs from (-0.5, -0.25) to (0.5, 0.25).
    const float left = -pivot.x * unit;
    const float bottom = -pivot.y * unit;
    const float right = left + rect.width * unit;
    const float top = bottom + rect.height * unit;
    corners[0] = Vector3(left, bottom, 0.0F);
    corners[1] = Vector3(left, top, 0.0F);
    corners[2] = Vector3(right, top, 0.0F);
    corners[3] = Vector3(right, bottom, 0.0F);
    return true;
}

bool SpriteRenderer::BuildGeometry(const Camera& /*camera*/, RenderGeometry& geometry) {
    Vector3 corners[4];
    if (!Corners(corners)) {
        return true;
    }
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Texture2D& texture = *sprite->texture();
    const Rect& rect = sprite->rect();
    float u0 = rect.x / static_cast<float>(texture.width());
    float v0 = rect.y / static_cast<float>(texture.height());
    float u1 = (rect.x + rect.width) / static_cast<float>(texture.width());
    float v1 = (rect.y + rect.height) / static_cast<float>(texture.height());
    // Mirroring swaps texture coordinates, not corners, so the winding, the pivot and the bounds
    // stay as they are.
    if (flipX) {
        std::swap(u0, u1);
    }
    if (flipY) {
        std::swap(v0, v1);
    }
    const Vector2 uv[4] = {Vector2(u0, v0), Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0)};
    const Vector3 normal = transform()->TransformDirection(Vector3(0.0F, 0.0F, -1.0F));
    RenderVertex vertices[4];
    for (int index = 0; index < 4; ++index) {
        vertices[index].position = toWorld.MultiplyPoint3x4(corners[index]);
        vertices[index].normal = normal;
        vertices[index].uv = uv[index];
        vertices[index].color = color;
    }
    geometry.AddQuad(vertices[0], vertices[1], vertices[2], vertices[3]);
    geometry.texture = sprite->texture();
    return true;
}

Bounds SpriteRenderer::bounds() const {
    Vector3 corners[4];
    if (!Corners(corners)) {
        return Renderer::bounds();
    }
    Bounds local(corners[0], Vector3::zero);
    local.Encapsulate(corners[2]);
    return Detail::TransformBounds(transform()->localToWorldMatrix(), local);
}

} // namespace Engine

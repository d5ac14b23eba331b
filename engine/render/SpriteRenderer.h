#pragma once
// SpriteRenderer: draws a Sprite as a quad in its object's x-y plane (facing -z), sprite.rect ÷ pixelsPerUnit
// world units large around the sprite's pivot, tinted by color and mirrored by flipX / flipY. Without a material of
// its own it draws with "Sprites/Default". Sprites with the same material and texture are drawn in one batch.
//
// Content fields: the Renderer's, "sprite", "color", "flipX", "flipY".
//
// Thread: the main thread only.

#include "engine/assets/Sprite.h"
#include "engine/core/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
public:
    BRINDLE_OBJECT(SpriteRenderer)

    SpriteRenderer() = default;

    std::shared_ptr<Sprite> sprite;
    Color color{1.0F, 1.0F, 1.0F, 1.0F};
    bool flipX = false;
    bool flipY = false;

    bool BuildGeometry(const Camera& camera, RenderGeometry& geometry) override;
    Bounds bounds() const override;

private:
    // The quad's corners in local space (bottom-left, top-left, top-right, bottom-right).
    bool Corners(Vector3 (&corners)[4]) const;

    BRINDLE_DERIVED_FIELDS(SpriteRenderer, Renderer, BRINDLE_FIELD(sprite), BRINDLE_FIELD(color), BRINDLE_FIELD(flipX),
                           BRINDLE_FIELD(flipY))
};
BRINDLE_TYPE(SpriteRenderer, "Engine", "SpriteRenderer", Bases<Renderer>);

} // namespace Engine

#pragma once
// Sprite: a rectangle of a Texture2D drawn as a picture (UI images, sprite renderers). Loading a PNG by path as
// a Sprite gives the whole picture with its pivot in the centre at 100 pixels per unit; the sprite keeps its
// texture alive.
//
// Thread: the main thread only.

#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

#include <memory>

namespace Engine {

class Sprite final : public Object {
public:
    BRINDLE_OBJECT(Sprite)

    // `rect` in pixels of the texture, `pivot` relative to the rectangle ((0, 0) bottom left, (1, 1) top right).
    // Runtime::ArgumentNullError ("texture") for no texture; Runtime::ArgumentError ("rect") for a rectangle that
    // is empty or not inside the texture; Runtime::ArgumentOutOfRangeError ("pixelsPerUnit") unless it is
    // positive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5F, 0.5F), float pixelsPerUnit = 100.0F);

    const std::shared_ptr<Texture2D>& texture() const noexcept { return texture_; }
    const Rect& rect() const noexcept { return rect_; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const noexcept { return Vector2(pivot_.x * rect_.width, pivot_.y * rect_.height); }
    float pixelsPerUnit() const noexcept { return pixelsPerUnit_; }

private:
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit);

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};
BRINDLE_TYPE(Sprite, "Engine", "Sprite");

} // namespace Engine

/*
 * Makes sprites through one checked factory: Create tests the texture, the rectangle and the scale
 * in that order, then passes them to a constructor that tests nothing itself.
 */
#include "engine/assets/Sprite.h"

#include "runtime/Errors.h"

#include <cmath>

namespace Engine {

// The base is initialised before the members, so the name is read from `texture` before the
// pointer is moved away.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit)
    : Object(texture->name()), texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        throw Runtime::ArgumentNullError("texture");
    }
    // Touching the edge is allowed: on a texture 64 wide, x 32 with width 32 passes and width 33
    // does not. A NaN fails its comparison and so counts as outside.
    const bool inside = rect.width > 0.0F && rect.height > 0.0F && rect.x >= 0.0F && rect.y >= 0.0F &&
                        rect.x + rect.width <= static_cast<float>(texture->width()) &&
                        rect.y + rect.height <= static_cast<float>(texture->height());
    if (!inside) {
        throw Runtime::ArgumentError("The sprite's rectangle must be non-empty and inside its texture.", "rect");
    }
    // The negated comparison also catches NaN, which a plain `<= 0` test would let through.
    if (!(pixelsPerUnit > 0.0F) || !std::isfinite(pixelsPerUnit)) {
        throw Runtime::ArgumentOutOfRangeError("pixelsPerUnit", "Pixels per unit must be positive.");
    }
    // The constructor is private so that every sprite passes the checks above.
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

} // namespace Engine

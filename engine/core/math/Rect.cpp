/*
 * Moves the edges of a position-and-size rectangle and tests it against points and other
 * rectangles. Only x, y, width and height are stored, so moving a minimum edge must also change
 * the size. Sizes may be negative; the allowInverse tests work on a flipped copy and leave the
 * rectangle itself unchanged.
 */
#include "engine/core/math/Rect.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// The same area with non-negative width and height.
Rect Normalised(const Rect& r) {
    Rect result = r;
    if (result.width < 0.0f) {
        // Shift before negating, while width still has its sign: x 10, width -4 becomes x 6, width
        // 4.
        result.x += result.width;
        result.width = -result.width;
    }
    if (result.height < 0.0f) {
        result.y += result.height;
        result.height = -result.height;
    }
    return result;
}

} // namespace

void Rect::SetCenter(const Vector2& center) {
    x = center.x - width / 2.0f;
    y = center.y - height / 2.0f;
}

void Rect::SetXMin(float value) {
    // Read before x changes, since xMax is derived from x: x 2, width 3 set to 4 gives width 1.
    const float oldXMax = xMax();
    x = value;
    width = oldXMax - x;
}

void Rect::SetYMin(float value) {
    const float oldYMax = yMax();
    y = value;
    height = oldYMax - y;
}

void Rect::SetXMax(float value) {
    width = value - x;
}

void Rect::SetYMax(float value) {
    height = value - y;
}

void Rect::SetMin(const Vector2& value) {
    SetXMin(value.x);
    SetYMin(value.y);
}

void Rect::SetMax(const Vector2& value) {
    SetXMax(value.x);
    SetYMax(value.y);
}

bool Rect::Contains(const Vector2& point) const {
    // A negative width or height leaves no point that passes.
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    return allowInverse ? Normalised(*this).Contains(point) : Contains(point);
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    return allowInverse ? Normalised(*this).Overlaps(Normalised(other)) : Overlaps(other);
}

std::string Rect::ToString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

} // namespace Engine

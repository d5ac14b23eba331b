#pragma once
// An axis-aligned 2D rectangle by position (its minimum corner) and size: GUI layout, screen areas,
// texture regions. Naming: see Math.h.

#include "engine/core/math/Vector2.h"

#include <string>

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    // The rectangle from (xmin, ymin) to (xmax, ymax).
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // The edges. With a negative width xMin is the larger x (the position), as stored.
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }

    void SetPosition(const Vector2& position) {
        x = position.x;
        y = position.y;
    }
    void SetSize(const Vector2& size) {
        width = size.x;
        height = size.y;
    }
    // Moves the rectangle so that its centre is at center; the size is kept.
    void SetCenter(const Vector2& center);
    // The edge setters keep the opposite edge where it is.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value);
    void SetYMax(float value);
    void SetMin(const Vector2& value);
    void SetMax(const Vector2& value);

    // Half-open: xMin <= p.x < xMax and yMin <= p.y < yMax. With allowInverse a negative width or height
    // is treated as the same area spanned the other way.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector2& point, bool allowInverse) const;
    // True when the interiors share some area (touching edges do not overlap).
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // "(x:…, y:…, width:…, height:…)" with two decimals.
    std::string ToString() const;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace Engine

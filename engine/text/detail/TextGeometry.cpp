/*
 * Turns laid-out glyph quads into coloured, textured vertices. AppendText runs AppendQuads once
 * for the text itself and, with an outline, four times before that, so an outlined text adds five
 * quads for each glyph. Texture and material are left to the caller.
 */
#include "engine/text/detail/TextGeometry.h"

#include <algorithm>
#include <array>

namespace Engine::Detail {

namespace {

Color Clamped(const Color& color) {
    return Color(std::clamp(color.r, 0.0F, 1.0F), std::clamp(color.g, 0.0F, 1.0F), std::clamp(color.b, 0.0F, 1.0F),
                 std::clamp(color.a, 0.0F, 1.0F));
}

// The offset is added in text units, before toSpace, so an outline's distance scales with the
// text.
void AppendQuads(const TextLayout& layout, const Matrix4x4& toSpace, const Vector3& normal, const Color& color,
                 const Vector2& offset, RenderGeometry& geometry) {
    for (const GlyphQuad& quad : layout.quads) {
        const float left = quad.rect.x + offset.x;
        const float bottom = quad.rect.y + offset.y;
        const float right = left + quad.rect.width;
        const float top = bottom + quad.rect.height;
        const auto corner = [&](float x, float y, float u, float v) {
            RenderVertex vertex;
            vertex.position = toSpace.MultiplyPoint3x4(Vector3(x, y, 0.0F));
            vertex.normal = normal;
            vertex.uv = Vector2(u, v);
            vertex.color = color;
            return vertex;
        };
        const Rect& uv = quad.uv;
        // Clockwise seen from the front (from -z towards +z): bottom-left, top-left, top-right, bottom-right.
        geometry.AddQuad(corner(left, bottom, uv.x, uv.y), corner(left, top, uv.x, uv.y + uv.height),
                         corner(right, top, uv.x + uv.width, uv.y + uv.height),
                         corner(right, bottom, uv.x + uv.width, uv.y));
    }
}

} // namespace

void AppendText(const TextLayout& layout, const Matrix4x4& toSpace, const Vector3& normal, const Color& color,
                const Outline* outline, RenderGeometry& geometry) {
    if (outline != nullptr) {
        Color effect = Clamped(outline->effectColor);
        if (outline->useGraphicAlpha) {
            // The text's alpha fades its outline too: 0.5 on both gives 0.25. The clamp keeps a
            // text alpha above 1 from raising the outline's.
            effect.a *= std::clamp(color.a, 0.0F, 1.0F);
        }
        const Vector2 distance = outline->effectDistance;
        // One copy towards each diagonal; a distance of 0 puts all four exactly under the text.
        const std::array<Vector2, 4> offsets{Vector2(distance.x, distance.y), Vector2(distance.x, -distance.y),
                                             Vector2(-distance.x, distance.y), Vector2(-distance.x, -distance.y)};
        for (const Vector2& offset : offsets) {
            AppendQuads(layout, toSpace, normal, effect, offset, geometry);
        }
    }
    // The text goes in last: all copies lie at z = 0 in text units, so depth cannot separate them
    // and their order has to.
    AppendQuads(layout, toSpace, normal, Clamped(color), Vector2(0.0F, 0.0F), geometry);
}

} // namespace Engine::Detail

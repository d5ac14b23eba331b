/*
 * Builds ribbon geometry that faces the eye. Each point becomes a pair of vertices, pushed half
 * its width to either side along the cross product of the strip's direction and the direction to
 * the eye; a second pass joins neighbouring pairs into quads. Output is appended, so several
 * strips can share one geometry.
 */
#include "engine/render/detail/Strip.h"

namespace Engine::Detail {

void AppendStrip(const std::vector<StripPoint>& points, const Vector3& eye, bool loop, RenderGeometry& geometry) {
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (std::size_t index = 0; index < count; ++index) {
        const StripPoint& point = points[index];
        // An end point of an open strip stands in for its own missing neighbour, so its direction
        // comes from one segment only.
        const std::size_t previous = index > 0 ? index - 1 : (loop ? count - 1 : 0);
        const std::size_t next = index + 1 < count ? index + 1 : (loop ? 0 : count - 1);
        Vector3 tangent = points[next].position - points[previous].position;
        if (tangent.sqrMagnitude() < 1e-12F) {
            tangent = Vector3::right;
        }
        // The cross product vanishes where the strip runs straight at the eye, hence the fallback
        // below.
        Vector3 side = Vector3::Cross(tangent, eye - point.position).normalized();
        if (side.sqrMagnitude() < 1e-12F) {
            side = Vector3::up;
        }
        const Vector3 offset = side * (point.width * 0.5F);
        RenderVertex a;
        a.position = point.position - offset;
        a.normal = (eye - point.position).normalized();
        a.uv = Vector2(point.along, 0.0F);
        a.color = point.color;
        RenderVertex b = a;
        b.position = point.position + offset;
        b.uv = Vector2(point.along, 1.0F);
        geometry.vertices.push_back(a);
        geometry.vertices.push_back(b);
    }
    const std::size_t segments = loop ? count : count - 1;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        const auto a = first + static_cast<std::uint32_t>(segment * 2);
        // The modulo closes a loop: with 4 points, segment 3 joins vertices 6 and 7 to 0 and 1.
        const auto b = first + static_cast<std::uint32_t>(((segment + 1) % count) * 2);
        // Both windings are drawn: the strip's shaders do not cull, and either side may face the camera.
        geometry.indices.insert(geometry.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

} // namespace Engine::Detail

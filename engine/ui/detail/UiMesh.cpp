/*
 * Builds quads and radial fans as indexed triangles and cuts triangles to an axis-aligned
 * rectangle. RadialFan works in fractions of a unit square, and AddUiFan then maps those points
 * onto both the target rectangle and the texture rectangle, so position and texture coordinates
 * stay in step. ClipTriangles works on the tail of a geometry that has already been filled: it
 * takes the triangles out, trims each against the four edges in turn and appends what is left.
 * Nothing is kept between calls.
 */
#include "engine/ui/detail/UiMesh.h"

#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine::Detail {

RenderVertex UiVertex(const Vector2& position, const Vector2& uv, const Color& color) {
    RenderVertex vertex;
    vertex.position = Vector3(position.x, position.y, 0.0F);
    vertex.normal = Vector3(0.0F, 0.0F, -1.0F);
    vertex.uv = uv;
    vertex.color = color;
    return vertex;
}

void AddUiQuad(RenderGeometry& geometry, const Rect& rect, const Rect& uv, const Color& color) {
    // The corners run bottom left, top left, top right, bottom right, which is clockwise with x to
    // the right and y up. The texture corners follow the same order.
    geometry.AddQuad(UiVertex(Vector2(rect.xMin(), rect.yMin()), Vector2(uv.xMin(), uv.yMin()), color),
                     UiVertex(Vector2(rect.xMin(), rect.yMax()), Vector2(uv.xMin(), uv.yMax()), color),
                     UiVertex(Vector2(rect.xMax(), rect.yMax()), Vector2(uv.xMax(), uv.yMax()), color),
                     UiVertex(Vector2(rect.xMax(), rect.yMin()), Vector2(uv.xMax(), uv.yMin()), color));
}

namespace {

// fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0F);
    if (wrapped < 0.0F) {
        wrapped += 360.0F;
    }
    return wrapped;
}

// Where the ray from center at that angle leaves the unit square.
Vector2 EdgePoint(const Vector2& center, float degrees) {
    // The distance to the edge is the smaller of the distances at which x and y reach 0 or 1. From
    // (0.5, 0.5) at 0 degrees, x reaches 1 after 0.5 and y never moves, giving (1, 0.5).
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 direction(std::cos(radians), std::sin(radians));
    float distance = Mathf::Infinity;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis the ray hardly moves along is left out, since dividing by a component near zero
        // would give a huge or undefined distance.
        if (direction[axis] > 1.0e-6F) {
            distance = std::min(distance, (1.0F - center[axis]) / direction[axis]);
        } else if (direction[axis] < -1.0e-6F) {
            distance = std::min(distance, -center[axis] / direction[axis]);
        }
    }
    const Vector2 point = center + direction * distance;
    // Rounding can put the point slightly outside the square, so it is pulled back onto it.
    return Vector2(Mathf::Clamp01(point.x), Mathf::Clamp01(point.y));
}

} // namespace

// Corners are ordered by how far into the sweep they lie, measured in its direction. With centre
// (0.5, 0.5), start 90 and sweep -90, corner (1, 1) is at 45 degrees, so its offset is 90 - 45 =
// 45 and it is kept. The fan is then the centre, (0.5, 1), (1, 1) and (1, 0.5).
std::vector<Vector2> RadialFan(const Vector2& center, float startDegrees, float sweepDegrees) {
    std::vector<Vector2> fan;
    const float extent = std::fabs(sweepDegrees);
    if (extent <= 0.0F) {
        return fan;
    }
    const bool clockwise = sweepDegrees < 0.0F;
    fan.push_back(center);
    fan.push_back(EdgePoint(center, startDegrees));
    struct Corner {
        float offset;
        Vector2 point;
    };
    std::vector<Corner> corners;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 toCorner = corner - center;
        // A corner that coincides with the centre has no direction from it, so it cannot be given
        // an angle.
        if (toCorner.sqrMagnitude() < 1.0e-10F) {
            continue;
        }
        const float angle = std::atan2(toCorner.y, toCorner.x) * Mathf::Rad2Deg;
        const float offset = Wrap360(clockwise ? startDegrees - angle : angle - startDegrees);
        // Corners at either end of the sweep are dropped, because the two edge points already
        // stand there and a repeat would add an empty triangle.
        if (offset > 1.0e-4F && offset < extent - 1.0e-4F) {
            corners.push_back({offset, corner});
        }
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& corner : corners) {
        fan.push_back(corner.point);
    }
    fan.push_back(EdgePoint(center, startDegrees + sweepDegrees));
    return fan;
}

void AddUiFan(RenderGeometry& geometry, const std::vector<Vector2>& fan, const Rect& rect, const Rect& uv,
              const Color& color) {
    // The empty fan that RadialFan returns for a zero sweep ends here and adds nothing.
    if (fan.size() < 3) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vector2& point : fan) {
        geometry.vertices.push_back(UiVertex(Vector2(rect.x + point.x * rect.width, rect.y + point.y * rect.height),
                                             Vector2(uv.x + point.x * uv.width, uv.y + point.y * uv.height), color));
    }
    // Every triangle starts at the first point, so n points give n - 2 triangles: five points make
    // (0, 1, 2), (0, 2, 3) and (0, 3, 4), each offset by base.
    for (std::uint32_t index = 1; index + 1 < fan.size(); ++index) {
        geometry.indices.insert(geometry.indices.end(), {base, base + index, base + index + 1});
    }
}

namespace {

RenderVertex Between(const RenderVertex& a, const RenderVertex& b, float t) {
    RenderVertex vertex;
    vertex.position = Vector3::LerpUnclamped(a.position, b.position, t);
    vertex.normal = a.normal;
    vertex.uv = Vector2::LerpUnclamped(a.uv, b.uv, t);
    vertex.color = Color::LerpUnclamped(a.color, b.color, t);
    return vertex;
}

// Keeps the part of the polygon on the inner side of one edge of the clip rectangle.
void ClipEdge(const std::vector<RenderVertex>& in, std::vector<RenderVertex>& out, int axis, float limit,
              bool keepBelow) {
    // Walks the polygon's sides, keeping inside corners and adding a point wherever a side crosses
    // the limit. Corners exactly on the limit count as inside. The output is cleared first, so in
    // and out must be different vectors.
    out.clear();
    const auto inside = [&](const RenderVertex& v) {
        const float value = axis == 0 ? v.position.x : v.position.y;
        return keepBelow ? value <= limit : value >= limit;
    };
    for (std::size_t index = 0; index < in.size(); ++index) {
        const RenderVertex& current = in[index];
        const RenderVertex& next = in[(index + 1) % in.size()];
        const bool currentIn = inside(current);
        const bool nextIn = inside(next);
        if (currentIn) {
            out.push_back(current);
        }
        // One end is inside and the other is not, so a and b differ and the division is defined.
        // For a = 2, b = 6 and limit = 3, t is 0.25.
        if (currentIn != nextIn) {
            const float a = axis == 0 ? current.position.x : current.position.y;
            const float b = axis == 0 ? next.position.x : next.position.y;
            out.push_back(Between(current, next, (limit - a) / (b - a)));
        }
    }
}

} // namespace

// Triangles from firstIndex on must use only vertices from firstVertex on, because the subtraction
// below is unsigned and would wrap for an earlier one. The tail is copied out before the resize,
// as the results are written back into the same vectors.
void ClipTriangles(RenderGeometry& geometry, std::size_t firstVertex, std::size_t firstIndex, const Rect& clip) {
    std::vector<RenderVertex> source(geometry.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex),
                                     geometry.vertices.end());
    std::vector<std::uint32_t> triangles(geometry.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                                         geometry.indices.end());
    geometry.vertices.resize(firstVertex);
    geometry.indices.resize(firstIndex);
    std::vector<RenderVertex> polygon;
    std::vector<RenderVertex> scratch;
    for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
        polygon.clear();
        for (std::size_t k = 0; k < 3; ++k) {
            polygon.push_back(source[triangles[corner + k] - firstVertex]);
        }
        // The two buffers swap roles on each edge, and after four passes the result is back in
        // polygon.
        ClipEdge(polygon, scratch, 0, clip.xMin(), false);
        ClipEdge(scratch, polygon, 0, clip.xMax(), true);
        ClipEdge(polygon, scratch, 1, clip.yMin(), false);
        ClipEdge(scratch, polygon, 1, clip.yMax(), true);
        // A triangle wholly outside the rectangle has no corners left by now and disappears.
        if (polygon.size() < 3) {
            continue;
        }
        // Each trimmed triangle gets its own vertices, so corners shared before the cut are
        // repeated, and it is split again as a fan from its first corner.
        const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
        geometry.vertices.insert(geometry.vertices.end(), polygon.begin(), polygon.end());
        for (std::uint32_t index = 1; index + 1 < polygon.size(); ++index) {
            geometry.indices.insert(geometry.indices.end(), {base, base + index, base + index + 1});
        }
    }
}

} // namespace Engine::Detail

// "extrusion": a 2-D outline pushed along z, with an optional rounded bevel round both faces and a taper.

#include "engine/assets/MeshGenerators.h"
#include "engine/assets/detail/CreasedSurface.h"
#include "engine/assets/detail/ShapeGenerators.h"
#include "engine/core/math/CapTriangulator.h"
#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

// Positive when b lies counter-clockwise of a. Widening before the multiplication keeps both float
// products exact, so only the subtraction can round.
double Cross2(const Vector2& a, const Vector2& b) {
    return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
}

// Whether segments ab and cd cross or touch.
bool Intersect(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    // d1 and d2 tell on which side of line ab the points c and d lie; d3 and d4 do the same for a
    // and b against line cd. Each pair must differ in sign or contain a 0.
    const double d1 = Cross2(b - a, c - a);
    const double d2 = Cross2(b - a, d - a);
    const double d3 = Cross2(d - c, a - c);
    const double d4 = Cross2(d - c, b - c);
    return ((d1 > 0.0) != (d2 > 0.0) || d1 == 0.0 || d2 == 0.0) && ((d3 > 0.0) != (d4 > 0.0) || d3 == 0.0 || d4 == 0.0);
}

// Tests each pair of edges that are not neighbours once. Neighbours share a corner and would count
// as touching, hence the start at i + 2. A triangle has no such pairs and always passes.
bool IsSimple(const std::vector<Vector2>& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue; // neighbours through the closing edge
            }
            if (Intersect(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
                return false;
            }
        }
    }
    return true;
}

// The counter-clockwise outline moved inward by `inset` (each corner along its mitre), or empty when that turns
// an edge round or makes the outline cross itself: the bevel is too wide for the outline.
std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float inset) {
    // Rings with no inset keep the outline's exact coordinates.
    if (inset == 0.0F) {
        return outline;
    }
    const std::size_t n = outline.size();
    // The left-hand normal of an edge, which points inside only for a counter-clockwise outline:
    // edge (1, 0) gives (0, 1). The edge must have length, which Extrusion checks beforehand.
    const auto inward = [&](std::size_t i) {
        const Vector2 e = outline[(i + 1) % n] - outline[i];
        return Vector2(-e.y, e.x) * (1.0F / e.magnitude());
    };
    std::vector<Vector2> result(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 before = inward((i + n - 1) % n);
        const Vector2 after = inward(i);
        Vector2 mitre = before + after;
        const float length = mitre.magnitude();
        // A corner that doubles back has no mitre; the checks below reject what it would make.
        mitre = length > 1e-6F ? mitre * (1.0F / length) : after;
        // Dividing by this cosine moves both edges in by the full inset: at a square corner it is
        // 0.707, so an inset of 0.1 moves the corner 0.141 along the diagonal, or 0.1 on each
        // axis. The floor of 0.25 limits the move at sharp corners to four times the inset.
        const float along = std::max(Vector2::Dot(mitre, after), 0.25F);
        result[i] = outline[i] + mitre * (inset / along);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 was = outline[(i + 1) % n] - outline[i];
        const Vector2 now = result[(i + 1) % n] - result[i];
        // An edge that points backwards has been overtaken by its neighbours: a unit square inset
        // by 0.6 would have sides of -0.2.
        if (Vector2::Dot(was, now) <= 0.0F) {
            return {};
        }
    }
    if (!IsSimple(result)) {
        return {};
    }
    return result;
}

// One cross-section of the side: its position along z and how far the outline is drawn in there.
struct Ring {
    float z;
    float inset;
};

} // namespace

// Cleans and checks the outline, stacks copies of it as rings from front to back, joins
// neighbouring rings with quads and closes both ends. Inset keeps the number of corners, so index
// i means the same corner in every ring. All argument errors are thrown before Into, so a refused
// shape leaves the mesh untouched.
void Extrusion(Mesh& mesh, const MeshParameters& parameters) {
    std::vector<Vector2> outline = parameters.GetPoints(
        "outline", {Vector2(-0.5F, -0.5F), Vector2(0.5F, -0.5F), Vector2(0.5F, 0.5F), Vector2(-0.5F, 0.5F)}, 3);
    const float depth = parameters.GetPositive("depth", 0.2F);
    const float bevel = parameters.GetFloat("bevel", 0.0F);
    const int bevelSegments = parameters.GetInt("bevelSegments", 2, 1, 16);
    const float taper = parameters.GetPositive("taper", 1.0F);
    // Without bevel or taper the wall meets the faces at 90 degrees, above the largest crease of
    // 80, so that edge stays sharp.
    const float crease = static_cast<float>(parameters.GetInt("creaseAngle", 40, 0, 80));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The index wraps, so an outline that closes itself by repeating its first point at the
        // end is refused as well. Inset could not normalise such an edge of no length.
        if (outline[i] == outline[(i + 1) % outline.size()]) {
            throw Runtime::ArgumentError("An extrusion outline must not repeat a point.", "outline");
        }
    }
    // Points on a straight run between their neighbours add nothing to the shape and would leave the faces'
    // triangulation with triangles of no area; they are dropped.
    for (std::size_t i = 0; i < outline.size() && outline.size() > 3;) {
        const std::size_t count = outline.size();
        const Vector2 before = outline[i] - outline[(i + count - 1) % count];
        const Vector2 after = outline[(i + 1) % count] - outline[i];
        // The tolerance scales with both edge lengths, so it bounds the sine of the turn whatever
        // the outline's size. The dot product keeps points where the outline doubles back. After
        // an erase, i stays put because the next point has moved into its place.
        if (std::fabs(Cross2(before, after)) <= 1e-9 * before.magnitude() * after.magnitude() &&
            Vector2::Dot(before, after) > 0.0F) {
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // The sum is twice the signed area, positive for counter-clockwise: the default unit square
    // gives 2.
    double area = 0.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    }
    // The negated comparison also refuses an area that is not a number.
    if (!(std::fabs(area) > 1e-12) || !IsSimple(outline)) {
        throw Runtime::ArgumentError("An extrusion outline must be a polygon with an area that does not cross itself.",
                                     "outline");
    }
    // Inset's inward normals and the winding of the side quads both need a counter-clockwise
    // outline.
    if (area < 0.0) {
        std::reverse(outline.begin(), outline.end());
    }
    if (!(bevel >= 0.0F && 2.0F * bevel <= depth)) {
        throw Runtime::ArgumentError("An extrusion's bevel runs from 0 to half its depth.", "bevel");
    }

    // The rings of the side, front (z = -depth / 2) to back; a bevel rounds each face's edge in a quarter circle.
    const float front = -0.5F * depth;
    std::vector<Ring> rings;
    const int steps = bevel > 0.0F ? bevelSegments : 0;
    // The angle runs from the face (inset by the bevel) to the wall (no inset). With depth 0.2,
    // bevel 0.05 and 2 segments, z is -0.1, -0.085, -0.05 and the inset 0.05, 0.015, 0. The last
    // inset is set to exactly 0 so that no rounding remains.
    for (int k = 0; k <= steps; ++k) {
        const float theta = steps == 0 ? 0.0F : 0.5F * Mathf::PI * static_cast<float>(k) / static_cast<float>(steps);
        rings.push_back(
            {front + bevel * (1.0F - std::cos(theta)), k == steps ? 0.0F : bevel * (1.0F - std::sin(theta))});
    }
    for (int k = steps; k >= 0; --k) {
        const float theta = steps == 0 ? 0.0F : 0.5F * Mathf::PI * static_cast<float>(k) / static_cast<float>(steps);
        const Ring ring{-front - bevel * (1.0F - std::cos(theta)),
                        k == steps ? 0.0F : bevel * (1.0F - std::sin(theta))};
        // When the bevel is half the depth, both arcs meet at z = 0 and the second copy of that
        // ring is skipped. With no bevel this loop adds just the back ring.
        if (ring.z > rings.back().z) {
            rings.push_back(ring);
        }
    }

    const std::size_t n = outline.size();
    std::vector<std::vector<Vector3>> points;
    for (const Ring& ring : rings) {
        const std::vector<Vector2> inset = Inset(outline, ring.inset);
        if (inset.empty()) {
            throw Runtime::ArgumentError("The bevel is too wide for the extrusion's outline.", "bevel");
        }
        // Goes linearly from 1 at the front to the taper at the back, about the origin of the
        // outline's coordinates: a taper of 0.5 gives 0.75 at mid-depth.
        const float scale = 1.0F + (taper - 1.0F) * (ring.z - front) / depth;
        std::vector<Vector3>& row = points.emplace_back();
        for (const Vector2& p : inset) {
            row.emplace_back(p.x * scale, p.y * scale, ring.z);
        }
    }
    // Running length round the outline, with one entry more than there are corners, so the last
    // column ends at u = 1 while its positions reuse corner 0. The default square gives u = 0,
    // 0.25, 0.5, 0.75, 1. Every ring shares these values, whatever its inset or taper.
    std::vector<float> along(n + 1, 0.0F);
    for (std::size_t i = 0; i < n; ++i) {
        along[i + 1] = along[i] + (outline[(i + 1) % n] - outline[i]).magnitude();
    }
    CreasedSurface surface;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const float v0 = (rings[k].z - front) / depth;
        const float v1 = (rings[k + 1].z - front) / depth;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t next = (i + 1) % n;
            const float u0 = along[i] / along[n];
            const float u1 = along[i + 1] / along[n];
            // Going along the counter-clockwise outline first and then towards +z makes the quad's
            // front face outwards.
            surface.AddQuad(points[k][i], points[k][next], points[k + 1][next], points[k + 1][i], Vector2(u0, v0),
                            Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1));
        }
    }
    // The faces: the end rings triangulated; the front one faces -z, so its triangles turn the other way.
    Vector2 low = outline.front();
    Vector2 high = outline.front();
    for (const Vector2& p : outline) {
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    const Vector2 span = high - low;
    // Measured against the full outline, not the ring itself, so a smaller end shows a smaller
    // part of the texture: a taper of 0.5 on the default square maps the back face to 0.25 to
    // 0.75. The span cannot be 0, since the outline has an area.
    const auto faceUv = [&](const Vector3& p) { return Vector2((p.x - low.x) / span.x, (p.y - low.y) / span.y); };
    CapTriangulator triangulator;
    for (const bool back : {false, true}) {
        const std::vector<Vector3>& row = back ? points.back() : points.front();
        std::vector<Vector2> flat;
        std::vector<int> order;
        for (std::size_t i = 0; i < n; ++i) {
            flat.emplace_back(row[i].x, row[i].y);
            order.push_back(static_cast<int>(i));
        }
        std::vector<int> triangles;
        triangulator.Triangulate(flat, {order}, triangles);
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            // Corners are taken from the same row as the side quads, so they match bit for bit and
            // Into can group them with the wall's corners.
            const Vector3& a = row[static_cast<std::size_t>(triangles[t])];
            const Vector3& b = row[static_cast<std::size_t>(triangles[back ? t + 1 : t + 2])];
            const Vector3& c = row[static_cast<std::size_t>(triangles[back ? t + 2 : t + 1])];
            surface.AddTriangle(a, b, c, faceUv(a), faceUv(b), faceUv(c));
        }
    }
    surface.Into(mesh, crease);
}

} // namespace Engine::Detail

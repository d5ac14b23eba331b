// "roundedBox": a box whose edges and corners are rounded with one radius.

#include "engine/assets/MeshGenerators.h"
#include "engine/assets/detail/MeshBuilder.h"
#include "engine/assets/detail/ShapeGenerators.h"
#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine::Detail {

void RoundedBox(Mesh& mesh, const MeshParameters& parameters) {
    const Vector3 size = parameters.GetVector3("size", Vector3::one, true);
    const float radius = parameters.GetPositive("radius", 0.1F);
    const int segments = parameters.GetInt("segments", 4, 1, 32);
    const Vector3 half = size * 0.5F;
    if (radius > std::min({half.x, half.y, half.z})) {
        throw Runtime::ArgumentError("A rounded box's radius must not exceed half its smallest side.", "radius");
    }
    const Vector3 inner = half - Vector3::one * radius;
    // Grid coordinates along each axis, on the box's faces: the rounded band at each end is spaced by equal angles
    // (45 degrees of each edge's quarter circle on either face), the flat middle is one span.
    std::array<std::vector<float>, 3> coordinates;
    for (int axis = 0; axis < 3; ++axis) {
        const float h = half[axis];
        const float in = inner[axis];
        std::vector<float>& list = coordinates[static_cast<std::size_t>(axis)];
        for (int k = -segments; k <= segments; ++k) {
            const float theta = 0.25F * Mathf::PI * static_cast<float>(std::abs(k)) / static_cast<float>(segments);
            const float offset = std::abs(k) == segments ? h : in + radius * std::tan(theta);
            const float value = k < 0 ? -offset : offset;
            if (k == 0) {
                // The flat span from -inner to inner; none when the radius is half the side.
                if (in > 0.0F) {
                    list.push_back(-in);
                    list.push_back(in);
                } else if (list.empty() || list.back() != 0.0F) {
                    list.push_back(0.0F);
                }
                continue;
            }
            if (list.empty() || list.back() != value) {
                list.push_back(value);
            }
        }
    }
    // A point of the box's surface onto the rounded surface: the nearest point of the inner box, pushed out by the
    // radius along the way to the point. Faces that meet use the same coordinates, so their seams match exactly.
    const auto round = [&](const Vector3& q, Vector3& normal) {
        const Vector3 nearest(std::clamp(q.x, -inner.x, inner.x), std::clamp(q.y, -inner.y, inner.y),
                              std::clamp(q.z, -inner.z, inner.z));
        normal = Vector3::Normalize(q - nearest);
        return nearest + normal * radius;
    };
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0F, -1.0F}) {
            // u x v is the face's outward normal.
            const int u = side > 0.0F ? (axis + 1) % 3 : (axis + 2) % 3;
            const int v = side > 0.0F ? (axis + 2) % 3 : (axis + 1) % 3;
            const std::vector<float>& cu = coordinates[static_cast<std::size_t>(u)];
            const std::vector<float>& cv = coordinates[static_cast<std::size_t>(v)];
            const auto first = static_cast<int>(builder.vertices.size());
            for (const float b : cv) {
                for (const float a : cu) {
                    Vector3 q;
                    q[axis] = side * half[axis];
                    q[u] = a;
                    q[v] = b;
                    Vector3 normal;
                    const Vector3 position = round(q, normal);
                    builder.Add(position, normal, Vector2((a + half[u]) / size[u], (b + half[v]) / size[v]));
                }
            }
            const int width = static_cast<int>(cu.size());
            Vector3 outward;
            outward[axis] = side;
            for (int j = 0; j + 1 < static_cast<int>(cv.size()); ++j) {
                for (int i = 0; i + 1 < width; ++i) {
                    const int a = first + j * width + i;
                    builder.AddFacing(a, a + 1, a + 1 + width, outward);
                    builder.AddFacing(a, a + 1 + width, a + width, outward);
                }
            }
        }
    }
    builder.Into(mesh);
}

} // namespace Engine::Detail

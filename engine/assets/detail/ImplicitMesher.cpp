#include "engine/assets/detail/ImplicitMesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Engine::Detail {

ImplicitMesher::Grid ImplicitMesher::Cover(const Bounds& bounds, int resolution, int margin) {
    const Vector3 size = bounds.size();
    const float longest = std::max({size.x, size.y, size.z});
    Grid grid;
    grid.cell = longest / static_cast<float>(resolution);
    Vector3 span;
    for (int axis = 0; axis < 3; ++axis) {
        const int count = std::max(1, static_cast<int>(std::ceil(size[axis] / grid.cell))) + 2 * margin;
        grid.counts[axis] = count;
        span[axis] = static_cast<float>(count) * grid.cell;
    }
    // Shifted by odd shares of a cell, so that the flat faces of shapes with round sizes do not lie on a plane of
    // samples (where the sign of the samples would be left to rounding).
    grid.origin = bounds.center - span * 0.5F + Vector3(0.3183F, 0.2071F, 0.1173F) * grid.cell;
    return grid;
}

void ImplicitMesher::Run(const Field& field, const Grid& grid, std::vector<Vector3>& vertices,
                         std::vector<int>& triangles) {
    vertices.clear();
    triangles.clear();
    const std::int64_t sx = grid.counts[0] + 1;
    const std::int64_t sy = grid.counts[1] + 1;
    const std::int64_t sz = grid.counts[2] + 1;
    const auto point = [&](std::int64_t x, std::int64_t y, std::int64_t z) {
        return grid.origin + Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) * grid.cell;
    };
    std::vector<float> values(static_cast<std::size_t>(sx * sy * sz));
    const float nudge = 1e-3F * grid.cell;
    for (std::int64_t z = 0; z < sz; ++z) {
        for (std::int64_t y = 0; y < sy; ++y) {
            for (std::int64_t x = 0; x < sx; ++x) {
                // A sample on or next to the surface is moved a thousandth of a cell away from it, keeping its side,
                // so that no crossing point lands on a sample: the crossings of all the edges that meet there would
                // coincide and leave triangles with no area. Every crossing then lies on the zero set of the
                // samples' linear interpolation, so each triangle faces along its tetrahedron's gradient.
                const float value = field(point(x, y, z));
                values[static_cast<std::size_t>((z * sy + y) * sx + x)] =
                    value < 0.0F ? std::min(value, -nudge) : std::max(value, nudge);
            }
        }
    }
    const std::int64_t total = sx * sy * sz;
    std::unordered_map<std::int64_t, int> vertexOfEdge;
    const auto at = [&](std::int64_t index) { return point(index % sx, (index / sx) % sy, index / (sx * sy)); };
    // The crossing point on the edge between two samples, made once and shared.
    const auto crossing = [&](std::int64_t a, std::int64_t b) {
        if (b < a) {
            std::swap(a, b);
        }
        const auto [found, added] = vertexOfEdge.try_emplace(a * total + b, static_cast<int>(vertices.size()));
        if (added) {
            const float fa = values[static_cast<std::size_t>(a)];
            const float fb = values[static_cast<std::size_t>(b)];
            const Vector3 pa = at(a);
            vertices.push_back(pa + (at(b) - pa) * (fa / (fa - fb)));
        }
        return found->second;
    };
    const auto emit = [&](int a, int b, int c, const Vector3& outward) {
        const Vector3& pa = vertices[static_cast<std::size_t>(a)];
        const Vector3 face =
            Vector3::Cross(vertices[static_cast<std::size_t>(b)] - pa, vertices[static_cast<std::size_t>(c)] - pa);
        if (Vector3::Dot(face, outward) >= 0.0F) {
            triangles.insert(triangles.end(), {a, b, c});
        } else {
            triangles.insert(triangles.end(), {a, c, b});
        }
    };
    // The six tetrahedra of a cell: paths from corner 0 to corner 7 along the axes in each order (corner bits:
    // 1 = +x, 2 = +y, 4 = +z).
    static constexpr std::array<std::array<int, 4>, 6> tetrahedra = {{
        {0, 1, 3, 7},
        {0, 1, 5, 7},
        {0, 2, 3, 7},
        {0, 2, 6, 7},
        {0, 4, 5, 7},
        {0, 4, 6, 7},
    }};
    for (std::int64_t z = 0; z + 1 < sz; ++z) {
        for (std::int64_t y = 0; y + 1 < sy; ++y) {
            for (std::int64_t x = 0; x + 1 < sx; ++x) {
                std::array<std::int64_t, 8> corner{};
                bool inside = false;
                bool outside = false;
                for (int c = 0; c < 8; ++c) {
                    corner[static_cast<std::size_t>(c)] =
                        ((z + ((c >> 2) & 1)) * sy + (y + ((c >> 1) & 1))) * sx + (x + (c & 1));
                    (values[static_cast<std::size_t>(corner[static_cast<std::size_t>(c)])] < 0.0F ? inside : outside) =
                        true;
                }
                if (!inside || !outside) {
                    continue;
                }
                for (const auto& tetrahedron : tetrahedra) {
                    std::array<std::int64_t, 4> in{};
                    std::array<std::int64_t, 4> out{};
                    int ins = 0;
                    int outs = 0;
                    Vector3 insideSum = Vector3::zero;
                    Vector3 outsideSum = Vector3::zero;
                    for (const int c : tetrahedron) {
                        const std::int64_t index = corner[static_cast<std::size_t>(c)];
                        const Vector3 offset(static_cast<float>(c & 1), static_cast<float>((c >> 1) & 1),
                                             static_cast<float>((c >> 2) & 1));
                        if (values[static_cast<std::size_t>(index)] < 0.0F) {
                            in[static_cast<std::size_t>(ins++)] = index;
                            insideSum += offset;
                        } else {
                            out[static_cast<std::size_t>(outs++)] = index;
                            outsideSum += offset;
                        }
                    }
                    if (ins == 0 || outs == 0) {
                        continue;
                    }
                    // From the inside corners' centre to the outside corners' centre: the field grows that way.
                    const Vector3 towardsOutside =
                        outsideSum * (1.0F / static_cast<float>(outs)) - insideSum * (1.0F / static_cast<float>(ins));
                    if (ins == 1) {
                        emit(crossing(in[0], out[0]), crossing(in[0], out[1]), crossing(in[0], out[2]), towardsOutside);
                    } else if (ins == 3) {
                        emit(crossing(out[0], in[0]), crossing(out[0], in[1]), crossing(out[0], in[2]), towardsOutside);
                    } else {
                        const int a = crossing(in[0], out[0]);
                        const int b = crossing(in[0], out[1]);
                        const int c = crossing(in[1], out[1]);
                        const int d = crossing(in[1], out[0]);
                        emit(a, b, c, towardsOutside);
                        emit(a, c, d, towardsOutside);
                    }
                }
            }
        }
    }
}

} // namespace Engine::Detail

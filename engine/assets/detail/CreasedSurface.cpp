/*
 * Collects separate triangles and turns them into an indexed mesh with computed normals. The add
 * methods append three corners at a time to two parallel arrays, so corner i always belongs to
 * face i / 3, which Into depends on throughout. Into computes face normals, groups corners by
 * position, sums normals within each group and then welds. It leaves the collected triangles as
 * they were.
 */
#include "engine/assets/detail/CreasedSurface.h"

#include "engine/core/math/Mathf.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace Engine::Detail {
namespace {

// Adding 0 turns -0 into +0 and leaves other numbers alone. Nothing is rounded, so positions that
// differ in the last bit stay separate.
std::array<std::uint32_t, 3> Bits(const Vector3& v) {
    // 0 and -0 are one position.
    return {std::bit_cast<std::uint32_t>(v.x + 0.0F), std::bit_cast<std::uint32_t>(v.y + 0.0F),
            std::bit_cast<std::uint32_t>(v.z + 0.0F)};
}

struct BitsHash {
    // The multiply after each xor makes the order of the words count. Collisions cost only time,
    // since the map still compares whole keys.
    std::size_t operator()(const std::array<std::uint32_t, 3>& key) const noexcept {
        std::uint64_t h = 1469598103934665603ULL;
        for (const std::uint32_t part : key) {
            h = (h ^ part) * 1099511628211ULL;
        }
        return static_cast<std::size_t>(h);
    }
};

} // namespace

void CreasedSurface::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector2& ua,
                                 const Vector2& ub, const Vector2& uc) {
    // Into divides by the length of this cross product, so it must not be 0. Corners in line, such
    // as x = 0, 1, 2 on one axis, are dropped here too.
    if (Bits(a) == Bits(b) || Bits(b) == Bits(c) || Bits(a) == Bits(c) ||
        Vector3::Cross(b - a, c - a).sqrMagnitude() <= 0.0F) {
        return;
    }
    positions_.insert(positions_.end(), {a, b, c});
    uv_.insert(uv_.end(), {ua, ub, uc});
}

void CreasedSurface::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector2& ua,
                             const Vector2& ub, const Vector2& uc, const Vector2& ud) {
    // Each half is tested on its own: with c equal to d, as at a tip, only (a, b, c) remains.
    AddTriangle(a, b, c, ua, ub, uc);
    AddTriangle(a, c, d, ua, uc, ud);
}

void CreasedSurface::Into(Mesh& mesh, float creaseDegrees) const {
    const std::size_t corners = positions_.size();
    const std::size_t faces = corners / 3;
    // Face normals (length twice the area) and their unit directions.
    std::vector<Vector3> weighted(faces);
    std::vector<Vector3> unit(faces);
    for (std::size_t f = 0; f < faces; ++f) {
        const Vector3& a = positions_[3 * f];
        weighted[f] = Vector3::Cross(positions_[3 * f + 1] - a, positions_[3 * f + 2] - a);
        unit[f] = weighted[f] * (1.0F / weighted[f].magnitude());
    }
    // The corners at each position, in order.
    std::unordered_map<std::array<std::uint32_t, 3>, int, BitsHash> groupOf;
    std::vector<int> group(corners);
    std::vector<std::vector<int>> members;
    for (std::size_t i = 0; i < corners; ++i) {
        // The value offered is the index that the next new group will have, so it must be taken
        // before members grows.
        const auto [found, added] = groupOf.try_emplace(Bits(positions_[i]), static_cast<int>(members.size()));
        if (added) {
            members.emplace_back();
        }
        group[i] = found->second;
        members[static_cast<std::size_t>(found->second)].push_back(static_cast<int>(i));
    }
    // The small slack lets faces exactly at the crease angle count despite rounding. The cap is
    // needed because the cosine rises again past 180, where 200 would act like 160.
    const float limit = std::cos(std::fmin(creaseDegrees, 180.0F) * Mathf::Deg2Rad) - 1e-5F;
    std::vector<Vector3> normals(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        const Vector3& own = unit[i / 3];
        Vector3 sum = Vector3::zero;
        // Summed in the group's order, so corners with the same faces get bit-identical normals and weld.
        for (const int other : members[static_cast<std::size_t>(group[i])]) {
            const auto face = static_cast<std::size_t>(other) / 3;
            // Faces are compared with the corner's own face, not with each other. For faces turned
            // 0, 30 and 60 degrees about one edge direction and a crease of 40, the middle one
            // averages all three and the outer ones two each.
            if (face == i / 3 || Vector3::Dot(unit[face], own) >= limit) {
                sum += weighted[face];
            }
        }
        const float length = sum.magnitude();
        // Opposed faces can cancel to a zero sum; the face's own direction then stands in.
        normals[i] = length > 0.0F ? sum * (1.0F / length) : own;
    }
    // Weld identical corners.
    using Key = std::array<std::uint32_t, 8>;
    std::map<Key, int> vertexOf;
    MeshData data;
    data.subMeshes.resize(1);
    data.subMeshes[0].reserve(corners);
    for (std::size_t i = 0; i < corners; ++i) {
        const auto p = Bits(positions_[i]);
        const auto n = Bits(normals[i]);
        const Key key{p[0],
                      p[1],
                      p[2],
                      n[0],
                      n[1],
                      n[2],
                      std::bit_cast<std::uint32_t>(uv_[i].x),
                      std::bit_cast<std::uint32_t>(uv_[i].y)};
        // The new index is the current vertex count, so vertices follow first use although the map
        // itself is sorted by key.
        const auto [found, added] = vertexOf.try_emplace(key, static_cast<int>(data.vertices.size()));
        if (added) {
            data.vertices.push_back(positions_[i]);
            data.normals.push_back(normals[i]);
            data.uv.push_back(uv_[i]);
        }
        data.subMeshes[0].push_back(found->second);
    }
    mesh.Clear();
    mesh.SwapMeshData(data);
}

} // namespace Engine::Detail

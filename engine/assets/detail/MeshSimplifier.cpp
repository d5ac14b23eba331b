#include "engine/assets/detail/MeshSimplifier.h"

#include <meshoptimizer.h>

#include <cstdint>
#include <unordered_set>

namespace Engine::Detail {
namespace {

std::vector<int> Run(const std::vector<Vector3>& positions, const std::vector<int>& triangles, std::size_t indices,
                     float error) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "positions are passed as packed float triples");
    std::vector<unsigned int> source(triangles.begin(), triangles.end());
    std::vector<unsigned int> result(source.size());
    const std::size_t count = meshopt_simplify(result.data(), source.data(), source.size(), &positions.front().x,
                                               positions.size(), sizeof(Vector3), indices, error, 0, nullptr);
    return {result.begin(), result.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Whether every directed edge (by index) is used once and its reverse once too: a closed, consistently wound
// surface.
bool Closed(const std::vector<int>& triangles) {
    std::unordered_set<std::uint64_t> edges;
    edges.reserve(triangles.size());
    const auto key = [](int a, int b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32U) | static_cast<std::uint32_t>(b);
    };
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (!edges.insert(key(triangles[i + k], triangles[i + (k + 1) % 3])).second) {
                return false;
            }
        }
    }
    for (const std::uint64_t edge : edges) {
        if (edges.count((edge << 32U) | (edge >> 32U)) == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<int> MeshSimplifier::Simplify(const std::vector<Vector3>& positions, const std::vector<int>& triangles,
                                          std::size_t targetTriangles) {
    if (triangles.size() / 3 <= targetTriangles) {
        return triangles;
    }
    // Collapses stop at the budget, or before one would move the surface by more than 5% of the mesh's size. A
    // closed surface must stay closed: where the collapses pinch it (rare, on rough surfaces), a larger budget
    // is tried, and in the end the surface is kept as it came.
    const bool closed = Closed(triangles);
    for (std::size_t target = targetTriangles; target < triangles.size() / 3; target += target / 4 + 1) {
        std::vector<int> result = Run(positions, triangles, target * 3, 0.05F);
        if (!closed || Closed(result)) {
            return result;
        }
    }
    return triangles;
}

} // namespace Engine::Detail

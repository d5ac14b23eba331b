#pragma once
// MeshSimplifier: fewer triangles for a welded mesh, by collapsing the edges whose loss changes the shape least
// (meshoptimizer's simplifier behind this interface). Vertices are kept where they are: the result indexes the
// same positions, so attributes computed afterwards for the vertices still used stay exact.

#include "engine/core/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace Engine::Detail {

class MeshSimplifier {
public:
    // The triangles reduced towards targetTriangles; it stops short where further collapses would move the
    // surface by more than 5% of the mesh's size. A closed surface stays closed (the budget is raised where the
    // collapses would pinch it). Unchanged when there are no more than targetTriangles already.
    static std::vector<int> Simplify(const std::vector<Vector3>& positions, const std::vector<int>& triangles,
                                     std::size_t targetTriangles);
};

} // namespace Engine::Detail

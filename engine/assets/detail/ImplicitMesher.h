#pragma once
// ImplicitMesher: the closed surface where a field crosses zero (negative inside), by marching tetrahedra: the
// box is cut into cubic cells, each cell into six tetrahedra round its main diagonal (the same split in every
// cell, so neighbouring cells cut their shared faces alike and the surface has no cracks), and each tetrahedron
// whose corners differ in sign gets one or two triangles through the points where its edges cross zero. A
// crossing point is shared by every triangle on its edge, so the surface comes out welded; triangles wind
// outward (Cross(b - a, c - a) points to where the field grows).
//
// The field must be positive on the box's boundary for the surface to close; the caller leaves a margin.

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"

#include <functional>
#include <vector>

namespace Engine::Detail {

class ImplicitMesher {
public:
    using Field = std::function<float(const Vector3&)>;

    // Cells of edge `cell` from `origin`, counts[i] + 1 samples along axis i.
    struct Grid {
        Vector3 origin;
        float cell = 1.0F;
        int counts[3] = {1, 1, 1};
    };

    // The grid over bounds with `resolution` cells along its longest side and `margin` more cells on every side.
    static Grid Cover(const Bounds& bounds, int resolution, int margin);
    // Replaces vertices and triangles with the field's surface over the grid.
    static void Run(const Field& field, const Grid& grid, std::vector<Vector3>& vertices, std::vector<int>& triangles);
};

} // namespace Engine::Detail

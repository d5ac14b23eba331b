#pragma once
// ConvexHull: convex hulls of point sets (Bullet's hull computer, LinearMath) and their parts on one side of a
// plane: the convex pieces that the slicer cuts collision shapes into (ColliderCutter.h).
//
// Thread: any.

#include "engine/assets/Mesh.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine {

class ConvexHull {
public:
    // The hull of the points as a closed mesh (its corners, and triangles winding outward, one sub-mesh, no normals
    // or texture coordinates); false, out empty, when the points span no volume.
    static bool Build(const std::vector<Vector3>& points, MeshData& out);
    // The corners of the part of the points' hull on the negative side of the plane (the positive side when
    // `positive`): the hull's corners on that side and the points where its edges cross the plane. Empty when the
    // hull has nothing on that side.
    static void Clip(const std::vector<Vector3>& points, const Plane& plane, bool positive, std::vector<Vector3>& out);
    // Both sides at once, from one hull of the points.
    static void Clip(const std::vector<Vector3>& points, const Plane& plane, std::vector<Vector3>& negative,
                     std::vector<Vector3>& positive);
};

} // namespace Engine

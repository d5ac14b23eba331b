#pragma once
// ConvexHull: convex hulls of point sets (Bullet's hull computer, LinearMath) and their parts on one side of a
// plane: the convex pieces that the slicer cuts collision shapes into (ColliderCutter.h).
//
// A hull found once can be kept with its faces (ConvexPolyhedron) and cut again and again without finding a hull:
// Clip of a polyhedron divides each face by the plane and closes each part with the plane's face, in time linear
// in its size. Its corners are exactly the corners of the part's hull: the old corners on that side and the points
// where the old edges cross the plane (corners nearer the plane than 1e-5 of the polyhedron's size count as on
// it, so a corner a hair away leaves no sliver).
//
// Thread: any.

#include "engine/assets/Mesh.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine {

// A convex polyhedron: its corners and its faces, each face an outline of corner indices turning counter-clockwise
// seen from outside (a face's normal is Cross(b - a, c - a) for three of its corners in order, pointing outward).
struct ConvexPolyhedron {
    std::vector<Vector3> vertices;
    // The faces' outlines one after another: face f is corners[starts[f]] up to corners[starts[f + 1]].
    std::vector<int> corners;
    std::vector<int> starts;

    bool empty() const noexcept { return starts.size() < 2; }
    std::size_t faceCount() const noexcept { return starts.empty() ? 0 : starts.size() - 1; }
    // Empties every array, keeping their memory.
    void Clear();
};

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

    // The hull of the points with its faces; false, out empty, when the points span no volume.
    static bool Build(const std::vector<Vector3>& points, ConvexPolyhedron& out);
    // The box of that centre and half size.
    static void Box(const Vector3& center, const Vector3& halfSize, ConvexPolyhedron& out);
    // The parts of the polyhedron on the negative and the positive side of the plane, each closed by a face on the
    // plane (see the header). A part with no corner strictly on its side is empty; the other is then the whole
    // (the negative one when every corner is on the plane). The parts are other objects than the polyhedron.
    static void Clip(const ConvexPolyhedron& hull, const Plane& plane, ConvexPolyhedron& negative,
                     ConvexPolyhedron& positive);
    // The polyhedron as a closed mesh: its corners and each face as a fan of triangles winding outward, one
    // sub-mesh, no normals or texture coordinates (empty for an empty polyhedron).
    static void ToMesh(const ConvexPolyhedron& hull, MeshData& out);
};

} // namespace Engine

#pragma once
// PlaneSplitter: divides a mesh's arrays by a plane into the part on the negative side (opposite the normal) and
// the part on the positive side, and closes the faces the cut exposes with caps, so both parts stay closed.
//
// The cut, in the mesh's own space:
// - Vertices nearer the plane than a snapping distance (1e-5 of the mesh's size) count as on it, so a vertex on
//   the plane (or a hair away) never leaves a sliver. A plane with no vertex on one side of it misses: Split
//   answers false and writes nothing, so the caller changes nothing (a face lying on the plane is not cut).
// - Triangles on one side go whole to that side; a triangle across the plane is divided where its edges cross it,
//   with normals and texture coordinates interpolated. Crossing points on the same edge are shared, so the parts
//   stay watertight.
// - The cut vertices are welded: points of the cut closer than the weld distance (1e-3 of the mesh's size) become
//   one, and triangles that shrink to a line are dropped. Repeated cuts by nearly the same plane, as a grinder
//   makes every frame, therefore leave the cut outline about as long as it was instead of adding vertices each time.
// - Runs of cut points on one straight line (where the plane crosses a flat face, such as an earlier cap, in many
//   triangles) keep only their ends: the points between move onto the run's start, and the triangles that shrink
//   to a line are dropped. The flat face stays flat, so nothing changes shape; without this every cut across a cap
//   would add the crossings of its triangles to the outline again.
// - The caps are the holes the cut leaves in each part's surface (traced from the cut edges, so loops, several
//   loops and loops with holes all close, and a face lying on the plane is left out of the cap), triangulated on
//   the plane. Cap triangles wind outward like every other face (a face's normal is Cross(b - a, c - a)): the
//   negative part's cap faces along the normal, the positive part's against it. Cap vertices have the cap's
//   normal and texture coordinates from their place on the plane. A mesh that is not quite closed leaves open cut
//   lines; each is closed by joining it to the nearest open end, so a cap still forms.
// - The caps go into the sub-mesh capSubMesh of each part: an existing one (usually where earlier caps are) or
//   one past the last, which is then added. Every other sub-mesh keeps its index.
//
// Loops: per part, each closed outline of its cap as a list of points in the mesh's space, in the cap's winding
// (outer outlines turn counter-clockwise seen from outside the part, holes clockwise), the largest outline first.
//
// Thread: an instance is used by one thread at a time; its scratch memory is reused from call to call.

#include "engine/assets/Mesh.h"
#include "engine/core/math/CapTriangulator.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/mesh/detail/KeyIndex.h"

#include <cstdint>
#include <vector>

namespace Engine {

// One closed outline of a cap.
struct CutLoop {
    std::vector<Vector3> vertices;
    // A hole in a larger outline.
    bool hole = false;
};

// What Split writes: both parts' arrays and their caps' outlines.
struct MeshSplit {
    MeshData negative;
    MeshData positive;
    std::vector<CutLoop> negativeLoops;
    std::vector<CutLoop> positiveLoops;
};

class PlaneSplitter {
public:
    // Splits the arrays by the plane (in the mesh's space); false when the plane misses the mesh (out untouched).
    // capSubMesh < 0 means one past the mesh's last sub-mesh.
    bool Split(const Mesh& mesh, const Plane& plane, int capSubMesh, MeshSplit& out);

    // A world plane in the space of a transform whose local-to-world matrix is given (scale and all).
    static Plane ToLocal(const Plane& worldPlane, const Matrix4x4& localToWorld);

    // The relative snapping and weld distances (shares of the mesh's largest extent).
    static constexpr float kSnap = 1e-5F;
    static constexpr float kWeld = 1e-3F;

private:
    struct Side {
        MeshData* data = nullptr;
        // Per original vertex: 0 unused, 1 used; then its index in the part.
        std::vector<int> map;
        // Per crossing point: -1 unused; then its index in the part.
        std::vector<int> crossingMap;
        std::vector<int> crossingsUsed;
        // Directed edges between cut points (node ids) of the part's faces that lie on the plane.
        std::vector<std::pair<int, int>> planeEdges;
        // The triangle list being written, and where the next index goes.
        std::vector<int> scratch;
        int* cursor = nullptr;
        // Where the triangles that touch the plane start (sub-mesh, index), for straightening.
        std::vector<std::pair<int, std::size_t>> touching;
    };

    int Node(const Vector3& point);
    int Crossing(int a, int b);
    // Corners are original vertices (0 or more) or crossing points (-1 - id).
    void AddTriangle(Side& side, int a, int b, int c);
    void Finish(Side& side);
    // The closed outlines (node ids) of a part's hole, from its plane edges, into outlines_; false when none.
    bool TraceOutlines(const std::vector<std::pair<int, int>>& planeEdges);
    void StraightenOutlines();
    void BuildCaps(Side& side, const Vector3& normal, int capSubMesh, std::vector<CutLoop>& loops);

    const Mesh* mesh_ = nullptr;
    int count_ = 0;
    int subMesh_ = 0;
    float straight_ = 0.0F;
    std::vector<int> remap_;
    float weld_ = 0.0F;
    float cell_ = 1.0F;
    std::vector<float> distance_;
    std::vector<std::int8_t> side_;
    std::vector<int> nodeOfVertex_;
    // The original vertices on the plane.
    std::vector<int> onPlane_;
    // The cut points (welded), by id, and the grid that finds them: a cell's first node, then each node's next.
    std::vector<Vector3> nodes_;
    std::vector<int> nodeNext_;
    Detail::KeyIndex grid_;
    struct CrossingPoint {
        int a;
        int b;
        float t;
        int node;
    };
    Detail::KeyIndex crossingOfEdge_;
    std::vector<CrossingPoint> crossings_;
    Side negative_;
    Side positive_;
    CapTriangulator triangulator_;
    // Scratch of the cap building.
    Detail::KeyIndex openEdges_;
    std::vector<std::pair<int, int>> capEdges_;
    std::vector<int> firstEdge_;
    std::vector<int> nextEdge_;
    std::vector<char> edgeUsed_;
    std::vector<std::vector<int>> outlines_;
    std::vector<Vector2> flat_;
    std::vector<int> capVertex_;
    std::vector<int> capTriangles_;
};

} // namespace Engine

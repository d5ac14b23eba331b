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
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/mesh/CapTriangulator.h"

#include <cstdint>
#include <unordered_map>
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
        std::vector<int> map;
        // Directed edges between cut points (node ids) of the part's faces that lie on the plane.
        std::vector<std::pair<int, int>> planeEdges;
    };

    int Node(const Vector3& point);
    int VertexOn(Side& side, int vertex);
    int CrossingOn(Side& side, int crossing);
    int Crossing(int a, int b);
    void AddTriangle(Side& side, int subMesh, int a, int b, int c);
    void BuildCaps(Side& side, const Vector3& normal, int capSubMesh, std::vector<CutLoop>& loops);

    const Mesh* mesh_ = nullptr;
    Plane plane_;
    float weld_ = 0.0F;
    float cell_ = 1.0F;
    std::vector<float> distance_;
    std::vector<std::int8_t> side_;
    std::vector<int> nodeOfVertex_;
    // The cut points (welded), by id.
    std::vector<Vector3> nodes_;
    std::unordered_map<std::uint64_t, std::vector<int>> grid_;
    // Crossing points by the edge they lie on, then their data.
    struct CrossingPoint {
        int a;
        int b;
        float t;
        int node;
        int onNegative;
        int onPositive;
    };
    std::unordered_map<std::uint64_t, int> crossingOfEdge_;
    std::vector<CrossingPoint> crossings_;
    Side negative_;
    Side positive_;
    CapTriangulator triangulator_;
    // Scratch of the cap building.
    std::vector<std::vector<int>> outlines_;
    std::vector<int> capTriangles_;
};

} // namespace Engine

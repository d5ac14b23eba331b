#pragma once
// MeshBuilder: the vertex and triangle arrays a generator fills, one vertex at a time with its normal and texture
// coordinates, and hands to a mesh whole.

#include "engine/assets/Mesh.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine::Detail {

struct MeshBuilder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& position, const Vector3& normal, const Vector2& texture);
    // Adds the triangle wound so that its front faces `outward`; degenerate triangles (at a sphere's poles)
    // are left out.
    void AddFacing(int a, int b, int c, const Vector3& outward);
    // Moves the arrays into the mesh as its one sub-mesh.
    void Into(Mesh& mesh);
};

} // namespace Engine::Detail

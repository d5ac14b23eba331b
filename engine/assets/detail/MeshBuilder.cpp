/*
 * Collects vertices and triangles in parallel arrays. Add returns the index that AddFacing takes
 * for its corners, so vertices come before the triangles that use them; Into then moves the arrays
 * out, which ends the builder's use.
 */
#include "engine/assets/detail/MeshBuilder.h"

namespace Engine::Detail {

int MeshBuilder::Add(const Vector3& position, const Vector3& normal, const Vector2& texture) {
    vertices.push_back(position);
    normals.push_back(normal);
    uv.push_back(texture);
    return static_cast<int>(vertices.size()) - 1;
}

void MeshBuilder::AddFacing(int a, int b, int c, const Vector3& outward) {
    const Vector3& pa = vertices[static_cast<std::size_t>(a)];
    const Vector3 face =
        Vector3::Cross(vertices[static_cast<std::size_t>(b)] - pa, vertices[static_cast<std::size_t>(c)] - pa);
    // The cross product's length is twice the area: perpendicular edges of 0.0005 give 2.5e-7,
    // squared 6.25e-14, so that triangle is dropped.
    if (face.sqrMagnitude() < 1e-12F) {
        return;
    }
    if (Vector3::Dot(face, outward) >= 0.0F) {
        triangles.insert(triangles.end(), {a, b, c});
    } else {
        triangles.insert(triangles.end(), {a, c, b});
    }
}

void MeshBuilder::Into(Mesh& mesh) {
    mesh.Clear();
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUVs(std::move(uv));
    mesh.SetTriangles(std::move(triangles));
}

} // namespace Engine::Detail

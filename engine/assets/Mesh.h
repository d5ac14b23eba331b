#pragma once
// Mesh: triangle geometry: vertex positions with optional normals and texture coordinates (one per vertex),
// and triangle lists of vertex indices, one list per sub-mesh (a renderer draws sub-mesh i with material i).
//
// Winding: a triangle's front face is the side from which its corners run clockwise, so the face normal is
// Cross(b - a, c - a) normalised, as RecalculateNormals computes it (area-weighted per vertex).
//
// Rules: normals and uv hold either no entries or one per vertex (Runtime::ArgumentError otherwise), and
// SetVertices with another vertex count drops the ones that no longer match; a triangle list holds a multiple
// of three indices, each naming an existing vertex (Runtime::ArgumentError otherwise). Assigning fewer
// vertices than the triangles use is an error too: Clear() first when rebuilding a mesh. bounds() is what
// RecalculateBounds last computed; SetVertices recomputes it.
//
// Building whole: SwapMeshData takes every array at once (checked by the same rules, bounds recomputed) and hands
// the previous arrays back, so code that rebuilds a mesh every frame (the slicer) reuses their memory. Optimize
// drops vertices no triangle uses and numbers the rest in the order the triangles first use them; what the mesh
// draws does not change.
//
// Thread: the main thread only.

#include "engine/core/Object.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

// Every array of a mesh, for building one whole (Mesh::SwapMeshData).
struct MeshData {
    std::vector<Vector3> vertices;
    // Empty, or one per vertex (also uv).
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // One triangle list per sub-mesh; at least one.
    std::vector<std::vector<int>> subMeshes;

    // Empties every array, keeping their memory (the sub-mesh lists too).
    void Clear();
    std::size_t triangleCount() const;
};

class Mesh final : public Object {
public:
    BRINDLE_OBJECT(Mesh)

    explicit Mesh(std::string name = "");
    // A copy of every array, under the same name.
    Mesh(const Mesh& source);
    Mesh& operator=(const Mesh&) = delete;
    Mesh(Mesh&&) = delete;
    Mesh& operator=(Mesh&&) = delete;
    ~Mesh() override = default;

    int vertexCount() const noexcept { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const noexcept { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const noexcept { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const noexcept { return uv_; }
    void SetUVs(std::vector<Vector2> uv);

    int subMeshCount() const noexcept { return static_cast<int>(subMeshes_.size()); }
    // Fewer sub-meshes drop the last ones; more add empty ones. At least 1 (Runtime::ArgumentOutOfRangeError).
    void SetSubMeshCount(int count);
    // Every sub-mesh's triangles, one after the other.
    std::vector<int> triangles() const;
    // Makes the mesh one sub-mesh with these triangles.
    void SetTriangles(std::vector<int> triangles);
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);

    const Bounds& bounds() const noexcept { return bounds_; }
    void RecalculateBounds();
    void RecalculateNormals();
    // Removes every vertex, attribute and triangle; one empty sub-mesh remains.
    void Clear();

    // Takes data's arrays as the mesh's (Runtime::ArgumentError, the mesh unchanged, when they break the rules
    // above or there is no sub-mesh) and puts the mesh's previous arrays into data; the bounds are recomputed.
    void SwapMeshData(MeshData& data);
    // A copy of every array.
    MeshData GetMeshData() const;
    // Drops unused vertices and renumbers the others by first use (see the header).
    void Optimize();

private:
    void CheckTriangles(const std::vector<int>& triangles, std::size_t vertexCount) const;
    void CheckSubMesh(int subMesh) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
};
BRINDLE_TYPE(Mesh, "Engine", "Mesh");

} // namespace Engine

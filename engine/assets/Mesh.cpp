/*
 * Stores indexed triangle geometry and keeps its arrays consistent with each other. Each setter
 * checks its input before it stores anything, so a throw leaves the mesh as it was. Normals,
 * texture coordinates and triangles are checked against the current vertices, so vertices go in
 * first unless SwapMeshData brings everything at once. RecalculateNormals and Optimize index the
 * arrays without checks of their own and rely on those rules.
 */
#include "engine/assets/Mesh.h"

#include "runtime/Errors.h"

#include <algorithm>

namespace Engine {

// Starts with one empty sub-mesh, so a single triangle list can be set without first calling
// SetSubMeshCount.
Mesh::Mesh(std::string name) : Object(std::move(name)), subMeshes_(1) {}

Mesh::Mesh(const Mesh& source)
    : Runtime::Object(source), Object(source.name()), vertices_(source.vertices_), normals_(source.normals_),
      uv_(source.uv_), subMeshes_(source.subMeshes_), bounds_(source.bounds_) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // The stored triangles are tested against the new count before anything changes: with an index
    // 5 in use, passing four vertices throws and the old vertices stay.
    for (const auto& subMesh : subMeshes_) {
        CheckTriangles(subMesh, vertices.size());
    }
    // With an equal count the old normals are kept even if the positions moved, so call
    // RecalculateNormals when the shape has changed.
    if (!normals_.empty() && normals_.size() != vertices.size()) {
        normals_.clear();
    }
    if (!uv_.empty() && uv_.size() != vertices.size()) {
        uv_.clear();
    }
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    // An empty array is accepted and removes the normals.
    if (!normals.empty() && normals.size() != vertices_.size()) {
        throw Runtime::ArgumentError("A mesh needs one normal per vertex.", "normals");
    }
    normals_ = std::move(normals);
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        throw Runtime::ArgumentError("A mesh needs one texture coordinate per vertex.", "uv");
    }
    uv_ = std::move(uv);
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) {
        throw Runtime::ArgumentOutOfRangeError("count", "A mesh has at least one sub-mesh.");
    }
    subMeshes_.resize(static_cast<std::size_t>(count));
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& subMesh : subMeshes_) {
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    }
    return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    // Checked before the resize, so a bad list does not cost the mesh its other sub-meshes.
    CheckTriangles(triangles, vertices_.size());
    subMeshes_.resize(1);
    subMeshes_.front() = std::move(triangles);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    CheckSubMesh(subMesh);
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    CheckSubMesh(subMesh);
    CheckTriangles(triangles, vertices_.size());
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

void Mesh::CheckSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw Runtime::ArgumentOutOfRangeError("subMesh", "The mesh has no sub-mesh " + std::to_string(subMesh) + ".");
    }
}

// The count is a parameter because SetVertices and SwapMeshData test against vertices that are not
// stored yet. An empty list passes, since 0 is a multiple of three.
void Mesh::CheckTriangles(const std::vector<int>& triangles, std::size_t vertexCount) const {
    if (triangles.size() % 3 != 0) {
        throw Runtime::ArgumentError("A triangle list needs a multiple of three indices.", "triangles");
    }
    for (const int index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
            throw Runtime::ArgumentError("The triangle index " + std::to_string(index) +
                                             " names no vertex of the mesh '" + name() + "' (" +
                                             std::to_string(vertexCount) + " vertices).",
                                         "triangles");
        }
    }
}

void Mesh::RecalculateBounds() {
    // Returns early because front() on an empty vector is undefined.
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Component by component in place: this runs over every vertex each time a mesh is rebuilt (a slice a frame).
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low.x = v.x < low.x ? v.x : low.x;
        low.y = v.y < low.y ? v.y : low.y;
        low.z = v.z < low.z ? v.z : low.z;
        high.x = v.x > high.x ? v.x : high.x;
        high.y = v.y > high.y ? v.y : high.y;
        high.z = v.z > high.z ? v.z : high.z;
    }
    bounds_.SetMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    // Sums are kept per vertex index, not per position: corners that share an index are smoothed
    // together, while vertices duplicated at a hard edge keep separate normals.
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (const auto& subMesh : subMeshes_) {
        // Written as i + 2 < size because size - 2 would wrap around for an empty list, the size
        // being unsigned.
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const auto a = static_cast<std::size_t>(subMesh[i]);
            const auto b = static_cast<std::size_t>(subMesh[i + 1]);
            const auto c = static_cast<std::size_t>(subMesh[i + 2]);
            // The cross product's length is twice the triangle's area, which weights larger faces more.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] = sums[a] + face;
            sums[b] = sums[b] + face;
            sums[c] = sums[c] + face;
        }
    }
    for (Vector3& sum : sums) {
        sum = Vector3::Normalize(sum);
    }
    normals_ = std::move(sums);
}

void MeshData::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    // Clears the inner lists one by one, because clearing subMeshes itself would destroy them and
    // free their memory.
    for (auto& subMesh : subMeshes) {
        subMesh.clear();
    }
}

std::size_t MeshData::triangleCount() const {
    std::size_t count = 0;
    for (const auto& subMesh : subMeshes) {
        count += subMesh.size() / 3;
    }
    return count;
}

void Mesh::SwapMeshData(MeshData& data) {
    if (data.subMeshes.empty()) {
        throw Runtime::ArgumentError("A mesh has at least one sub-mesh.", "data");
    }
    if (!data.normals.empty() && data.normals.size() != data.vertices.size()) {
        throw Runtime::ArgumentError("A mesh needs one normal per vertex.", "normals");
    }
    if (!data.uv.empty() && data.uv.size() != data.vertices.size()) {
        throw Runtime::ArgumentError("A mesh needs one texture coordinate per vertex.", "uv");
    }
    // Uses the incoming vertex count, not the mesh's. The last check ends here, before the first
    // swap, so a throw leaves data unchanged too.
    for (const auto& subMesh : data.subMeshes) {
        CheckTriangles(subMesh, data.vertices.size());
    }
    vertices_.swap(data.vertices);
    normals_.swap(data.normals);
    uv_.swap(data.uv);
    subMeshes_.swap(data.subMeshes);
    RecalculateBounds();
}

MeshData Mesh::GetMeshData() const {
    return MeshData{vertices_, normals_, uv_, subMeshes_};
}

void Mesh::Optimize() {
    // Maps an old index to its new one, with -1 for not used yet, while order lists the old
    // indices by new number. With five vertices and the list 4, 1, 2, order becomes 4, 1, 2, the
    // list becomes 0, 1, 2, and vertices 0 and 3 are dropped.
    std::vector<int> renumbered(vertices_.size(), -1);
    std::vector<int> order;
    order.reserve(vertices_.size());
    for (auto& subMesh : subMeshes_) {
        for (int& index : subMesh) {
            // The numbering is shared by the sub-meshes, so a vertex that two of them use stays a
            // single vertex.
            int& number = renumbered[static_cast<std::size_t>(index)];
            if (number < 0) {
                number = static_cast<int>(order.size());
                order.push_back(index);
            }
            index = number;
        }
    }
    // Applies the same order to each array so that attributes stay with their vertex; an absent
    // attribute stays empty.
    const auto pick = [&order](auto& values) {
        if (values.empty()) {
            return;
        }
        std::remove_reference_t<decltype(values)> picked;
        picked.reserve(order.size());
        for (const int index : order) {
            picked.push_back(values[static_cast<std::size_t>(index)]);
        }
        values.swap(picked);
    };
    pick(vertices_);
    pick(normals_);
    pick(uv_);
    // The bounds can shrink here, since the dropped vertices counted towards them before.
    RecalculateBounds();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
}

} // namespace Engine

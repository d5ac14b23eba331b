#pragma once
// Meshes for the slicing tests, and the checks they share: the signed volume of a mesh's arrays and whether its
// surface is closed (every edge, by position, met once in each direction).

#include "engine/assets/Mesh.h"
#include "engine/assets/MeshGenerators.h"
#include "engine/mesh/MeshVolume.h"

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

namespace Engine::Testing {

inline double SignedVolume(const MeshData& data) {
    double sum = 0.0;
    for (const auto& subMesh : data.subMeshes) {
        sum += MeshVolume::Calculate(data.vertices, subMesh, 1.0F);
    }
    return sum;
}

// Positions rounded to 1e-4, so that a generator's seam (the same point computed twice) counts as one point.
inline bool IsClosed(const MeshData& data) {
    using Key = std::tuple<long, long, long>;
    const auto key = [](const Vector3& p) {
        return Key{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (const auto& subMesh : data.subMeshes) {
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                const Key a = key(data.vertices[static_cast<std::size_t>(subMesh[i + k])]);
                const Key b = key(data.vertices[static_cast<std::size_t>(subMesh[i + (k + 1) % 3])]);
                if (a != b) {
                    ++edges[{a, b}];
                }
            }
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (reverse == edges.end() || reverse->second != count) {
            return false;
        }
    }
    return true;
}

inline std::shared_ptr<Mesh> FromData(MeshData data) {
    auto mesh = std::make_shared<Mesh>("Test");
    mesh->SwapMeshData(data);
    return mesh;
}

inline std::shared_ptr<Mesh> Generated(const char* generator,
                                       const nlohmann::json& parameters = nlohmann::json::object()) {
    return MeshGenerators::Generate(generator, MeshParameters(parameters));
}

// Appends a copy of the mesh's arrays moved by offset (its sub-mesh 0) to data.
inline void Append(MeshData& data, const Mesh& mesh, const Vector3& offset) {
    const int base = static_cast<int>(data.vertices.size());
    for (const Vector3& v : mesh.vertices()) {
        data.vertices.push_back(v + offset);
    }
    data.normals.insert(data.normals.end(), mesh.normals().begin(), mesh.normals().end());
    data.uv.insert(data.uv.end(), mesh.uv().begin(), mesh.uv().end());
    if (data.subMeshes.empty()) {
        data.subMeshes.resize(1);
    }
    for (const int index : mesh.GetTriangles(0)) {
        data.subMeshes[0].push_back(base + index);
    }
}

// A square tube along y from -0.5 to 0.5: outer half-width 1, inner 0.5, volume 3.
inline std::shared_ptr<Mesh> SquareTube() {
    MeshData data;
    data.subMeshes.resize(1);
    const float outer = 1.0F;
    const float inner = 0.5F;
    // Corners counter-clockwise seen from +y: (x, z).
    const float square[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const auto vertex = [&](float r, int corner, float y) {
        data.vertices.push_back({square[corner][0] * r, y, square[corner][1] * r});
        return static_cast<int>(data.vertices.size()) - 1;
    };
    std::vector<int>& t = data.subMeshes[0];
    const auto quad = [&t](int a, int b, int c, int d) { t.insert(t.end(), {a, c, b, a, d, c}); };
    for (int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        // Each quad's corners run inward-facing; the helper turns them so that Cross(b - a, c - a) points out.
        const int ob0 = vertex(outer, k, -0.5F);
        const int ob1 = vertex(outer, n, -0.5F);
        const int ot0 = vertex(outer, k, 0.5F);
        const int ot1 = vertex(outer, n, 0.5F);
        const int ib0 = vertex(inner, k, -0.5F);
        const int ib1 = vertex(inner, n, -0.5F);
        const int it0 = vertex(inner, k, 0.5F);
        const int it1 = vertex(inner, n, 0.5F);
        quad(ob0, ot0, ot1, ob1); // outer wall, facing away from the axis
        quad(ib0, ib1, it1, it0); // inner wall, facing the axis
        quad(ot0, it0, it1, ot1); // top
        quad(ob0, ob1, ib1, ib0); // bottom
    }
    return FromData(std::move(data));
}

} // namespace Engine::Testing

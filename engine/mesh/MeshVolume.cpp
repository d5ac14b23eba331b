#include "engine/mesh/MeshVolume.h"

#include <cmath>

namespace Engine {

float MeshVolume::SignedVolumeOfTriangle(const Vector3& p1, const Vector3& p2, const Vector3& p3) {
    return Vector3::Dot(p1, Vector3::Cross(p2, p3)) * 0.16666667F;
}

float MeshVolume::Calculate(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, float scale) {
    // Summed in double: a mesh of many small faces far from the origin would lose the small terms in float.
    double sum = 0.0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        sum += SignedVolumeOfTriangle(vertices[static_cast<std::size_t>(triangles[i])],
                                      vertices[static_cast<std::size_t>(triangles[i + 1])],
                                      vertices[static_cast<std::size_t>(triangles[i + 2])]);
    }
    return static_cast<float>(sum) * scale;
}

float MeshVolume::Calculate(const Mesh& mesh, float scale) {
    double sum = 0.0;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        sum += Calculate(mesh.vertices(), mesh.GetTriangles(subMesh), scale);
    }
    return static_cast<float>(std::fabs(sum));
}

} // namespace Engine

#pragma once
// MeshVolume: the volume a closed mesh encloses, in the mesh's own units (its object's scale is not applied).
//
// Each triangle (a, b, c) adds the signed volume of the tetrahedron it spans with the origin, a · (b × c) / 6,
// times the scale; the sum over every sub-mesh is the enclosed volume for a closed mesh whose faces all wind the
// same way, and its absolute value is the answer, so a mesh turned inside out measures the same. The mesh's arrays
// are read where they are: nothing is copied or allocated.
//
// Thread: any, for meshes no other thread changes meanwhile.

#include "engine/assets/Mesh.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine {

class MeshVolume {
public:
    static float Calculate(const Mesh& mesh, float scale = 1.0F);
    // The signed volume of one triangle list (three indices per triangle into vertices), times scale.
    static float Calculate(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, float scale);
    // p1 · (p2 × p3) / 6.
    static float SignedVolumeOfTriangle(const Vector3& p1, const Vector3& p2, const Vector3& p3);
};

} // namespace Engine

#pragma once
// CreasedSurface: a surface built triangle by triangle from corner positions and texture coordinates, whose
// normals come from the faces: a corner's normal averages (by area) the faces at its position that lie within the
// crease angle of its own face, so curved parts shade smoothly and edges sharper than the crease stay sharp.
// Corners with the same position, normal and texture coordinates become one vertex, in the order of first use.
//
// Positions are matched exactly: a generator makes the corners that meet compute the same position (the seam of
// a revolution uses the angle of its first column again), which also keeps the surface closed by position.

#include "engine/assets/Mesh.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <vector>

namespace Engine::Detail {

class CreasedSurface {
public:
    // A triangle whose front (Cross(b - a, c - a)) faces out; left out when it has no area.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector2& ua, const Vector2& ub,
                     const Vector2& uc);
    // The quad a b c d as the triangles (a, b, c) and (a, c, d).
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector2& ua,
                 const Vector2& ub, const Vector2& uc, const Vector2& ud);
    // Fills the mesh (one sub-mesh); creaseDegrees from 0 (every face flat) to 180 (everything smooth).
    void Into(Mesh& mesh, float creaseDegrees) const;

private:
    std::vector<Vector3> positions_;
    std::vector<Vector2> uv_;
};

} // namespace Engine::Detail

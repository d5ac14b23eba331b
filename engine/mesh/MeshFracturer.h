#pragma once
// MeshFracturer: breaks a closed mesh into pieces by repeated random plane cuts (PlaneSplitter.h), the pieces
// closed and capped like any slice, so their volumes add up to the mesh's.
//
// The largest piece so far (by volume) is cut next, by a plane through a random point near its centre with a random
// normal, until there are `pieces` pieces. A cut that misses (rare, on a thin piece) is tried again with another
// plane; after 8 misses in a row the fracture stops with the pieces it has, so the work is bounded whatever the
// mesh. The same mesh, count and seed give the same pieces.
//
// Thread: any, for a mesh no other thread changes meanwhile.

#include "engine/assets/Mesh.h"

#include <vector>

namespace Engine {

class MeshFracturer {
public:
    // The pieces into out (one MeshData each, in the mesh's space), caps in sub-mesh capSubMesh (< 0: one past the
    // mesh's last). A mesh that cannot be cut gives one piece, a copy of it.
    static void Fracture(const Mesh& mesh, int pieces, int seed, int capSubMesh, std::vector<MeshData>& out);
};

} // namespace Engine

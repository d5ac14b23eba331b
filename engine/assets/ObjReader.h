#pragma once
// ObjReader: reads a mesh from Wavefront OBJ text: "v x y z", "vt u v", "vn x y z" and "f" faces of three or
// more corners ("i", "i/t", "i//n", "i/t/n", negative indices counting back from the latest entry). Faces with
// more than three corners are split into a fan. Every "usemtl" starts a new sub-mesh (an empty first one is
// dropped). Other statements (o, g, s, mtllib, comments) are ignored.
//
// OBJ files describe right-handed space with counter-clockwise front faces; the engine's space is
// left-handed with clockwise front faces. The reader turns one into the other as the importers of engines
// do: x is negated (positions and normals) and every triangle's winding is reversed. Normals are recalculated
// when the file has none for a face.
//
// Malformed text (a bad number, an index that names nothing, a face of fewer than three corners) is a
// Runtime::FormatError with the file and line.
//
// Thread: any (no shared state).

#include "engine/assets/Mesh.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class ObjReader {
public:
    static std::shared_ptr<Mesh> Read(std::string_view text, const std::string& name, const std::string& file);
};

} // namespace Engine

#pragma once
// The generators behind MeshGenerators' recipe kinds (the parameters are documented there). Each fills the mesh
// with one closed, outward-wound surface with normals and texture coordinates.

#include "engine/assets/Mesh.h"

namespace Engine {
class MeshParameters;
}

namespace Engine::Detail {

void Lathe(Mesh& mesh, const MeshParameters& parameters);
void Capsule(Mesh& mesh, const MeshParameters& parameters);
void Torus(Mesh& mesh, const MeshParameters& parameters);
void Extrusion(Mesh& mesh, const MeshParameters& parameters);
void RoundedBox(Mesh& mesh, const MeshParameters& parameters);
void Implicit(Mesh& mesh, const MeshParameters& parameters);

} // namespace Engine::Detail

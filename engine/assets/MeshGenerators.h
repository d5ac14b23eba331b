#pragma once
// MeshGenerators: procedural meshes made by name from a few parameters, so that content names a shape and its
// parameters instead of shipping vertex files. A mesh document in assets/Resources (and the content tool's mesh
// references) is {"mesh": {"generator": NAME, "parameters": {...}}}; loading it goes through Shared, so every
// document with the same recipe shares one mesh, made once.
//
// Every mesh has normals and texture coordinates and one sub-mesh (the slicer adds its caps as the next one).
// All but "plane" are closed: every edge, by position, is met once in each direction; faces wind outward
// (Cross(b - a, c - a) points out, so the signed volume is positive) and normals are unit length and lean out.
// Seams (where texture coordinates or a sharp crease part) repeat a position in two vertices; the slicer welds
// its cut by position, so this does not open its parts.
//
// Conventions: sizes, radii and heights must be positive and finite; points are [x, y] arrays; angles are in
// degrees; a parameter the generator does not know is an error, so that a misspelt name does not pass
// unnoticed. "creaseAngle" (0 .. 80, default 40): where two faces meet at more than this angle the edge is
// shaded sharp, below it smooth.
//
// Simple shapes, centred on the origin:
//   "box"       size [x, y, z] = [1, 1, 1]; 24 vertices, a face of four per side.
//   "plane"     size [x, z] = [10, 10], segments [x, z] = [10, 10] (1 .. 256); flat on y = 0, facing +y; open.
//   "sphere"    radius = 0.5, longitudeSegments = 24 (3 .. 256), latitudeSegments = 16 (2 .. 256).
//   "cylinder"  radius = 0.5, height = 2, segments = 24 (3 .. 256), caps = true; its axis is y. Without caps
//               it is open.
//   "roundedBox" size [x, y, z] = [1, 1, 1], radius = 0.1 (at most half the smallest side), segments = 4
//               (1 .. 32: steps per quarter circle of each rounded edge). 12 (2 segments + 1)^2 triangles:
//               972 by default.
//               {"generator": "roundedBox", "parameters": {"size": [1, 0.6, 0.4], "radius": 0.1}}
//   "capsule"   radius = 0.25, height = 1 (the whole length along y, at least twice the radius), segments = 24
//               (3 .. 256, round y), rings = 6 (1 .. 64, per half sphere). 2 segments (2 rings + 1) triangles
//               less those of the poles: 576 by default.
//               {"generator": "capsule", "parameters": {"radius": 0.2, "height": 1.2, "segments": 16}}
//   "torus"     majorRadius = 0.5 (centre to tube centre, in the xz plane), minorRadius = 0.15 (the tube's,
//               below majorRadius), segments = 32 (3 .. 256, round y), sides = 12 (3 .. 256, round the tube).
//               2 segments sides triangles: 768 by default.
//               {"generator": "torus", "parameters": {"majorRadius": 0.4, "minorRadius": 0.1}}
//
// "lathe": a profile of [radius, y] points revolved about the y axis.
//   profile = [[0.5, -0.5], [0.5, 0.5]] (2 or more points, radii 0 or more, no point repeated, enclosing an area
//   with the axis; either direction), segments = 32 (3 .. 256), creaseAngle = 40. Where the profile starts or
//   ends off the axis a flat cap closes it there. The profile must not cross itself. Texture coordinates: u
//   round the axis, v along the profile (caps included). About 2 segments (profile points + 1) triangles: a
//   12-point profile gives 768.
//   {"generator": "lathe", "parameters": {"profile": [[0.3, -0.5], [0.32, 0.3], [0.12, 0.5], [0.1, 0.6]],
//                                        "segments": 24}}
//
// "extrusion": a 2-D outline in the xy plane pushed along z, from z = -depth / 2 to depth / 2.
//   outline = a unit square (3 or more [x, y] points, either direction, not crossing itself, holes not
//   supported), depth = 0.2, bevel = 0 (0 .. depth / 2: a rounded edge of this radius round both faces; it
//   must fit inside the outline's corners), bevelSegments = 2 (1 .. 16; 1 is a chamfer), taper = 1 (the back
//   face's scale against the front's, about the origin), creaseAngle = 40. Points on a straight run between
//   their neighbours are dropped. Texture coordinates: the faces by their place in the outline's box, the side
//   u along the outline and v along z. A 10-point star with a bevel of 2 segments: about 120 triangles.
//   {"generator": "extrusion", "parameters": {"outline": [[0, 0.5], [0.4, -0.3], [-0.4, -0.3]], "depth": 0.1,
//                                            "bevel": 0.02, "taper": 0.9}}
//
// "implicit": a shape given by a signed-distance field, meshed to a closed surface.
//   field = {"type": "sphere", "radius": 0.5}: the root node (below); resolution = 48 (8 .. 256: cells along
//   the longest side of the shape's bounds); maxTriangles = 2000 (0 .. 1000000; 0 keeps every triangle):
//   a denser surface is simplified to this budget (edges collapsed where the shape changes least); noise =
//   none, or {"amplitude": 0.05 (0 or more: the largest displacement of the surface), "frequency": 4 (waves
//   per unit), "seed": 1 (0 .. 2147483647), "octaves": 3 (1 .. 8)}: seeded value noise added to the field.
//   The surface comes from marching tetrahedra over a grid of cubic cells (a cell is the longest side /
//   resolution), so features thinner than about two cells may vanish; normals follow the field's gradient;
//   texture coordinates: u by the angle round y about the bounds' centre, v by height. At the default
//   resolution a ball makes about 65000 triangles before simplification, so the default budget applies and the
//   result has 2000; details finer than the budget allows are smoothed away. The simplifier stops short of the
//   budget where going on would move the surface by more than 5% of its size or pinch it open (rough, noisy
//   surfaces): the mesh stays closed. 64 cells across a sphere without simplification come within 5e-4 of its
//   volume.
//   Nodes: {"type": KIND, ...} with, on every node, position [x, y, z] = [0, 0, 0], rotation [x, y, z] =
//   [0, 0, 0] (Euler angles) and scale = 1 (uniform, positive), applied scale first, then rotation, then
//   position, in the parent's space. Primitives, centred on their origin:
//     "sphere" radius = 0.5              "box" size = [1, 1, 1]          "roundedBox" size = [1, 1, 1], radius = 0.1
//     "capsule" radius = 0.25, height = 1 (total, along y)               "cylinder" radius = 0.5, height = 1 (y)
//     "segment" from = [0, -0.5, 0], to = [0, 0.5, 0], radius = 0.1   "ellipsoid" radii = [0.5, 0.25, 0.5]
//     "torus" majorRadius = 0.5, minorRadius = 0.15 (in xz)
//     "cone" radius = 0.5 (at y = -height / 2), topRadius = 0 (at y = height / 2), height = 1
//   Combinations: "union", "subtract" (the first child less the others) and "intersect", with children = [node,
//   ...] (one or more) and blend = 0 (0 or more: the radius over which the surfaces flow into each other).
//   {"generator": "implicit", "parameters": {"resolution": 40, "maxTriangles": 1500, "field":
//     {"type": "union", "blend": 0.1, "children": [{"type": "sphere", "radius": 0.4},
//      {"type": "capsule", "radius": 0.1, "height": 1, "position": [0, 0.5, 0], "rotation": [0, 0, 30]}]},
//    "noise": {"amplitude": 0.02, "frequency": 5, "seed": 7}}}
//
// Names() lists the generators and Example(name) gives parameters that show each one (the examples above and
// those registered with Register), for tools that show them all.
//
// Thread: the main thread only (the registry and the cache are not locked).

#include "engine/assets/Mesh.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The parameters of one generator call: a JSON object read through typed getters. Every getter returns the
// fallback when the name is absent and throws Runtime::ArgumentError (ParamName: the parameter) for a value
// of the wrong kind or range. Copies share the values (they never change) but each keeps its own record of
// the names read.
class MeshParameters {
public:
    // No parameters.
    MeshParameters();
    // A copy of `values`. Runtime::ArgumentError unless it is an object (or null, read as no parameters).
    MeshParameters(const nlohmann::json& values); // NOLINT(google-explicit-constructor)

    float GetFloat(const std::string& name, float fallback) const;
    // A finite value above zero.
    float GetPositive(const std::string& name, float fallback) const;
    int GetInt(const std::string& name, int fallback, int min, int max) const;
    bool GetBool(const std::string& name, bool fallback) const;
    // Components must be positive when `positive` is set.
    Vector2 GetVector2(const std::string& name, const Vector2& fallback, bool positive = false) const;
    Vector3 GetVector3(const std::string& name, const Vector3& fallback, bool positive = false) const;
    std::string GetString(const std::string& name, const std::string& fallback) const;
    // An array of at least minCount [x, y] points.
    std::vector<Vector2> GetPoints(const std::string& name, const std::vector<Vector2>& fallback,
                                   std::size_t minCount) const;
    // A nested object of parameters, or null when absent. It lives as long as this object; its errors and
    // unread names carry their path ("field.children[1].radius"), and its unread names count as this one's.
    const MeshParameters* GetObject(const std::string& name) const;
    // A non-empty array of nested objects, each as GetObject gives it.
    std::vector<const MeshParameters*> GetObjects(const std::string& name) const;

    // The names given but never read, in byte order, nested objects' with their path.
    std::vector<std::string> Unread() const;
    // The values as one line of JSON with members in byte order and every number written as a double, so that
    // equal parameters give equal text however they were spelt ({"r": 1} and {"r": 1.0}).
    std::string CanonicalText() const;
    // The name as errors report it: with the path of the nested object ("field.children[1].radius").
    std::string PathOf(const std::string& name) const;

    MeshParameters(const MeshParameters& other);
    MeshParameters& operator=(const MeshParameters& other);
    MeshParameters(MeshParameters&&) noexcept = default;
    MeshParameters& operator=(MeshParameters&&) noexcept = default;
    ~MeshParameters() = default;

private:
    MeshParameters(std::shared_ptr<const nlohmann::json> values, std::string path);
    const nlohmann::json* Find(const std::string& name) const;
    float Number(const std::string& name, const nlohmann::json& value) const;
    const MeshParameters& Child(const std::string& name, const nlohmann::json& value) const;

    // Never null: an empty object when there are no parameters.
    std::shared_ptr<const nlohmann::json> values_;
    // "" at the top, else the nested object's path with a closing '.'.
    std::string path_;
    mutable std::set<std::string> read_;
    // The nested objects handed out, by their path; each keeps its own record of names read.
    mutable std::vector<std::unique_ptr<MeshParameters>> children_;
};

using MeshGenerator = std::function<void(Mesh& mesh, const MeshParameters& parameters)>;

class MeshGenerators {
public:
    // Adds or replaces a generator, with an example of its parameters (for tools that show every generator).
    // Runtime::ArgumentNullError ("generator") for an empty one. Meshes Shared made with a replaced generator
    // are not handed out again.
    static void Register(std::string name, MeshGenerator generator, MeshParameters example = {});
    static bool Contains(std::string_view name);
    // Every generator's name, in byte order (the contact sheet of the models shows each).
    static std::vector<std::string> Names();
    // The example parameters registered with the generator (Runtime::ArgumentError "generator" for none such).
    static MeshParameters Example(std::string_view generator);
    // A new mesh named `meshName` made by the generator. Runtime::ArgumentError for an unknown generator
    // ("generator"), for bad parameters (the parameter's name) and for parameters the generator did not read.
    static std::shared_ptr<Mesh> Generate(std::string_view generator, const MeshParameters& parameters = {},
                                          std::string meshName = "");
    // The mesh of this recipe, made once and shared: while a mesh made by Shared is in use, a request for the
    // same generator with the same parameters (by CanonicalText) returns it, under the name it was first given,
    // without running the generator again. Errors as Generate's; a failed request leaves nothing cached.
    static std::shared_ptr<Mesh> Shared(std::string_view generator, const MeshParameters& parameters = {},
                                        std::string meshName = "");
};

} // namespace Engine

#pragma once
// MeshGenerators: procedural meshes made by name from a few parameters, so that content can ask for a shape
// ({"mesh": {"generator": "box", "parameters": {"size": [1, 2, 1]}}}) and tools can make their own.
//
// Built in (every mesh centred on the origin, with normals and texture coordinates, one sub-mesh):
//   "box"       size [x, y, z] = [1, 1, 1]; 24 vertices, a face of four per side.
//   "plane"     size [x, z] = [10, 10], segments [x, z] = [10, 10] (1 .. 256); flat on y = 0, facing +y.
//   "sphere"    radius = 0.5, longitudeSegments = 24 (3 .. 256), latitudeSegments = 16 (2 .. 256).
//   "cylinder"  radius = 0.5, height = 2, segments = 24 (3 .. 256), caps = true; its axis is y.
// Sizes, radii and heights must be positive and finite. A parameter the generator does not know is an error,
// so that a misspelt name does not pass unnoticed.
//
// Thread: the main thread only (the registry is not locked).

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

    // The names given but never read, in byte order.
    std::vector<std::string> Unread() const;

private:
    const nlohmann::json* Find(const std::string& name) const;
    float Number(const std::string& name, const nlohmann::json& value) const;

    // Never null: an empty object when there are no parameters.
    std::shared_ptr<const nlohmann::json> values_;
    mutable std::set<std::string> read_;
};

using MeshGenerator = std::function<void(Mesh& mesh, const MeshParameters& parameters)>;

class MeshGenerators {
public:
    // Adds or replaces a generator. Runtime::ArgumentNullError ("generator") for an empty one.
    static void Register(std::string name, MeshGenerator generator);
    static bool Contains(std::string_view name);
    // The registered generators' names, in byte order (the contact sheet of the models shows each).
    static std::vector<std::string> Names();
    // A new mesh named `meshName` made by the generator. Runtime::ArgumentError for an unknown generator
    // ("generator"), for bad parameters (the parameter's name) and for parameters the generator did not read.
    static std::shared_ptr<Mesh> Generate(std::string_view generator, const MeshParameters& parameters = {},
                                          std::string meshName = "");
};

} // namespace Engine

// The model recipes: every kind closed, outward and clean; their volumes; their determinism; their errors; the
// recipe cache; and slicing what they make.

#include "AssetsFixture.h"

#include "engine/mesh/MeshVolume.h"
#include "engine/mesh/PlaneSplitter.h"
#include "tests/engine/mesh/MeshFixture.h"

#include <nlohmann/json.hpp>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>

namespace Engine::Testing {
namespace {

using Json = nlohmann::json;

class MeshRecipeTest : public AssetsTest {};

using PointKey = std::array<std::uint32_t, 3>;

PointKey KeyOf(const Vector3& p) {
    return {std::bit_cast<std::uint32_t>(p.x + 0.0F), std::bit_cast<std::uint32_t>(p.y + 0.0F),
            std::bit_cast<std::uint32_t>(p.z + 0.0F)};
}

// Every edge (by exact position) met exactly once in each direction; every triangle with area; normals of unit
// length pointing out (along the surface's outward side at their vertex and, unless the shape has sharp edges
// that only split vertices could shade, leaning the way of every triangle that uses them); a positive signed
// volume.
void ExpectClosedOutwardClean(const Mesh& mesh, bool sharp) {
    const auto& v = mesh.vertices();
    ASSERT_EQ(mesh.normals().size(), v.size());
    ASSERT_EQ(mesh.uv().size(), v.size());
    ASSERT_EQ(mesh.subMeshCount(), 1);
    const std::vector<int>& triangles = mesh.GetTriangles(0);
    ASSERT_FALSE(triangles.empty());
    const float size = mesh.bounds().size().magnitude();
    std::map<std::pair<PointKey, PointKey>, int> edges;
    std::vector<Vector3> outward(v.size(), Vector3::zero);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3& a = v[static_cast<std::size_t>(triangles[i])];
        const Vector3& b = v[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3& c = v[static_cast<std::size_t>(triangles[i + 2])];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        ASSERT_GT(face.magnitude(), 1e-10F * size * size) << "triangle " << i / 3 << " has no area";
        for (std::size_t k = 0; k < 3; ++k) {
            const Vector3& n = mesh.normals()[static_cast<std::size_t>(triangles[i + k])];
            ASSERT_NEAR(n.magnitude(), 1.0F, 1e-4F);
            if (!sharp) {
                ASSERT_GT(Vector3::Dot(n, face), 0.0F) << "a normal of triangle " << i / 3 << " leans inward";
            }
            const PointKey from = KeyOf(v[static_cast<std::size_t>(triangles[i + k])]);
            const PointKey to = KeyOf(v[static_cast<std::size_t>(triangles[i + (k + 1) % 3])]);
            ASSERT_NE(from, to) << "triangle " << i / 3 << " repeats a corner";
            ++edges[{from, to}];
            outward[static_cast<std::size_t>(triangles[i + k])] += face;
        }
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (outward[i] == Vector3::zero) {
            continue; // a vertex no triangle uses (a pole's seam column)
        }
        ASSERT_GT(Vector3::Dot(mesh.normals()[i], outward[i]), 0.0F)
            << "the normal of vertex " << i << " points inward";
    }
    for (const auto& [edge, count] : edges) {
        ASSERT_EQ(count, 1) << "an edge is used twice in one direction";
        const auto reverse = edges.find({edge.second, edge.first});
        ASSERT_TRUE(reverse != edges.end()) << "an edge has no partner: the surface is open";
    }
    EXPECT_GT(MeshVolume::Calculate(mesh.vertices(), triangles, 1.0F), 0.0F) << "the surface winds inward";
}

Json Field(const Json& node) {
    return Json{{"field", node}, {"resolution", 24}, {"maxTriangles", 0}};
}

struct Recipe {
    const char* generator;
    Json parameters;
    // An implicit shape with sharp edges or ridges (its normals follow the field, which has no single direction
    // there).
    bool sharp = false;
};

std::vector<Recipe> EveryKind() {
    std::vector<Recipe> recipes = {
        {"box", Json::object()},
        {"sphere", Json::object()},
        {"cylinder", Json::object()},
        {"lathe", Json::object()},
        // Off the axis at both ends (two caps), on it at both ends (no cap), and one of each, in either order.
        {"lathe", {{"profile", {{0.2, 0}, {0.5, 0.2}, {0.4, 0.8}, {0.1, 1}}}}},
        {"lathe", {{"profile", {{0, -1}, {0.3, -0.5}, {0.3, 0.5}, {0, 1}}}, {"segments", 5}}},
        {"lathe", {{"profile", {{0.3, 1}, {0.3, 0}, {0, -0.5}}}, {"creaseAngle", 0}}},
        {"extrusion", Json::object()},
        // Concave, clockwise, bevelled and tapered; a chamfer; a bevel of half the depth; collinear points.
        {"extrusion",
         {{"outline", {{0, 0}, {0, 1}, {1, 1}, {1, 0.3}, {0.4, 0.3}, {0.4, 0}}},
          {"bevel", 0.05},
          {"bevelSegments", 3},
          {"taper", 0.6}}},
        {"extrusion", {{"bevel", 0.1}, {"bevelSegments", 1}, {"depth", 0.4}}},
        {"extrusion", {{"bevel", 0.1}, {"depth", 0.2}}},
        {"extrusion", {{"outline", {{-1, 0}, {0, 0}, {1, 0}, {0, 1}}}, {"creaseAngle", 80}}},
        {"roundedBox", Json::object()},
        {"roundedBox", {{"size", {1, 0.4, 0.4}}, {"radius", 0.2}, {"segments", 1}}},
        {"roundedBox", {{"size", {0.6, 0.6, 0.6}}, {"radius", 0.3}}},
        {"capsule", Json::object()},
        {"capsule", {{"radius", 0.5}, {"height", 1}, {"rings", 1}, {"segments", 3}}},
        {"torus", Json::object()},
        {"torus", {{"sides", 3}, {"segments", 3}}},
        {"implicit", Json::object()},
        {"implicit", Field({{"type", "box"}, {"size", {1, 0.5, 0.3}}, {"rotation", {10, 20, 30}}}), true},
        {"implicit", Field({{"type", "roundedBox"}, {"size", {1, 0.5, 0.3}}, {"radius", 0.1}})},
        {"implicit", Field({{"type", "capsule"}, {"radius", 0.2}, {"height", 1}, {"scale", 2}})},
        {"implicit", Field({{"type", "segment"}, {"from", {-0.3, 0, 0}}, {"to", {0.4, 0.3, 0.1}}, {"radius", 0.15}})},
        {"implicit", Field({{"type", "cylinder"}, {"radius", 0.3}, {"height", 0.8}, {"position", {5, -2, 1}}}), true},
        {"implicit", Field({{"type", "torus"}})},
        {"implicit", Field({{"type", "cone"}, {"radius", 0.4}, {"height", 1}}), true},
        {"implicit", Field({{"type", "cone"}, {"radius", 0.2}, {"topRadius", 0.4}, {"height", 0.5}}), true},
        {"implicit", Field({{"type", "ellipsoid"}, {"radii", {0.6, 0.2, 0.3}}})},
        {"implicit", Field({{"type", "intersect"},
                            {"blend", 0.05},
                            {"children", {{{"type", "box"}}, {{"type", "sphere"}, {"radius", 0.65}}}}})},
        {"implicit",
         {{"field", {{"type", "sphere"}}}, {"noise", {{"amplitude", 0.02}, {"seed", 9}, {"octaves", 2}}}},
         true},
        {"implicit", {{"field", {{"type", "sphere"}}}, {"maxTriangles", 0}, {"resolution", 16}}},
    };
    for (const std::string& name : MeshGenerators::Names()) {
        if (name != "plane") {
            // The implicit example has noise, whose ridges are sharp at its resolution.
            recipes.push_back({nullptr, Json{{"example", name}}, name == "implicit"});
        }
    }
    return recipes;
}

std::shared_ptr<Mesh> MakeRecipe(const Recipe& recipe) {
    if (recipe.generator == nullptr) {
        const std::string name = recipe.parameters["example"].get<std::string>();
        return MeshGenerators::Generate(name, MeshGenerators::Example(name));
    }
    return MeshGenerators::Generate(recipe.generator, MeshParameters(recipe.parameters));
}

TEST_F(MeshRecipeTest, EveryKindIsClosedOutwardAndDeterministic) {
    for (const Recipe& recipe : EveryKind()) {
        SCOPED_TRACE(std::string(recipe.generator != nullptr ? recipe.generator : "example of") + " " +
                     recipe.parameters.dump());
        const auto mesh = MakeRecipe(recipe);
        ExpectClosedOutwardClean(*mesh, recipe.sharp);
        const auto again = MakeRecipe(recipe);
        ASSERT_EQ(again->vertexCount(), mesh->vertexCount());
        ASSERT_EQ(again->GetTriangles(0), mesh->GetTriangles(0));
        const auto bytes = [](const auto& values) { return values.size() * sizeof(values.front()); };
        EXPECT_EQ(std::memcmp(again->vertices().data(), mesh->vertices().data(), bytes(mesh->vertices())), 0);
        EXPECT_EQ(std::memcmp(again->normals().data(), mesh->normals().data(), bytes(mesh->normals())), 0);
        EXPECT_EQ(std::memcmp(again->uv().data(), mesh->uv().data(), bytes(mesh->uv())), 0);
    }
}

} // namespace
} // namespace Engine::Testing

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

// Turns a position into its exact bits, so corners compare without a tolerance and can serve as a
// map key. Adding 0.0F changes -0 to +0; the two are equal as numbers but differ in their bits,
// and an edge lying on an axis plane would otherwise seem to have no partner.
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
    // The diagonal of the bounds sets the scale for the area test. A cross product grows with the
    // square of the lengths, so a limit multiplied by size * size treats small and large models
    // alike.
    const float size = mesh.bounds().size().magnitude();
    std::map<std::pair<PointKey, PointKey>, int> edges;
    std::vector<Vector3> outward(v.size(), Vector3::zero);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3& a = v[static_cast<std::size_t>(triangles[i])];
        const Vector3& b = v[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3& c = v[static_cast<std::size_t>(triangles[i + 2])];
        // Points to the side from which the corners wind outward and is twice the triangle's area
        // long, so it serves both the area test and, summed below, as a weighted direction.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        ASSERT_GT(face.magnitude(), 1e-10F * size * size) << "triangle " << i / 3 << " has no area";
        for (std::size_t k = 0; k < 3; ++k) {
            const Vector3& n = mesh.normals()[static_cast<std::size_t>(triangles[i + k])];
            ASSERT_NEAR(n.magnitude(), 1.0F, 1e-4F);
            if (!sharp) {
                ASSERT_GT(Vector3::Dot(n, face), 0.0F) << "a normal of triangle " << i / 3 << " leans inward";
            }
            // Edges are keyed by position and not by index, because sharp creases and texture
            // seams give one point several vertices. With indices, a closed surface would look
            // open along them.
            const PointKey from = KeyOf(v[static_cast<std::size_t>(triangles[i + k])]);
            // The remainder leads from the third corner back to the first, so a triangle gives
            // three directed edges.
            const PointKey to = KeyOf(v[static_cast<std::size_t>(triangles[i + (k + 1) % 3])]);
            ASSERT_NE(from, to) << "triangle " << i / 3 << " repeats a corner";
            ++edges[{from, to}];
            // Sums by vertex index, unlike the edges: split vertices at one point keep separate
            // sums, each from the triangles that use it.
            outward[static_cast<std::size_t>(triangles[i + k])] += face;
        }
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (outward[i] == Vector3::zero) {
            continue; // a vertex no triangle uses (a pole's seam column)
        }
        // This holds for sharp shapes too. One triangle at a ridge may disagree with the normal
        // there, but the sum around the vertex may not.
        ASSERT_GT(Vector3::Dot(mesh.normals()[i], outward[i]), 0.0F)
            << "the normal of vertex " << i << " points inward";
    }
    for (const auto& [edge, count] : edges) {
        // A count of 1 here and an existing reverse edge below mean that exactly two triangles
        // meet at the edge and wind the same way. A higher count would mean a doubled or flipped
        // triangle.
        ASSERT_EQ(count, 1) << "an edge is used twice in one direction";
        const auto reverse = edges.find({edge.second, edge.first});
        ASSERT_TRUE(reverse != edges.end()) << "an edge has no partner: the surface is open";
    }
    // A surface turned entirely inside out has a partner for each edge as well; the sign of the
    // volume shows the difference.
    EXPECT_GT(MeshVolume::Calculate(mesh.vertices(), triangles, 1.0F), 0.0F) << "the surface winds inward";
}

// Wraps a field description in a complete implicit recipe. The coarse grid of 24 cells keeps the
// many shapes quick, and maxTriangles 0 leaves the surface unsimplified, so the checks see what
// the mesher itself produced.
Json Field(const Json& node) {
    return Json{{"field", node}, {"resolution", 24}, {"maxTriangles", 0}};
}

struct Recipe {
    // Null marks a recipe taken from a generator's own example; parameters then holds only its
    // name under "example".
    const char* generator;
    Json parameters;
    // An implicit shape with sharp edges or ridges (its normals follow the field, which has no single direction
    // there).
    bool sharp = false;
};

// Collects the shapes for the closed-surface test: hand-picked parameters first, then the example
// of each registered generator that is not excluded below. A newly registered generator is thus
// tested without an entry here, as long as it makes a closed mesh.
std::vector<Recipe> EveryKind() {
    // An empty object asks for the generator's defaults. Other entries sit on a limit: a rounded
    // box of side 0.6 with radius 0.3 has no flat part left, a capsule of height 1 with radius 0.5
    // has no straight part, and 3 segments are the fewest that can enclose a volume.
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
        // The plane is open; generators whose names start with "test" are the tests' own.
        if (name != "plane" && !name.starts_with("test")) {
            // The implicit example has noise, whose ridges are sharp at its resolution.
            recipes.push_back({nullptr, Json{{"example", name}}, name == "implicit"});
        }
    }
    return recipes;
}

// Resolves both forms of a recipe. It uses Generate and not Shared, because a cached mesh would be
// compared with itself in the determinism check.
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
        // The first mesh is still alive while the second is made, so the two have separate buffers
        // to compare.
        const auto again = MakeRecipe(recipe);
        // Has to hold before the bytes are compared, since memcmp reads as many bytes from both
        // buffers as the first mesh has.
        ASSERT_EQ(again->vertexCount(), mesh->vertexCount());
        ASSERT_EQ(again->GetTriangles(0), mesh->GetTriangles(0));
        // Gives the length of a vector's contents in bytes; sizeof does not evaluate front().
        const auto bytes = [](const auto& values) { return values.size() * sizeof(values.front()); };
        // Comparing bytes is stricter than comparing floats: it tells -0 from +0 and accepts a NaN
        // only with the same bits. Equal recipes must give identical data, not merely close
        // values.
        EXPECT_EQ(std::memcmp(again->vertices().data(), mesh->vertices().data(), bytes(mesh->vertices())), 0);
        EXPECT_EQ(std::memcmp(again->normals().data(), mesh->normals().data(), bytes(mesh->normals())), 0);
        EXPECT_EQ(std::memcmp(again->uv().data(), mesh->uv().data(), bytes(mesh->uv())), 0);
    }
}

TEST_F(MeshRecipeTest, LatheAndImplicitSphereEncloseTheirAnalyticVolumes) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        const char* generator;
        Json parameters;
        double volume;
    };
    // 256 segments leave a lathe within (2 pi / 256)^2 / 6 = 1e-4 of the round solid; marching tetrahedra at 64
    // cells across the sphere come within 5e-4 of it (unsimplified).
    const std::vector<Case> cases = {
        {"lathe", {{"profile", {{0.5, -1}, {0.5, 1}}}, {"segments", 256}}, pi * 0.25 * 2},
        {"lathe", {{"profile", {{0, 0.5}, {0.5, -0.5}}}, {"segments", 256}}, pi * 0.25 / 3},
        {"lathe", {{"profile", {{0.3, 0}, {0.6, 0.5}}}, {"segments", 256}}, pi * 0.5 * (0.09 + 0.18 + 0.36) / 3},
        {"implicit",
         {{"field", {{"type", "sphere"}, {"radius", 0.5}}}, {"resolution", 64}, {"maxTriangles", 0}},
         4.0 / 3.0 * pi * 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters.dump());
        const auto mesh = MeshGenerators::Generate(c.generator, MeshParameters(c.parameters));
        // Dividing by the exact volume makes the tolerance relative, so one limit serves all
        // sizes. It is wider than both deviations named above.
        EXPECT_NEAR(MeshVolume::Calculate(*mesh) / c.volume, 1.0, 1e-3);
    }
}

TEST_F(MeshRecipeTest, BadRecipesNameTheParameter) {
    struct Case {
        const char* generator;
        Json parameters;
        const char* parameter;
    };
    // The values break geometric rules as well as plain ranges. A profile that stays on the axis
    // encloses nothing, and the first bad outline crosses itself. A bevel of 0.2 on both faces
    // needs 0.4 of a depth of 0.3; one of 0.09 fits a depth of 0.5, but not an outline only 0.1
    // high. A capsule of radius 0.5 is at least 1 high. Nested parameters are named by their path,
    // with children counted from 0.
    const std::vector<Case> cases = {
        {"lathe", {{"profile", {{0.5, 0}}}}, "profile"},
        {"lathe", {{"profile", {{0.5, 0}, {-0.1, 1}}}}, "profile"},
        {"lathe", {{"profile", {{0.5, 0}, {0.5, 0}, {0.2, 1}}}}, "profile"},
        {"lathe", {{"profile", {{0, 0}, {0, 1}}}}, "profile"},
        {"lathe", {{"profile", {{0.5, 0}, {0.5}}}}, "profile"},
        {"lathe", {{"segments", 2}}, "segments"},
        {"lathe", {{"creaseAngle", 90}}, "creaseAngle"},
        {"extrusion", {{"outline", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}}}, "outline"},
        {"extrusion", {{"outline", {{0, 0}, {1, 0}, {2, 0}}}}, "outline"},
        {"extrusion", {{"bevel", 0.2}, {"depth", 0.3}}, "bevel"},
        {"extrusion", {{"bevel", 0.09}, {"depth", 0.5}, {"outline", {{0, 0}, {1, 0}, {1, 0.1}, {0, 0.1}}}}, "bevel"},
        {"extrusion", {{"taper", 0}}, "taper"},
        {"roundedBox", {{"size", {1, 0.2, 1}}, {"radius", 0.2}}, "radius"},
        {"capsule", {{"radius", 0.5}, {"height", 0.9}}, "height"},
        {"torus", {{"majorRadius", 0.2}, {"minorRadius", 0.2}}, "minorRadius"},
        {"implicit", {{"resolution", 4}}, "resolution"},
        {"implicit", {{"field", {{"type", "blob"}}}}, "field.type"},
        {"implicit", {{"field", {{"type", "sphere"}, {"radius", 0}}}}, "field.radius"},
        {"implicit", {{"field", {{"type", "sphere"}, {"radius", 1}, {"colour", 1}}}}, "field.colour"},
        {"implicit", {{"field", {{"type", "union"}, {"children", Json::array()}}}}, "field.children"},
        {"implicit", Json::parse(R"({"field": {"type": "union", "children": [{"type": "box"}, 3]}})"),
         "field.children[1]"},
        {"implicit", Json::parse(R"({"field": {"type": "union", "children": [{"type": "box"},
                                                                {"type": "torus", "minorRadius": 1}]}})"),
         "field.children[1].minorRadius"},
        {"implicit", Json::parse(R"({"field": {"type": "intersect", "children": [{"type": "sphere"},
                                                                    {"type": "sphere", "position": [3, 0, 0]}]}})"),
         "field.children"},
        {"implicit", {{"field", {{"type", "sphere"}, {"scale", -1}}}}, "field.scale"},
        {"implicit", Json::parse(R"({"field": {"type": "subtract", "children": [{"type": "sphere"},
                                                                   {"type": "sphere", "radius": 1}]}})"),
         "field"},
        {"implicit", {{"noise", {{"amplitude", -1}}}}, "noise.amplitude"},
        {"implicit", {{"noise", {{"octaves", 9}}}}, "noise.octaves"},
        {"implicit", {{"maxTriangles", -1}}, "maxTriangles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.generator) + " " + c.parameters.dump());
        try {
            MeshGenerators::Generate(c.generator, MeshParameters(c.parameters));
            ADD_FAILURE() << "no error";
        } catch (const Runtime::ArgumentError& error) {
            // Compares the name exactly, so an error blamed on the enclosing node instead of the
            // nested parameter fails the case.
            EXPECT_EQ(error.ParamName(), c.parameter) << error.what();
        }
    }

    // A content file names the nested parameter by its path.
    Write("Meshes/Bad.json",
          R"({"mesh": {"generator": "implicit", "parameters": {"field": {"type": "torus", "minorRadius": 2}}}})");
    // The same fault that gives an ArgumentError in code arrives as a FormatError from a file,
    // with the file name and "mesh.parameters" put before the parameter's path.
    try {
        Resources::LoadOrThrow<Mesh>("Meshes/Bad");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::FormatError& error) {
        EXPECT_STREQ(error.what(), "Meshes/Bad.json: mesh.parameters.field.minorRadius: A torus's minor radius must be "
                                   "below its major radius.");
    }
}

TEST_F(MeshRecipeTest, ARecipeIsMadeOnceWhileItsMeshIsInUse) {
    // The generators stay registered after the test, so they count in a static; the recipe table skips them.
    static int runs = 0;
    // Starts from zero again when the test is repeated in one process.
    runs = 0;
    MeshGenerators::Register("testCountedBox", [](Mesh& mesh, const MeshParameters& parameters) {
        // Counts before the box is made, so a request with bad parameters is counted too.
        ++runs;
        // Lets the real box generator do the work and copies its vertices and triangles over, so
        // size and its checks behave as they do for "box".
        Mesh made(*MeshGenerators::Generate("box", parameters));
        mesh.SetVertices(made.vertices());
        mesh.SetTriangles(made.triangles());
    });
    // Holding this pointer keeps the mesh in use, and the later requests for the same recipe rely
    // on that.
    const auto first = MeshGenerators::Shared("testCountedBox", Json{{"size", {1, 2, 3}}}, "First");
    // The same recipe spelt otherwise: whole numbers as decimals.
    const auto again = MeshGenerators::Shared("testCountedBox", Json{{"size", {1.0, 2.0, 3.0}}}, "Again");
    EXPECT_EQ(again, first);
    // The mesh keeps the name from the request that made it; the name given by a later one is not
    // applied.
    EXPECT_EQ(again->name(), "First");
    EXPECT_EQ(runs, 1) << "the second request evaluates nothing";
    // A single changed number makes another recipe, so the generator has to run a second time.
    const auto other = MeshGenerators::Shared("testCountedBox", Json{{"size", {1, 2, 4}}});
    EXPECT_NE(other, first);
    EXPECT_EQ(runs, 2);
    EXPECT_NE(MeshGenerators::Shared("box", Json{{"size", {1, 2, 3}}}), first) << "another generator";

    // Bad parameters cache nothing; a replaced generator's meshes are not handed out.
    EXPECT_THROW(MeshGenerators::Shared("testCountedBox", Json{{"size", {1, 0, 3}}}), Runtime::ArgumentError);
    // The failure must not have disturbed the stored mesh: the good recipe still finds it, without
    // another run.
    EXPECT_EQ(MeshGenerators::Shared("testCountedBox", Json{{"size", {1, 2, 3}}}), first);
    // One run for the first mesh, one for the other size and one for the zero size that threw.
    EXPECT_EQ(runs, 3) << "the failed request ran";
    MeshGenerators::Register("testCountedBox", [](Mesh& mesh, const MeshParameters& parameters) {
        // A step of 100 tells the two generators apart: 103 means the new one ran once and the old
        // one not again.
        runs += 100;
        Mesh made(*MeshGenerators::Generate("box", parameters));
        mesh.SetVertices(made.vertices());
        mesh.SetTriangles(made.triangles());
    });
    const auto replaced = MeshGenerators::Shared("testCountedBox", Json{{"size", {1, 2, 3}}});
    // The old mesh is still held, so a different pointer really means a new mesh and not a reused
    // address.
    EXPECT_NE(replaced, first);
    EXPECT_EQ(runs, 103);

    // Content files with one recipe share its mesh.
    Write("Meshes/A.json", R"({"mesh": {"generator": "torus", "parameters": {"majorRadius": 0.7}}})");
    // The members stand in another order and 0.7 is spelt 0.70, so sharing has to go by the values
    // and not by the text of the file.
    Write("Meshes/B.json", R"({"mesh": {"parameters": {"majorRadius": 0.70}, "generator": "torus"}})");
    const auto a = Resources::Load<Mesh>("Meshes/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Resources::Load<Mesh>("Meshes/B"), a);
}

// Slices a mesh through its middle and checks both parts: closed, capped in sub-mesh 1, and together as large as
// the whole.
void ExpectSlicesCleanly(const Mesh& mesh, const Plane& plane) {
    // The checks that are fatal end only this helper, so the caller goes on with its next plane.
    PlaneSplitter splitter;
    MeshSplit split;
    // The 1 is the sub-mesh that receives the cap. The source has one sub-mesh, so its surface
    // stays in 0 and each part ends up with two.
    ASSERT_TRUE(splitter.Split(mesh, plane, 1, split));
    const double whole = MeshVolume::Calculate(mesh);
    double sum = 0.0;
    for (const MeshData* part : {&split.negative, &split.positive}) {
        ASSERT_EQ(part->subMeshes.size(), 2U);
        EXPECT_FALSE(part->subMeshes[1].empty()) << "no cap";
        EXPECT_TRUE(IsClosed(*part));
        // A cap facing the wrong way would take volume away, so the sign and the sum below depend
        // on how it is wound.
        const double volume = SignedVolume(*part);
        EXPECT_GT(volume, 0.0);
        sum += volume;
    }
    EXPECT_FALSE(split.negativeLoops.empty());
    // What one cap adds to its part, the opposite cap takes from the other, so the two volumes
    // must add up to the whole.
    EXPECT_NEAR(sum / whole, 1.0, 1e-4);
}

TEST_F(MeshRecipeTest, SlicedRecipesStayClosedWithCaps) {
    // A bottle-like profile: a body of radius about 0.3, a shoulder, and a neck that narrows from
    // 0.12 to 0.1. Both ends lie off the axis, so the lathe has to close them itself.
    const auto lathe = MeshGenerators::Generate(
        "lathe", Json{{"profile", {{0.3, -0.5}, {0.32, 0.3}, {0.3, 0.35}, {0.12, 0.5}, {0.1, 0.6}}}});
    const auto implicit = MeshGenerators::Generate("implicit", MeshGenerators::Example("implicit"));
    for (const auto& mesh : {lathe, implicit}) {
        SCOPED_TRACE(mesh == lathe ? "lathe" : "implicit");
        // A tilted plane near the middle, set off the axis so that it does not run through a
        // symmetric position.
        ExpectSlicesCleanly(*mesh, Plane(Vector3::Normalize(Vector3(0.2F, 1.0F, 0.1F)), Vector3(0.01F, 0.05F, 0.0F)));
        // The upright plane at x = 0.13 cuts the lathe's body but misses the neck, whose radius is
        // at most 0.12, so the neck stays whole on one side.
        ExpectSlicesCleanly(*mesh, Plane(Vector3::right, Vector3(0.13F, 0.0F, 0.0F)));
    }
}

} // namespace
} // namespace Engine::Testing

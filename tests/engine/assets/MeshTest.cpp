/*
 * Exercises meshes from three directions: shapes built by named generators, meshes loaded from
 * JSON and OBJ content, and arrays set directly on a Mesh. Generated shapes are checked through
 * their raw vertex, normal and index arrays, so winding and normals have to agree with each other
 * and not just with stored numbers. The loading tests first write a file through the fixture and
 * then ask Resources for its path without the extension. Bad input is checked by exception type
 * and, in most places, by the parameter or message it carries.
 */
#include "AssetsFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Testing {
namespace {

class MeshTest : public AssetsTest {};

// Every triangle's front face (clockwise corners) must look away from the inside point; every normal must have
// unit length and lean the same way as its triangles.
void ExpectClosedOutwardShape(const Mesh& mesh, const Vector3& inside) {
    const auto& v = mesh.vertices();
    const auto triangles = mesh.triangles();
    // An ASSERT here leaves only this helper, so the calling test carries on after a failure. The
    // emptiness check keeps a mesh without triangles from passing with the loop never entered, and
    // the size check has to come before normals are indexed with vertex indices.
    ASSERT_FALSE(triangles.empty());
    ASSERT_EQ(mesh.normals().size(), v.size());
    ASSERT_EQ(mesh.uv().size(), v.size());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3& a = v[static_cast<std::size_t>(triangles[i])];
        const Vector3& b = v[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3& c = v[static_cast<std::size_t>(triangles[i + 2])];
        // Corners (0,0,0), (0,1,0), (1,0,0) give edges (0,1,0) and (1,0,0) and so a face vector of
        // (0,0,-1). Its length is twice the area: a triangle without area gives zero and fails the
        // strict comparison below.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        const Vector3 centre = (a + b + c) * (1.0F / 3.0F);
        ASSERT_GT(Vector3::Dot(face, centre - inside), 0.0F) << "triangle " << i / 3 << " faces inwards";
        for (std::size_t k = 0; k < 3; ++k) {
            const Vector3& n = mesh.normals()[static_cast<std::size_t>(triangles[i + k])];
            ASSERT_NEAR(n.magnitude(), 1.0F, 1e-4F);
            // Only the sign counts, so the normals of a rounded surface may tilt away from the
            // flat face, but by less than a right angle.
            ASSERT_GT(Vector3::Dot(n, face), 0.0F) << "a normal of triangle " << i / 3 << " points inwards";
        }
    }
}

TEST_F(MeshTest, GeneratedShapesFaceOutwardWithTheirSizes) {
    struct Case {
        const char* generator;
        nlohmann::json parameters;
        Vector3 extents;
        int vertexCount;
    };
    // Extents are half sizes: a box of 2, 4, 6 reaches 1, 2, 3 from its centre. The sphere has 8 +
    // 1 columns by 6 + 1 rows, 63 vertices; the cylinder has two rings of 4 + 1 and two caps of 4
    // + 2, 22 in all. Segment counts around the axis that divide by four put vertices on both x
    // and z; with another count the bounds could fall short of the radius.
    const std::vector<Case> cases = {
        {"box", {{"size", {2, 4, 6}}}, Vector3(1, 2, 3), 24},
        {"sphere", {{"radius", 2}, {"longitudeSegments", 8}, {"latitudeSegments", 6}}, Vector3(2, 2, 2), 9 * 7},
        {"cylinder", {{"radius", 1}, {"height", 3}, {"segments", 4}}, Vector3(1, 1.5F, 1), 5 * 2 + 2 * 6},
        {"box", nlohmann::json::object(), Vector3(0.5F, 0.5F, 0.5F), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.generator) + " " + c.parameters.dump());
        const auto mesh = MeshGenerators::Generate(c.generator, c.parameters, "Shape");
        EXPECT_EQ(mesh->name(), "Shape");
        EXPECT_EQ(mesh->vertexCount(), c.vertexCount);
        EXPECT_NEAR(Vector3::Distance(mesh->bounds().extents, c.extents), 0.0F, 1e-4F);
        EXPECT_NEAR(mesh->bounds().center.magnitude(), 0.0F, 1e-4F);
        ExpectClosedOutwardShape(*mesh, Vector3::zero);
    }

    // Segments 2 by 1 need 3 by 2 vertices, and two cells of two triangles make 12 indices.
    const auto plane = MeshGenerators::Generate("plane", nlohmann::json{{"size", {4, 2}}, {"segments", {2, 1}}});
    EXPECT_EQ(plane->vertexCount(), 6);
    EXPECT_EQ(plane->triangles().size(), 12U);
    // The plane has no inside, and a point within it would make the dot product zero. A point
    // below makes upwards the outward side.
    ExpectClosedOutwardShape(*plane, Vector3(0, -1, 0));
    EXPECT_NEAR(Vector3::Distance(plane->bounds().extents, Vector3(2, 0, 1)), 0.0F, 1e-5F);
}

TEST_F(MeshTest, RecalculatedNormalsOfABoxAreItsFaceNormals) {
    const auto box = MeshGenerators::Generate("box");
    // This must be a copy: a reference would compare the recalculated normals with themselves.
    const std::vector<Vector3> generated = box->normals();
    box->RecalculateNormals();
    for (std::size_t i = 0; i < generated.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(box->normals()[i], generated[i]), 0.0F, 1e-5F) << "vertex " << i;
    }
}

TEST_F(MeshTest, BadGeneratorCallsNameTheParameter) {
    struct Case {
        const char* generator;
        nlohmann::json parameters;
        const char* parameter;
    };
    // Each row breaks one rule: a wrong sign or type, too few segments, a fraction, a zero side.
    // 1e30 is a whole number but far beyond an int, so it has to be refused before any conversion.
    // An unknown key is reported under its own spelling, an unknown shape under "generator".
    const std::vector<Case> cases = {
        {"sphere", {{"radius", -1}}, "radius"},
        {"sphere", {{"radius", "big"}}, "radius"},
        {"cylinder", {{"segments", 2}}, "segments"},
        {"cylinder", {{"segments", 4.5}}, "segments"},
        {"box", {{"size", {1, 0, 1}}}, "size"},
        {"box", {{"sise", {1, 1, 1}}}, "sise"},
        {"plane", {{"segments", {0.5, 1}}}, "segments"},
        {"plane", {{"segments", {1, 1e30}}}, "segments"},
        {"pyramid", nlohmann::json::object(), "generator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.generator) + " " + c.parameters.dump());
        try {
            MeshGenerators::Generate(c.generator, c.parameters);
            ADD_FAILURE() << "no error";
        } catch (const Runtime::ArgumentError& error) {
            EXPECT_EQ(error.ParamName(), c.parameter) << error.what();
        }
    }

    // Read from a file, a bad parameter surfaces as a FormatError whose message puts the file and
    // the path inside the JSON before the reason.
    Write("Meshes/Bad.json", R"({"mesh": {"generator": "sphere", "parameters": {"radius": 0}}})");
    try {
        Resources::LoadOrThrow<Mesh>("Meshes/Bad");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::FormatError& error) {
        EXPECT_STREQ(error.what(), "Meshes/Bad.json: mesh.parameters.radius: The parameter 'radius' must be positive.");
    }
    Write("Meshes/Ball.json", R"({"mesh": {"generator": "sphere", "parameters": {"radius": 3}}})");
    const auto ball = Resources::Load<Mesh>("Meshes/Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name(), "Ball");
    EXPECT_NEAR(ball->bounds().extents.x, 3.0F, 1e-4F);
}

TEST_F(MeshTest, TheRegisteredGeneratorsAreListedByNameInByteOrderWithTheOnesAddedLater) {
    const std::vector<std::string> names = MeshGenerators::Names();
    for (const char* builtIn : {"box", "cylinder", "plane", "sphere"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), builtIn), names.end()) << builtIn;
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The callback fills the mesh it is handed. Vertices go in before triangles, because
    // SetTriangles refuses indices that name no vertex.
    MeshGenerators::Register("testTriangle", [](Mesh& mesh, const MeshParameters&) {
        mesh.SetVertices({Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)});
        mesh.SetTriangles({0, 1, 2}, 0);
    });
    const std::vector<std::string> more = MeshGenerators::Names();
    EXPECT_NE(std::find(more.begin(), more.end(), "testTriangle"), more.end());
    EXPECT_TRUE(std::is_sorted(more.begin(), more.end()));
}

TEST_F(MeshTest, ObjFilesTurnIntoTheEnginesHandedness) {
    Write("Meshes/Quad.obj", R"(# a unit quad facing +z in the file's right-handed space, in two materials
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
usemtl first
f 1/1 2/2 3/3
usemtl second
f -4/-4 -2/-2 -1/-1
)");
    const auto quad = Resources::Load<Mesh>("Meshes/Quad");
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->subMeshCount(), 2);
    // The two faces have six corners, but the first and third corners of the quad occur in both,
    // even across the change of material.
    EXPECT_EQ(quad->vertexCount(), 4) << "corners with the same indices are one vertex";
    EXPECT_EQ(quad->vertices()[1], Vector3(-1, 0, 0)) << "x changes sign";
    EXPECT_EQ(quad->uv()[2], Vector2(1, 1));
    for (const Vector3& normal : quad->normals()) {
        // The file gives no normals, so these are computed. Triangle 0, 2, 1 has the edges
        // (-1,1,0) and (-1,0,0), whose cross product is (0,0,1).
        EXPECT_NEAR(Vector3::Distance(normal, Vector3(0, 0, 1)), 0.0F, 1e-5F)
            << "mirroring x and reversing the winding keeps the face looking along +z";
    }
    // File indices start at one: 1 2 3 becomes 0 1 2, and reversing the winding gives 0 2 1. With
    // four vertices, -4 -2 -1 means 0 2 3, which turns into 0 3 2.
    EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(quad->GetTriangles(1), (std::vector<int>{0, 3, 2})) << "negative indices count back from the end";

    struct Case {
        const char* text;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "Meshes/Bad.obj: line 3: the vertex index 3 names nothing (2 defined so far)"},
        {"v 0 0 zero\n", "Meshes/Bad.obj: line 1: 'zero' is not a number"},
        {"v 0 0 0\nf 1 1\n", "Meshes/Bad.obj: line 2: a face needs at least three corners"},
        {"v 0 0 0\nf 0 1 1\n", "Meshes/Bad.obj: line 2: '0' is not a vertex index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The text goes straight to the reader; the last argument turns up as the prefix of
            // each message.
            ObjReader::Read(c.text, "Bad", "Meshes/Bad.obj");
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
    }
}

TEST_F(MeshTest, TriangleListsMustNameExistingVertices) {
    Mesh mesh("M");
    mesh.SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
    // Three vertices allow indices 0 to 2. The next two calls fail on counts: indices come in
    // threes, and normals must match the vertices in number.
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), Runtime::ArgumentError);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), Runtime::ArgumentError);
    EXPECT_THROW(mesh.SetNormals({Vector3::up}), Runtime::ArgumentError);
    mesh.SetTriangles({0, 1, 2});
    EXPECT_THROW(mesh.SetVertices({Vector3::zero}), Runtime::ArgumentError) << "the triangle would name nothing";
    // Clear removes the triangles, so a single vertex is accepted again. One sub-mesh remains, and
    // it is empty.
    mesh.Clear();
    mesh.SetVertices({Vector3::zero});
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_TRUE(mesh.triangles().empty());
}

} // namespace
} // namespace Engine::Testing

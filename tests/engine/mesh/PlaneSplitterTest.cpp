/*
 * Cuts closed meshes with PlaneSplitter and checks the parts: closed surfaces, expected volumes,
 * caps in the requested sub-mesh and outlines lying in the plane. A table of named cases drives
 * one parameterised test, in which a builder function makes the mesh and the signed volume vouches
 * for both size and winding. Two further tests feed the lower part back in as the next input, to
 * show that caps gather in one sub-mesh and that neither volume error nor vertex count piles up
 * over many cuts.
 */
#include "MeshFixture.h"

#include "engine/mesh/PlaneSplitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Engine::Testing {
namespace {

struct SplitCase {
    const char* name;
    std::shared_ptr<Mesh> (*mesh)();
    Plane plane;
    // When false, the test returns before it reads the volumes and loop counts, so those rows hold
    // zeros.
    bool cut;
    double negativeVolume;
    double positiveVolume;
    // Counts the loops of one part, holes included: the tube row has 2 outlines, of which 1 is a
    // hole.
    int outlines;
    int holes;
};

std::shared_ptr<Mesh> UnitBox() {
    return Generated("box");
}

// The plane x = y holds the corners (0, 0, 0) and (0, 0, 1) and crosses the edge between the other
// two, so it halves the volume of 1/6 into 1/12 and 1/12.
std::shared_ptr<Mesh> Tetrahedron() {
    MeshData data;
    data.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    data.subMeshes = {{0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}};
    return FromData(std::move(data));
}

std::shared_ptr<Mesh> TwoBoxes() {
    MeshData data;
    const auto box = UnitBox();
    Append(data, *box, {-2, 0, 0});
    Append(data, *box, {2, 0, 0});
    return FromData(std::move(data));
}

const SplitCase kCases[] = {
    {"through the middle", &UnitBox, Plane(Vector3::up, Vector3::zero), true, 0.5, 0.5, 1, 0},
    {"off centre", &UnitBox, Plane(Vector3::up, Vector3(0, 0.1F, 0)), true, 0.6, 0.4, 1, 0},
    {"through four corners", &UnitBox, Plane(Vector3(1, -1, 0), Vector3::zero), true, 0.5, 0.5, 1, 0},
    {"through two vertices of a tetrahedron", &Tetrahedron, Plane(Vector3(1, -1, 0), Vector3::zero), true, 1.0 / 12.0,
     1.0 / 12.0, 1, 0},
    {"along a face", &UnitBox, Plane(Vector3::up, Vector3(0, 0.5F, 0)), false, 0, 0, 0, 0},
    {"a hair from a face", &UnitBox, Plane(Vector3::down, Vector3(0, 0.5F - 1e-7F, 0)), false, 0, 0, 0, 0},
    {"missing above", &UnitBox, Plane(Vector3::up, Vector3(0, 2, 0)), false, 0, 0, 0, 0},
    {"missing below", &UnitBox, Plane(Vector3::up, Vector3(0, -2, 0)), false, 0, 0, 0, 0},
    {"two loops", &TwoBoxes, Plane(Vector3::up, Vector3::zero), true, 1.0, 1.0, 2, 0},
    {"a loop with a hole", &SquareTube, Plane(Vector3::up, Vector3(0, 0.25F, 0)), true, 2.25, 0.75, 2, 1},
};

class PlaneSplitterTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PlaneSplitterTest, SplitsIntoClosedPartsWithOutwardCaps) {
    const SplitCase& c = GetParam();
    const auto mesh = c.mesh();
    const double whole = SignedVolume(mesh->GetMeshData());
    ASSERT_GT(whole, 0.0) << "the test mesh winds outward";
    PlaneSplitter splitter;
    MeshSplit split;
    // A marker vertex: if a miss wrote to the output, the size would no longer be 1.
    split.negative.vertices = {{9, 9, 9}};
    // The -1 asks for a new sub-mesh for the cap, which is why a mesh with one sub-mesh yields
    // parts with two.
    ASSERT_EQ(splitter.Split(*mesh, c.plane, -1, split), c.cut);
    if (!c.cut) {
        // Nothing written: the caller keeps what it had.
        EXPECT_EQ(split.negative.vertices.size(), 1U);
        return;
    }
    for (const MeshData* part : {&split.negative, &split.positive}) {
        EXPECT_TRUE(IsClosed(*part));
        ASSERT_EQ(part->subMeshes.size(), 2U);
        EXPECT_FALSE(part->subMeshes[1].empty()) << "the cap goes into the added sub-mesh";
        EXPECT_EQ(part->normals.size(), mesh->normals().empty() ? 0U : part->vertices.size());
    }
    // Positive volumes: every cap winds outward like the rest.
    EXPECT_NEAR(SignedVolume(split.negative), c.negativeVolume, 1e-4);
    EXPECT_NEAR(SignedVolume(split.positive), c.positiveVolume, 1e-4);
    for (const auto* loops : {&split.negativeLoops, &split.positiveLoops}) {
        // Has to stop the test on a mismatch, since front() below needs at least one loop.
        ASSERT_EQ(static_cast<int>(loops->size()), c.outlines);
        int holes = 0;
        for (const CutLoop& loop : *loops) {
            holes += static_cast<int>(loop.hole);
            EXPECT_GE(loop.vertices.size(), 3U);
            for (const Vector3& point : loop.vertices) {
                EXPECT_NEAR(c.plane.GetDistanceToPoint(point), 0.0F, 1e-4F);
            }
        }
        EXPECT_EQ(holes, c.holes);
        EXPECT_FALSE(loops->front().hole) << "the largest outline comes first";
    }
}

// Test names may hold letters, digits and underscores, so "off centre" becomes "off_centre". The
// cast matters because isalnum is undefined for a negative char.
INSTANTIATE_TEST_SUITE_P(Table, PlaneSplitterTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST(PlaneSplitterCapTest, CapsGoIntoAnExistingSubMeshAndKeepTheOthers) {
    MeshData data = UnitBox()->GetMeshData();
    // Two sub-meshes: the box's faces split between them.
    std::vector<int> second(data.subMeshes[0].begin() + 18, data.subMeshes[0].end());
    // Truncate only after the tail has been copied into `second`; 18 indices are six triangles.
    data.subMeshes[0].resize(18);
    data.subMeshes.push_back(std::move(second));
    const auto mesh = FromData(std::move(data));
    PlaneSplitter splitter;
    MeshSplit split;
    ASSERT_TRUE(splitter.Split(*mesh, Plane(Vector3::up, Vector3::zero), 1, split));
    ASSERT_EQ(split.negative.subMeshes.size(), 2U);
    EXPECT_TRUE(IsClosed(split.negative));
    EXPECT_NEAR(SignedVolume(split.negative), 0.5, 1e-5);
    // Cutting the part again puts the new cap beside the old one, in the same sub-mesh.
    const auto part = FromData(split.negative);
    // The part is already the half box below y = 0, so keeping x < 0.25 leaves 0.75 * 0.5 = 0.375.
    ASSERT_TRUE(splitter.Split(*part, Plane(Vector3::right, Vector3(0.25F, 0, 0)), 1, split));
    EXPECT_EQ(split.negative.subMeshes.size(), 2U);
    EXPECT_NEAR(SignedVolume(split.negative), 0.375, 1e-5);
    EXPECT_TRUE(IsClosed(split.negative));
}

TEST(PlaneSplitterCapTest, RepeatedNearlyIdenticalCutsStayClosedExactAndBounded) {
    // A grinder's cuts: the plane creeps down a little each time, turning a hair this way and that.
    const auto sphere = Generated("sphere", {{"radius", 1.0}, {"longitudeSegments", 64}, {"latitudeSegments", 48}});
    PlaneSplitter splitter;
    MeshSplit split;
    // Works on a copy, because the uncut sphere is needed again for the single reference cut.
    auto part = std::make_shared<Mesh>(*sphere);
    float height = 0.3F;
    for (int i = 0; i < 100; ++i) {
        // Successive planes cross inside the part: they tilt against each other by 2e-4 per unit
        // of x but sink by 1e-4, so they meet at x = 0.5 or x = -0.5. Beyond that line the new
        // plane runs just above the old cap, which makes near-coincident faces.
        const Vector3 normal = Vector3::Normalize({i % 2 == 0 ? 1e-4F : -1e-4F, 1.0F, 0.0F});
        height -= 1e-4F;
        ASSERT_TRUE(splitter.Split(*part, Plane(normal, Vector3(0, height, 0)), 1, split)) << i;
        part->SwapMeshData(split.negative);
    }
    const MeshData last = part->GetMeshData();
    EXPECT_TRUE(IsClosed(last));
    // The same tessellation cut once at the last plane.
    MeshSplit once;
    // Repeats the plane of the final round: i = 99 is odd, hence the negative tilt, and `height`
    // has come down to about 0.29.
    ASSERT_TRUE(
        splitter.Split(*sphere, Plane(Vector3::Normalize({-1e-4F, 1.0F, 0.0F}), Vector3(0, height, 0)), 1, once));
    EXPECT_NEAR(SignedVolume(last), SignedVolume(once.negative), 1e-3 * SignedVolume(once.negative));
    // Against the sphere below the plane: pi h^2 (3r - h) / 3 with h = r + height, within the tessellation's error.
    const double h = 1.0 + height;
    const double analytic = std::numbers::pi * h * h * (3.0 - h) / 3.0;
    EXPECT_NEAR(SignedVolume(last), analytic, 0.01 * analytic);
    // Allows half as much again as a single cut gives; leftovers from a hundred cuts would exceed
    // it.
    EXPECT_LE(last.vertices.size(), once.negative.vertices.size() * 3 / 2);
    EXPECT_LE(last.triangleCount(), once.negative.triangleCount() * 3 / 2);
}

} // namespace
} // namespace Engine::Testing

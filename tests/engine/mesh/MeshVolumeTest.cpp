/*
 * Measures meshes whose volume is known by arithmetic: boxes, a tetrahedron and spheres of rising
 * fineness. The mesh overloads are checked for size whatever the winding, while the
 * single-triangle function is checked for its sign too. Splitting a box over sub-meshes shows that
 * the sum runs over the whole mesh.
 */
#include "MeshFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace Engine::Testing {
namespace {

std::shared_ptr<Mesh> Flipped(const Mesh& mesh) {
    MeshData data = mesh.GetMeshData();
    for (auto& subMesh : data.subMeshes) {
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            // Swapping two corners turns (0, 1, 2) into (0, 2, 1), which reverses the winding; the
            // vertices and normals stay as they were.
            std::swap(subMesh[i + 1], subMesh[i + 2]);
        }
    }
    return FromData(std::move(data));
}

TEST(MeshVolumeTest, ClosedMeshesMeasureWhatTheyEnclose) {
    const auto cube = Generated("box");
    EXPECT_NEAR(MeshVolume::Calculate(*cube), 1.0F, 1e-6F);
    EXPECT_NEAR(MeshVolume::Calculate(*Generated("box", {{"size", {2, 3, 4}}})), 24.0F, 1e-4F);
    // Turned inside out, the signed sum changes sign and the answer does not.
    EXPECT_NEAR(MeshVolume::Calculate(*Flipped(*cube)), 1.0F, 1e-6F);
    // The second argument multiplies the volume itself: 2 gives 2, not the 8 that doubling each
    // side would give.
    EXPECT_NEAR(MeshVolume::Calculate(*cube, 2.0F), 2.0F, 1e-6F);

    MeshData tetrahedron;
    tetrahedron.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Three of the faces touch the origin and add nothing to the signed sum; the slanted face 1,
    // 2, 3 supplies the whole 1/6.
    tetrahedron.subMeshes = {{0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}};
    EXPECT_NEAR(MeshVolume::Calculate(*FromData(tetrahedron)), 1.0F / 6.0F, 1e-6F);
    EXPECT_NEAR(MeshVolume::Calculate(tetrahedron.vertices, tetrahedron.subMeshes[0], 1.0F), 1.0F / 6.0F, 1e-6F);
    EXPECT_NEAR(MeshVolume::SignedVolumeOfTriangle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0F / 6.0F, 1e-7F);
    EXPECT_NEAR(MeshVolume::SignedVolumeOfTriangle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -1.0F / 6.0F, 1e-7F);
}

TEST(MeshVolumeTest, EverySubMeshCounts) {
    MeshData data = Generated("box")->GetMeshData();
    // The box's six faces over three sub-meshes.
    std::vector<int> all = data.subMeshes[0];
    // The 36 indices are split into twelves, two faces each. One sub-mesh alone would measure only
    // a third of the centred cube.
    data.subMeshes = {std::vector<int>(all.begin(), all.begin() + 12),
                      std::vector<int>(all.begin() + 12, all.begin() + 24),
                      std::vector<int>(all.begin() + 24, all.end())};
    EXPECT_NEAR(MeshVolume::Calculate(*FromData(std::move(data))), 1.0F, 1e-6F);
}

TEST(MeshVolumeTest, AUvSphereApproachesTheBallWithinItsTessellationError) {
    // The radius is 2, so its cube is the factor 8.
    const double ball = 4.0 / 3.0 * std::numbers::pi * 8.0;
    double previousError = 1.0;
    for (const int segments : {16, 32, 64}) {
        const auto sphere =
            Generated("sphere", {{"radius", 2.0}, {"longitudeSegments", segments}, {"latitudeSegments", segments / 2}});
        const double volume = MeshVolume::Calculate(*sphere);
        // An inscribed polyhedron: a little less than the ball, closer with every finer tessellation.
        const double error = (ball - volume) / ball;
        EXPECT_GT(error, 0.0) << segments;
        // The error falls with the square of the segment count: the bound is about 0.078 at 16
        // segments, 0.020 at 32 and 0.005 at 64.
        EXPECT_LT(error, 20.0 / (segments * segments)) << segments;
        EXPECT_LT(error, previousError) << segments;
        previousError = error;
    }
}

} // namespace
} // namespace Engine::Testing

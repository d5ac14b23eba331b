/*
 * Builds and clips convex polyhedra and judges each result by measuring it, not by comparing it
 * with stored geometry. A hull is turned into mesh arrays so that the fixture's volume and
 * closedness checks apply, and ExpectExactHull then tests convexity and corners on the polyhedron
 * itself. The table cases clip a fresh hull once, while the repeat test feeds each negative part
 * into the next cut, so that errors can pile up. The last test covers building from points, flat
 * ones included.
 */
#include "MeshFixture.h"

#include "engine/mesh/ConvexHull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Engine::Testing {
namespace {

MeshData MeshOf(const ConvexPolyhedron& hull) {
    MeshData data;
    ConvexHull::ToMesh(hull, data);
    return data;
}

// A vector in double. The product of two floats is exact in double, so the cancelling terms of a
// sliver's normal keep digits that float would lose.
struct Exact {
    double x;
    double y;
    double z;
};

Exact Widened(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// Checks that the polyhedron is closed, winds outward and is convex (no corner in front of a face's plane by more
// than the clip's snapping distance; the planes found in double, so a sliver's is exact too), and that each corner
// is a corner of at least three faces (a point inside a face or on an edge is no corner of the hull): together, that
// it is exactly the hull of its corners.
void ExpectExactHull(const ConvexPolyhedron& hull, const std::string& what) {
    const MeshData data = MeshOf(hull);
    EXPECT_TRUE(IsClosed(data)) << what;
    EXPECT_GT(SignedVolume(data), 0.0) << what;
    // Needs at least one corner, since front() of an empty vector is undefined; the tests here
    // pass only parts they have found not empty.
    Vector3 low = hull.vertices.front();
    Vector3 high = low;
    for (const Vector3& corner : hull.vertices) {
        low = Vector3::Min(low, corner);
        high = Vector3::Max(high, corner);
    }
    const Vector3 size = high - low;
    // The tolerance grows with the longest side of the bounds: 2e-5 for the unit box, 4e-5 for a
    // hull two units across.
    const double tolerance = 2e-5 * std::max({size.x, size.y, size.z});
    std::vector<int> faces(hull.vertices.size(), 0);
    for (std::size_t f = 0; f < hull.faceCount(); ++f) {
        // Face f owns the corners from starts[f] up to, but not including, starts[f + 1], so
        // starts needs one entry more than there are faces.
        const auto begin = static_cast<std::size_t>(hull.starts[f]);
        const auto end = static_cast<std::size_t>(hull.starts[f + 1]);
        Exact normal{0, 0, 0};
        for (std::size_t k = begin; k < end; ++k) {
            const Exact a = Widened(hull.vertices[static_cast<std::size_t>(hull.corners[k])]);
            const Exact b = Widened(hull.vertices[static_cast<std::size_t>(hull.corners[k + 1 < end ? k + 1 : begin])]);
            // Summing the cross products around the whole loop gives a normal twice as long as the
            // face's area (2 for a unit square). Unlike a normal from three chosen corners, it
            // does not fail when those three lie in a line. The last corner pairs with the first
            // to close the loop.
            normal = {normal.x + a.y * b.z - a.z * b.y, normal.y + a.z * b.x - a.x * b.z,
                      normal.z + a.x * b.y - a.y * b.x};
            ++faces[static_cast<std::size_t>(hull.corners[k])];
        }
        const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        // Guards the division by length below. A failed ASSERT leaves only this helper, so the
        // calling test goes on.
        ASSERT_GT(length, 0.0) << what << ": face " << f << " has no area";
        const Exact origin = Widened(hull.vertices[static_cast<std::size_t>(hull.corners[begin])]);
        // Starts at zero, so corners behind the plane never count, however far away they are.
        double farthest = 0.0;
        for (const Vector3& corner : hull.vertices) {
            const Exact c = Widened(corner);
            farthest = std::max(
                farthest,
                ((c.x - origin.x) * normal.x + (c.y - origin.y) * normal.y + (c.z - origin.z) * normal.z) / length);
        }
        EXPECT_LT(farthest, tolerance) << what << ": a corner in front of face " << f;
    }
    // A point inside a face would be counted once and one in the middle of an edge twice; a true
    // corner has at least three faces.
    EXPECT_GE(*std::min_element(faces.begin(), faces.end()), 3) << what << ": a point that is no corner";
}

// The second argument holds half sizes, so the box runs from -0.5 to 0.5 on each axis and has
// volume 1. The planes and shares in the table rely on that.
ConvexPolyhedron UnitBox() {
    ConvexPolyhedron box;
    ConvexHull::Box(Vector3::zero, Vector3(0.5F, 0.5F, 0.5F), box);
    return box;
}

ConvexPolyhedron SphereHull() {
    const auto sphere = Generated("sphere", {{"radius", 1.0}, {"longitudeSegments", 24}, {"latitudeSegments", 16}});
    ConvexPolyhedron hull;
    ConvexHull::Build(sphere->vertices(), hull);
    return hull;
}

// The hull is given as a function, so it is built inside the running test and not while the static
// table is initialised.
struct ClipCase {
    const char* name;
    ConvexPolyhedron (*hull)();
    Plane plane;
    // The negative part's share of the whole (0: empty, 1: all of it).
    double negativeShare;
};

const ClipCase kCases[] = {
    {"box through the middle", &UnitBox, Plane(Vector3::up, Vector3::zero), 0.5},
    {"box off centre", &UnitBox, Plane(Vector3::up, Vector3(0, 0.1F, 0)), 0.6},
    {"box through four corners", &UnitBox, Plane(Vector3(1, -1, 0), Vector3::zero), 0.5},
    {"box off one corner", &UnitBox, Plane(Vector3(1, 1, 1), Vector3(0.25F, 0.5F, 0.5F)), 1.0 - 1.0 / 384.0},
    {"box along a face", &UnitBox, Plane(Vector3::up, Vector3(0, 0.5F, 0)), 1.0},
    {"box a hair beyond a face", &UnitBox, Plane(Vector3::down, Vector3(0, 0.5F - 1e-7F, 0)), 0.0},
    {"box missed above", &UnitBox, Plane(Vector3::up, Vector3(0, 2, 0)), 1.0},
    {"box missed below", &UnitBox, Plane(Vector3::up, Vector3(0, -2, 0)), 0.0},
    {"sphere tilted", &SphereHull, Plane(Vector3::Normalize({0.3F, 1, 0.2F}), Vector3::zero), 0.5},
};

class ConvexClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ConvexClipTest, ThePartsAreTheHullsOfEachSideAndAddUpToTheWhole) {
    const ClipCase& c = GetParam();
    const ConvexPolyhedron hull = c.hull();
    const double whole = SignedVolume(MeshOf(hull));
    ASSERT_GT(whole, 0.0);
    ConvexPolyhedron negative;
    ConvexPolyhedron positive;
    ConvexHull::Clip(hull, c.plane, negative, positive);
    // The tolerance is 1e-4 of the whole, well below the smallest piece in the table (1/384, about
    // 0.0026), so a lost corner piece would show.
    EXPECT_NEAR(SignedVolume(MeshOf(negative)), c.negativeShare * whole, 1e-4 * whole);
    EXPECT_NEAR(SignedVolume(MeshOf(positive)), (1.0 - c.negativeShare) * whole, 1e-4 * whole);
    // Exact comparison works because the table writes 0.0 and 1.0 as literals for the cases where
    // one part is empty.
    EXPECT_EQ(negative.empty(), c.negativeShare == 0.0);
    EXPECT_EQ(positive.empty(), c.negativeShare == 1.0);
    // The sign turns each part's own side into positive distances, so one check serves both;
    // corners on the cut itself may miss by 1e-5.
    for (const auto& [part, sign] : {std::pair{&negative, -1.0F}, std::pair{&positive, 1.0F}}) {
        if (part->empty()) {
            continue;
        }
        ExpectExactHull(*part, sign < 0 ? "negative" : "positive");
        for (const Vector3& corner : part->vertices) {
            EXPECT_GE(sign * c.plane.GetDistanceToPoint(corner), -1e-5F) << "a corner on the wrong side";
        }
    }
}

// Test names may hold only letters, digits and underscores, so "box off centre" becomes
// box_off_centre. The cast matters because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Table, ConvexClipTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
});

TEST(ConvexClipRepeatTest, AGrindersCutsEveryFrameKeepAnExactHullWithoutStrayCorners) {
    // The plane turns about the shape and creeps into it, nearly as it was the frame before, as a grinder's does
    // while the player rolls the grindable: each cut clips the part the last one left.
    ConvexPolyhedron part = SphereHull();
    ConvexPolyhedron negative;
    ConvexPolyhedron positive;
    for (int frame = 0; frame < 300; ++frame) {
        const float angle = 0.05F * static_cast<float>(frame);
        const Vector3 normal = Vector3::Normalize({0.6F * std::cos(angle), 1.0F, 0.6F * std::sin(angle)});
        // The plane's point sinks from y = 0.6 to 0.002 in the last frame and never reaches the
        // centre, so the negative part always keeps the origin and cannot run empty.
        const Plane plane(normal, Vector3(0, 0.6F - 0.002F * static_cast<float>(frame), 0));
        ConvexHull::Clip(part, plane, negative, positive);
        ASSERT_FALSE(negative.empty()) << frame;
        if (!positive.empty() && frame % 30 == 0) {
            ExpectExactHull(positive, "cut-off piece of frame " + std::to_string(frame));
        }
        // Swapping passes the negative part on without copying and keeps the input and outputs of
        // the next clip distinct objects.
        std::swap(part, negative);
    }
    ExpectExactHull(part, "the part after 300 cuts");
}

TEST(ConvexHullBuildTest, FacesWindOutwardAndFlatPointsGiveNoHull) {
    const ConvexPolyhedron box = UnitBox();
    EXPECT_EQ(box.faceCount(), 6U);
    EXPECT_NEAR(SignedVolume(MeshOf(box)), 1.0, 1e-6);
    ConvexPolyhedron built;
    ASSERT_TRUE(ConvexHull::Build(box.vertices, built));
    EXPECT_EQ(built.vertices.size(), 8U);
    EXPECT_NEAR(SignedVolume(MeshOf(built)), 1.0, 1e-6);
    // Five points in the plane y = 0, the last of them the centre of the square.
    const std::vector<Vector3> flat = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0.5F, 0, 0.5F}};
    // The output still holds the box built above, so the checks that follow also show that a
    // failed build empties it.
    EXPECT_FALSE(ConvexHull::Build(flat, built));
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(MeshOf(built).vertices.empty());
}

} // namespace
} // namespace Engine::Testing

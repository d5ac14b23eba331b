/*
 * Checks an axis-aligned box stored as a centre and half-size extents. Boxes are built from a
 * centre and a full size, changed through their setters or grown around points and other boxes,
 * and then read back through their corners. Queries treat the surface as part of the box, and
 * distances are measured from the nearest point on or in it.
 */
#include "engine/core/math/Bounds.h"

#include "tests/engine/core/math/MathAssertions.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::Near;

TEST(BoundsTest, CentreExtentsSizeAndCorners) {
    Bounds b{{1, 2, 3}, {2, 4, 6}};
    EXPECT_TRUE(ExactlyEqual(b.extents, Vector3(1, 2, 3)));
    EXPECT_TRUE(ExactlyEqual(b.size(), Vector3(2, 4, 6)));
    EXPECT_TRUE(ExactlyEqual(b.min(), Vector3(0, 0, 0)));
    EXPECT_TRUE(ExactlyEqual(b.max(), Vector3(2, 4, 6)));
    // Moving the minimum keeps the maximum: x now runs from -2 to 2, so the centre moves from 1 to
    // 0.
    b.SetMin({-2, 0, 0});
    EXPECT_TRUE(Near(b.center, {0, 2, 3}));
    EXPECT_TRUE(Near(b.max(), {2, 4, 6}));
    // Resizing keeps the centre at (0, 2, 3).
    b.SetSize({1, 1, 1});
    EXPECT_TRUE(Near(b.min(), {-0.5f, 1.5f, 2.5f}));
    // The amount is added to the full size, so each face moves by half of it.
    b.Expand(1.0f);
    EXPECT_TRUE(Near(b.size(), {2, 2, 2}));
    b.Expand({0, 2, 0});
    EXPECT_TRUE(Near(b.size(), {2, 4, 2}));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    Bounds b{Vector3::zero, Vector3::zero};
    b.Encapsulate({1, -2, 3});
    EXPECT_TRUE(Near(b.min(), {0, -2, 0}));
    EXPECT_TRUE(Near(b.max(), {1, 0, 3}));
    b.Encapsulate({0.5f, -1, 1}); // already inside: no change
    EXPECT_TRUE(Near(b.min(), {0, -2, 0}));
    EXPECT_TRUE(Near(b.max(), {1, 0, 3}));
    // This box spans 4 to 6 in x and -1 to 1 in y and z, so only min z and max x and y change.
    b.Encapsulate(Bounds{{5, 0, 0}, {2, 2, 2}});
    EXPECT_TRUE(Near(b.min(), {0, -2, -1}));
    EXPECT_TRUE(Near(b.max(), {6, 1, 3}));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds b{Vector3::zero, {2, 2, 2}};
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_TRUE(b.Contains({0, -1, 0.5f}));
    EXPECT_FALSE(b.Contains({1.001f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}})); // touching faces
    EXPECT_FALSE(b.Intersects(Bounds{{2.01f, 0, 0}, {2, 2, 2}}));
    // A box wholly inside the other counts as intersecting, although no faces meet.
    EXPECT_TRUE(b.Intersects(Bounds{{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
    EXPECT_FALSE(b.Intersects(Bounds{{0, 3, 0}, {1, 1, 1}}));
}

TEST(BoundsTest, ClosestPointClampsOntoTheBox) {
    const Bounds b{Vector3::zero, {2, 2, 2}};
    EXPECT_TRUE(ExactlyEqual(b.ClosestPoint({0.5f, -0.2f, 0.1f}), Vector3(0.5f, -0.2f, 0.1f)));
    EXPECT_TRUE(ExactlyEqual(b.ClosestPoint({3, 0.5f, -4}), Vector3(1, 0.5f, -1)));
    // The nearest point is (1, 0.5, -1), leaving gaps of 2 in x and 3 in z.
    EXPECT_FLOAT_EQ(b.SqrDistance({3, 0.5f, -4}), 4.0f + 9.0f);
    EXPECT_EQ(b.SqrDistance({0.5f, 0, 0}), 0.0f);
}

} // namespace
} // namespace Engine

/*
 * Checks signed distances, side tests, ray hits and ray directions against values worked out by
 * hand. Planes are built from a normal with a point, or from three points, and then queried. One
 * ray test feeds the distance from Raycast back through GetPoint to confirm that it lands on the
 * plane.
 */
#include "engine/core/math/Plane.h"
#include "engine/core/math/Ray.h"

#include "tests/engine/core/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

using Testing::Near;

TEST(PlaneTest, DistanceAndSide) {
    // The normal is scaled to unit length and distance is minus the dot of normal and point, here
    // -2, so y = 7 reads 7 - 2 = 5.
    const Plane floor{Vector3::up * 3.0f, Vector3(0, 2, 0)};
    EXPECT_TRUE(ExactlyEqual(floor.normal, Vector3::up));
    EXPECT_EQ(floor.distance, -2.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({5, 7, -1}), 5.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint({5, -1, -1}), -3.0f);
    EXPECT_TRUE(floor.GetSide({0, 2.5f, 0}));
    // A point exactly on the plane does not count as in front.
    EXPECT_FALSE(floor.GetSide({0, 2, 0}));
    EXPECT_TRUE(floor.SameSide({0, 3, 0}, {9, 9, 9}));
    EXPECT_FALSE(floor.SameSide({0, 3, 0}, {0, 1, 0}));
    EXPECT_TRUE(Near(floor.ClosestPointOnPlane({4, -6, 1}), {4, 2, 1}));
    const Plane flipped = floor.flipped();
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({5, 7, -1}), -5.0f);
}

TEST(PlaneTest, ThreePointsWindTheNormal) {
    const Plane p{Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0)};
    // Cross(forward, right) is up.
    EXPECT_TRUE(Near(p.normal, Vector3::up));
    EXPECT_FLOAT_EQ(p.distance, -1.0f);
}

TEST(PlaneTest, RaycastReportsTheDistanceAndOnlyHitsInFront) {
    const Plane wall{Vector3::back, Vector3(0, 0, 10)};
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    const std::vector<Case> cases = {
        {Ray({0, 0, 0}, {0, 0, 2}), true, 10.0f},
        {Ray({1, 1, 4}, {0, 0.6f, 0.8f}), true, 7.5f},
        {Ray({0, 0, 12}, {0, 0, 1}), false, -2.0f}, // crossing behind the origin
        {Ray({0, 0, 0}, {1, 0, 0}), false, 0.0f},   // parallel
    };
    for (const auto& c : cases) {
        // The odd start value shows that Raycast writes enter on a miss too. The second ray starts
        // 6 units from the wall and closes 0.8 per unit, so 6 / 0.8 = 7.5.
        float enter = -99.0f;
        EXPECT_EQ(wall.Raycast(c.ray, enter), c.hit) << c.ray.ToString();
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.ray.ToString();
    }
    float enter = 0;
    const Ray ray({1, 1, 4}, {0, 0.6f, 0.8f});
    ASSERT_TRUE(wall.Raycast(ray, enter));
    EXPECT_NEAR(wall.GetDistanceToPoint(ray.GetPoint(enter)), 0.0f, 1e-5f);
}

TEST(RayTest, DirectionIsNormalised) {
    Ray ray({1, 2, 3}, {0, 0, 5});
    EXPECT_TRUE(ExactlyEqual(ray.direction(), Vector3::forward));
    EXPECT_TRUE(Near(ray.GetPoint(2), {1, 2, 5}));
    ray.SetDirection({-3, 0, 0});
    EXPECT_TRUE(ExactlyEqual(ray.direction(), Vector3::left));
}

} // namespace
} // namespace Engine

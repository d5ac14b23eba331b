/*
 * Covers the float 2D vector and its integer counterpart. The float tests fix the sign of angles,
 * the tolerance of operator== and the conversions to and from Vector3. The integer test
 * concentrates on the limits of int, where results must wrap in a defined way, and on the rounding
 * rules used when converting from floats.
 */
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

struct SignedCase {
    Vector2 from;
    Vector2 to;
    float expected;
};

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwiseAndZeroCountsAsPositive) {
    const std::vector<SignedCase> cases = {
        {Vector2::right, Vector2::up, 90.0f},
        {Vector2::up, Vector2::right, -90.0f},
        {Vector2::right, {1, 1}, 45.0f},
        {Vector2::right, {1, -1}, -45.0f},
        {Vector2::right, Vector2::right, 0.0f},
        {Vector2::right, Vector2::left, 180.0f},
        {Vector2::right, {-1, -1e-3f}, -179.94271f},
        {Vector2::zero, Vector2::up, 0.0f},
    };
    // The row just below left turns clockwise, so it reads -(180 - atan(0.001)) = -179.94271,
    // while exactly left reads +180. Angle must equal the size of the signed result.
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.expected, 1e-3f)
            << c.from.ToString() << " -> " << c.to.ToString();
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::fabs(c.expected), 1e-3f);
    }
}

TEST(Vector2Test, ArithmeticLengthsAndConversions) {
    const Vector2 v{3, 4};
    EXPECT_EQ(v.magnitude(), 5.0f);
    EXPECT_TRUE(ExactlyEqual(v * Vector2(2, -1), Vector2(6, -4)));
    EXPECT_TRUE(ExactlyEqual(v / Vector2(3, 2), Vector2(1, 2)));
    EXPECT_TRUE(ExactlyEqual(Vector2::Perpendicular(Vector2::right), Vector2::up));
    // A length below 1e-5 normalises to zero; otherwise the result would have length 1.
    EXPECT_TRUE(Vector2(0.9e-5f, 0).normalized() == Vector2::zero);
    EXPECT_TRUE(Vector2(-2, 0).normalized() == Vector2::left);
    EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f) == Vector2(1.5f, 2));
    EXPECT_TRUE(Vector2::ClampMagnitude({3, 4}, 1) == Vector2(0.6f, 0.8f));
    EXPECT_TRUE(Vector2::Reflect({1, -1}, Vector2::up) == Vector2(1, 1));
    EXPECT_TRUE(Vector2::Lerp({0, 0}, {2, 2}, 2.0f) == Vector2(2, 2));
    const Vector3 lifted = static_cast<Vector3>(v);
    EXPECT_TRUE(ExactlyEqual(lifted, Vector3(3, 4, 0)));
    EXPECT_TRUE(ExactlyEqual(Vector2(Vector3(1, 2, 3)), Vector2(1, 2)));
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1 + 0.9e-5f, 1));
    EXPECT_FALSE(Vector2(1, 1) == Vector2(1 + 1.1e-5f, 1));
    EXPECT_THROW((void)v[2], Runtime::ArgumentOutOfRangeError);
}

TEST(Vector2IntTest, ArithmeticWrapsInsteadOfOverflowing) {
    EXPECT_EQ(Vector2Int(INT_MAX, 0) + Vector2Int::one, Vector2Int(INT_MIN, 1));
    EXPECT_EQ(-Vector2Int(INT_MIN, 5), Vector2Int(INT_MIN, -5));
    // 0x40000000 * 4 is 2 to the power 32, which wraps to 0.
    EXPECT_EQ(Vector2Int(0x40000000, 3) * 4, Vector2Int(0, 12));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    // The difference does not fit in an int, so it has to be formed in a wider type or it would
    // wrap to -1.
    EXPECT_EQ(Vector2Int::Distance({INT_MIN, 0}, {INT_MAX, 0}), 4294967295.0f);
    // Ties round to the even neighbour: 2.5 gives 2, not 3.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::FloorToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::CeilToInt({2.5f, -1.5f}), Vector2Int(3, -1));
    Vector2Int clamped{10, -10};
    clamped.Clamp({0, 0}, {5, 5});
    EXPECT_EQ(clamped, Vector2Int(5, 0));
    EXPECT_EQ(Vector2Int(-3, 7).ToString(), "(-3, 7)");
    EXPECT_TRUE(ExactlyEqual(static_cast<Vector2>(Vector2Int(-3, 7)), Vector2(-3, 7)));
}

} // namespace
} // namespace Engine

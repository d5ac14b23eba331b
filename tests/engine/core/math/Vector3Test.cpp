/*
 * Checks the 3D vector operations that the rotation and plane code relies on: axis handedness,
 * lengths, angles, projection, interpolation and building an orthonormal frame. ExactlyEqual is
 * used where the result should be exact, while Near allows for rounding after square roots or
 * trigonometry. Many checks pair a normal case with a zero, parallel or opposite input, where the
 * direction is undefined and a fixed fallback applies.
 */
#include "engine/core/math/Vector3.h"

#include "runtime/Errors.h"
#include "tests/engine/core/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

using Testing::Near;

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    EXPECT_TRUE(ExactlyEqual(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_TRUE(ExactlyEqual(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_TRUE(ExactlyEqual(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up));
    EXPECT_TRUE(ExactlyEqual(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back));
    // 1 * 4 - 2 * 5 + 3 * 6 = 12.
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
    EXPECT_TRUE(ExactlyEqual(Vector3::Scale({1, 2, 3}, {4, -5, 6}), Vector3(4, -10, 18)));
}

TEST(Vector3Test, ArithmeticAndLengths) {
    Vector3 v{3, 4, 12};
    EXPECT_EQ(v.magnitude(), 13.0f);
    EXPECT_EQ(v.sqrMagnitude(), 169.0f);
    EXPECT_TRUE(ExactlyEqual(v * 2.0f - Vector3(1, 1, 1), Vector3(5, 7, 23)));
    EXPECT_TRUE(ExactlyEqual(0.5f * v / 0.5f, v));
    EXPECT_TRUE(ExactlyEqual(-v, Vector3(-3, -4, -12)));
    // The four compound operators run in sequence: (4, 5, 13), then (4, 4, 13), (8, 8, 26) and
    // finally (2, 2, 6.5). The values are exact in float, so the check can be exact too.
    v += Vector3::one;
    v -= Vector3::up;
    v *= 2.0f;
    v /= 4.0f;
    EXPECT_TRUE(ExactlyEqual(v, Vector3(2, 2, 6.5f)));
    EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_TRUE(ExactlyEqual(Vector3::Min({1, 5, -2}, {3, -1, 0}), Vector3(1, -1, -2)));
    EXPECT_TRUE(ExactlyEqual(Vector3::Max({1, 5, -2}, {3, -1, 0}), Vector3(3, 5, 0)));
    EXPECT_EQ(v[2], 6.5f);
    v[0] = 9.0f;
    EXPECT_EQ(v.x, 9.0f);
    // The index is checked at both ends, and a bad one throws instead of reading past the
    // components.
    EXPECT_THROW((void)v[3], Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW((void)v[-1], Runtime::ArgumentOutOfRangeError);
    EXPECT_EQ(Vector3(1, 2.5f, -3).ToString(), "(1.00, 2.50, -3.00)");
}

// Below the threshold of about 1e-5 the result is exactly zero, so callers can test for a missing
// direction. Just above it the result has full unit length, so the output jumps from 0 to 1 there.
TEST(Vector3Test, NormalizeGivesZeroAtOrBelowTheThreshold) {
    EXPECT_TRUE(ExactlyEqual(Vector3(0.9e-5f, 0, 0).normalized(), Vector3::zero));
    EXPECT_TRUE(ExactlyEqual(Vector3::zero.normalized(), Vector3::zero));
    EXPECT_TRUE(Near(Vector3(1.1e-5f, 0, 0).normalized(), Vector3::right));
    Vector3 v{0, -3, 4};
    v.Normalize();
    EXPECT_TRUE(Near(v, {0, -0.6f, 0.8f}));
    EXPECT_TRUE(Near(Vector3::Normalize({2, 0, 0}), Vector3::right));
}

TEST(Vector3Test, EqualityToleratesDistancesBelowOneHundredThousandth) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1 + 0.9e-5f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1 + 1.1e-5f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.001f));
    // The pair that operator== accepts is rejected here, so exact checks must go through
    // ExactlyEqual.
    EXPECT_FALSE(ExactlyEqual(Vector3(1, 2, 3), Vector3(1 + 0.9e-5f, 2, 3)));
}

// One row of the angle table. angle is unsigned and ignores axis; signedAngle has the same size
// and takes its sign from the side of axis on which the cross product of from and to lies.
struct AngleCase {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float angle;
    float signedAngle;
};

TEST(Vector3Test, AngleAndSignedAngle) {
    const std::vector<AngleCase> cases = {
        // +90 about up turns forward into right, so forward -> right is positive about up.
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f, 90.0f},
        {Vector3::right, Vector3::forward, Vector3::up, 90.0f, -90.0f},
        {Vector3::right, Vector3::forward, Vector3::down, 90.0f, 90.0f},
        // An axis in the plane of the two vectors gives a zero dot, which counts as positive.
        {Vector3::right, Vector3::forward, Vector3::right, 90.0f, 90.0f},
        {Vector3::forward, Vector3::forward * 3.0f, Vector3::up, 0.0f, 0.0f},
        {Vector3::forward, Vector3::back, Vector3::up, 180.0f, 180.0f},
        {Vector3::zero, Vector3::forward, Vector3::up, 0.0f, 0.0f},
        {{1, 0, 0}, {1, 1, 0}, Vector3::forward, 45.0f, 45.0f},
        {{1, 0, 0}, {1, 1, 0}, Vector3::back, 45.0f, -45.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f) << c.from.ToString() << " " << c.to.ToString();
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-4f)
            << c.from.ToString() << " " << c.to.ToString() << " about " << c.axis.ToString();
    }
    // Small angles stay accurate (acos of a rounded dot would read 0 here).
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * Mathf::Rad2Deg, 1e-7f);
}

TEST(Vector3Test, ProjectionAndReflection) {
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    // The dot is 7 and the squared length of the target is 2, so the factor is 3.5. The target
    // does not need to be a unit vector.
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {1, 1, 0}), {3.5f, 3.5f, 0}));
    EXPECT_TRUE(ExactlyEqual(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero));
    // Projecting on a zero normal gives zero, so nothing is subtracted and the vector comes back
    // unchanged.
    EXPECT_TRUE(ExactlyEqual(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::zero), Vector3(3, 4, 5)));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
    // The sign of the normal makes no difference to a reflection; z flips from -4 to 4 either way.
    EXPECT_TRUE(Near(Vector3::Reflect({2, 3, -4}, Vector3::back), {2, 3, 4}));
}

TEST(Vector3Test, LerpMoveTowardsAndClampMagnitude) {
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3}));
    EXPECT_TRUE(Near(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), {3, 6, 9}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 2.5f), {0, 1.5f, 2}));
    // The step equals the full distance of 5, so the result is exactly the target, with no
    // rounding left over.
    EXPECT_TRUE(ExactlyEqual(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 5.0f), Vector3(0, 3, 4)));
    // A negative step moves away from the target and is not limited.
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, -5.0f), {0, -3, -4}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 3, 4}, 1.0f), {0, 0.6f, 0.8f}));
    EXPECT_TRUE(ExactlyEqual(Vector3::ClampMagnitude({0, 3, 4}, 6.0f), Vector3(0, 3, 4)));
}

TEST(Vector3Test, SlerpTurnsTheDirectionAndLerpsTheLength) {
    const float half = std::sqrt(0.5f);
    // The direction is halfway, 45 degrees between x and z, and the length is halfway from 2 to 4,
    // which is 3.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f), Vector3(half, 0, half) * 3));
    // A third of 90 degrees is 30, so x is cos 30 = sqrt(0.75) and y is sin 30 = 0.5.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 1.0f / 3.0f), {std::sqrt(0.75f), 0.5f, 0}));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right, Vector3::up, 2.0f), Vector3::up));
    // t = 2 doubles the quarter turn to 180 degrees, which ends at left.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::right, Vector3::up, 2.0f), Vector3::left));
    // Opposite directions still turn, about some perpendicular axis.
    const Vector3 middle = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    // The axis is not fixed for opposite vectors, so the test checks the length and the right
    // angle to the start, not an exact vector.
    EXPECT_NEAR(middle.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(middle, Vector3::right), 0.0f, 1e-5f);
    // A zero end falls back to a straight lerp.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero, {0, 0, 4}, 0.25f), {0, 0, 1}));
}

TEST(Vector3Test, RotateTowardsLimitsTheTurnAndTheLengthChange) {
    const float half = std::sqrt(0.5f);
    // The turn limit is in radians: PI / 4 is half of the way from forward to right, and a length
    // limit of 0 keeps the length at 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, Mathf::PI / 4, 0), {half, 0, half}));
    // The turn limit of 10 covers the quarter turn, so the direction arrives at right, but the
    // length may grow by 1 only, from 1 to 2. The next line raises that limit and reaches the full
    // length of 3.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3.0f, 10.0f, 1.0f), {2, 0, 0}));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3.0f, 10.0f, 10.0f), {3, 0, 0}));
    // Turning away stops at the direction opposite the target.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, -10.0f, 0), Vector3::left));
    // A zero start has no direction to turn, so it takes the direction of the target and grows by
    // the length limit, from 0 to 1.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::zero, Vector3::right * 3.0f, 1.0f, 1.0f), Vector3::right));
}

TEST(Vector3Test, OrthoNormalizeBuildsAnOrthonormalFrame) {
    Vector3 normal{0, 2, 0};
    Vector3 tangent{1, 1, 0};
    // The normal keeps its direction and the tangent gives way: removing the y part of (1, 1, 0)
    // leaves (1, 0, 0). Both arguments are changed in place.
    Vector3::OrthoNormalize(normal, tangent);
    EXPECT_TRUE(Near(normal, Vector3::up));
    EXPECT_TRUE(Near(tangent, Vector3::right));

    Vector3 n{1, 2, 3};
    // The tangent is parallel to n and b is zero, so nothing is left of either once the earlier
    // directions are removed. The function must pick replacements, and the checks accept any frame
    // of unit vectors at right angles.
    Vector3 t{2, 4, 6};
    Vector3 b{0, 0, 0};
    Vector3::OrthoNormalize(n, t, b);
    for (const Vector3& v : {n, t, b}) {
        EXPECT_NEAR(v.magnitude(), 1.0f, 1e-5f) << v.ToString();
    }
    EXPECT_NEAR(Vector3::Dot(n, t), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(n, b), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(t, b), 0.0f, 1e-5f);

    Vector3 zeroNormal = Vector3::zero;
    Vector3 someTangent = Vector3::forward;
    Vector3::OrthoNormalize(zeroNormal, someTangent);
    // A zero normal is replaced by right. The tangent is already perpendicular to that, so it
    // stays as it was.
    EXPECT_TRUE(Near(zeroNormal, Vector3::right));
    EXPECT_TRUE(Near(someTangent, Vector3::forward));
}

} // namespace
} // namespace Engine

/*
 * Checks the scalar maths helpers, mostly with tables of inputs and hand-computed results. The
 * cases concentrate on the edges: signed zero, the smallest floats, wrapping of negative values,
 * ties in rounding, and floats too large for an int. The damping cases instead run a simulated
 * frame loop, in which the velocity passed by reference carries the motion from one call to the
 * next. They check the path taken as well as the final value.
 */
#include "engine/core/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {
namespace {

TEST(MathfTest, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest subnormal lies midway between it and zero and rounds to zero. A mode
    // that flushes subnormals to zero would break these checks.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_EQ(Mathf::Epsilon, std::nextafter(0.0f, 1.0f));
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
    EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
}

// Two inputs and the answer expected in either order.
struct ApproxCase {
    float a;
    float b;
    bool equal;
};

TEST(MathfTest, ApproximatelyUsesARelativeToleranceWithAnAbsoluteFloor) {
    const float eps = Mathf::Epsilon;
    // At 1e6 the tolerance is 1e-6 times the larger value, about 1.000001, so a difference of 1
    // passes and one of 2 does not.
    const std::vector<ApproxCase> cases = {
        {1.0f, 1.0f, true},
        {1.0f, std::nextafter(1.0f, 2.0f), true},
        // 1 + 1e-6 rounds to 1 + 8 ulp (9.54e-7 away): inside 1e-6 * 1.00000095.
        {1.0f, 1.0f + 1e-6f, true},
        // 1 + 9 ulp is 1.07e-6 away: outside.
        {1.0f, 1.0f + 9.0f * std::numeric_limits<float>::epsilon(), false},
        {-1.0f, -1.0f - 1e-6f, true},
        {1e6f, 1e6f + 1.0f, true},
        {1e6f, 1e6f + 2.0f, false},
        {1e30f, 1e30f * (1.0f + 5e-7f), true},
        {1e30f, 1e30f * 1.00001f, false},
        // Near zero the floor of 8 smallest floats applies, strictly.
        {0.0f, 7.0f * eps, true},
        {0.0f, -7.0f * eps, true},
        {0.0f, 8.0f * eps, false},
        {0.0f, 1e-40f, false},
        {0.0f, -0.0f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer, which rules out scaling the tolerance
        // by the first one alone.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive; copying the sign bit would
    // give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

// One input with the results expected from both wrapping functions.
struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

TEST(MathfTest, RepeatAndPingPongWrapNegativeValuesFromTheTop) {
    // For -1 and length 3, Repeat gives -1 + 3 = 2. PingPong has a period of 6, so -1 becomes 5,
    // which is 1 on the way back down.
    const std::vector<WrapCase> cases = {
        {-1.0f, 3.0f, 2.0f, 1.0f}, {7.0f, 3.0f, 1.0f, 1.0f},  {-3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},  {-4.0f, 3.0f, 2.0f, 2.0f}, {6.0f, 3.0f, 0.0f, 0.0f},
        {3.0f, 3.0f, 0.0f, 3.0f},  {-0.5f, 2.0f, 1.5f, 0.5f}, {0.0f, 5.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << "PingPong(" << c.t << ", " << c.length << ")";
    }
    // A tiny negative value must not round up to the length itself.
    const float wrapped = Mathf::Repeat(-1e-8f, 360.0f);
    // Floats just below 360 are about 3e-5 apart, so 360 - 1e-8 rounds to 360 itself, which is
    // outside the half-open range.
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, 360.0f);
}

TEST(MathfTest, AngleHelpersTakeTheShorterWayRound) {
    // The plain difference is 340; going the other way is 20 degrees.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // Half a turn is equally long both ways and is reported as +180, so the result lies above -180
    // and at most at 180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(-720.0f, 45.0f), 45.0f);
    // The result is not wrapped back: 350 + 0.5 * 20 = 360. With t = 2 the fraction is clamped to
    // 1, which gives 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // When the step covers the rest of the way, the target comes back as given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, InterpolationClampsWhereItShould) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 3.0f), 8.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Reversed ends work too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // Equal ends would divide zero by zero, so the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The smoothed fraction at 0.25 is 0.15625, scaled here by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 7.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(MathfTest, MoveTowardsStopsOnTheTargetAndMovesAwayForNegativeSteps) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // A negative step moves away from the target at 10, from 0 to -3.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -3.0f), -3.0f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    for (const float target : {10.0f, -4.0f}) {
        // Value and velocity start afresh for each target, so motion from the first does not leak
        // into the second.
        float value = 0.0f;
        float velocity = 0.0f;
        float previous = value;
        // 600 frames of 1/60 s make 10 seconds, over 33 times the smoothing time of 0.3.
        for (int frame = 0; frame < 600; ++frame) {
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            // Monotone toward the target and never beyond it.
            if (target > 0.0f) {
                // Fatal checks stop at the first bad frame instead of reporting hundreds that
                // follow from it.
                ASSERT_GE(value, previous) << "frame " << frame;
                ASSERT_LE(value, target) << "frame " << frame;
            } else {
                ASSERT_LE(value, previous) << "frame " << frame;
                ASSERT_GE(value, target) << "frame " << frame;
            }
            previous = value;
        }
        EXPECT_NEAR(value, target, 1e-3f);
    }
}

TEST(MathfTest, SmoothDampRespectsTheSpeedLimit) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        // The target is far enough away that the limit of 2 governs the speed, not the distance.
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.3f, 2.0f, 1.0f / 60.0f);
    }
    // One second at no more than 2 units per second.
    EXPECT_GT(value, 1.0f);
    EXPECT_LE(value, 2.0f);
}

TEST(MathfTest, SmoothDampLandsOnTheTargetWithZeroVelocityAndSurvivesAZeroStep) {
    // At 100 units per second, a step of 0.1 s would carry the value well past 1. It must stop on
    // the target and drop its velocity.
    float velocity = 100.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, Mathf::Infinity, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0.0f;
    // With a zero step, deriving velocity as distance over time would be 0 / 0, so the velocity is
    // checked as well.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);

    velocity = 0.0f;
    // Smoothing time and step are both zero here; the value must stay put and the velocity must
    // not become NaN.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 5.0f, velocity, 0.0f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_FALSE(std::isnan(velocity));
}

// One input with its results for rounding to nearest, down and up.
struct RoundCase {
    float value;
    float rounded;
    int floor;
    int ceil;
};

TEST(MathfTest, RoundingGoesHalfToEvenAndIntegerFormsSaturate) {
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -1.5 to -2. The sign of the -0.0 entry
    // is not checked, since it compares equal to 0.
    const std::vector<RoundCase> cases = {
        {2.5f, 2.0f, 2, 3}, {3.5f, 4.0f, 3, 4},     {-1.5f, -2.0f, -2, -1}, {-2.5f, -2.0f, -3, -2},
        {0.5f, 0.0f, 0, 1}, {1.49999f, 1.0f, 1, 2}, {2.51f, 3.0f, 2, 3},    {-0.5f, -0.0f, -1, 0},
        {7.0f, 7.0f, 7, 7}, {-7.2f, -7.0f, -8, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
    // Converting a float outside the int range is undefined in C++, so the limit has to be applied
    // before the cast.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    // This is 2^31, one more than INT_MAX. INT_MAX itself has no exact float, so a comparison
    // against it converted to float needs care at this value.
    EXPECT_EQ(Mathf::RoundToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-2147483648.0f), INT_MIN);
    // NaN is neither above nor below the limits and gets its own result, 0.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, PowersOfTwo) {
    // Ties go up: 3 lies midway between 2 and 4, and 6 between 4 and 8. Values below 1 give 1.
    // INT_MAX is closer to 2^31, but that does not fit an int, so 2^30 is the largest answer.
    const std::vector<std::pair<int, int>> closest = {
        {-5, 1},           {0, 1}, {1, 1}, {2, 2}, {3, 4}, {5, 4}, {6, 8}, {7, 8}, {1000, 1024}, {1 << 30, 1 << 30},
        {INT_MAX, 1 << 30}};
    for (const auto& [value, expected] : closest) {
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(value), expected) << value;
    }
    // Zero passes the usual test of value & (value - 1) and has to be excluded separately.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
    // INT_MIN has a single bit set, so a bit test alone would accept it; the sign matters too.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(INT_MIN));
}

TEST(MathfTest, MinAndMaxOfLists) {
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
    // The element type is named because an empty list gives nothing to deduce it from. An empty
    // list yields 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Min({4, 9, -2}), -2);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    // The second argument is the base: 2 cubed is 8.
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
}

} // namespace
} // namespace Engine

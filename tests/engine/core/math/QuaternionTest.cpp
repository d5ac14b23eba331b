/*
 * Pins down the rotation convention and the edge cases of the quaternion operations. The first
 * tests fix which way a positive angle turns and the order of the Euler axes; later ones build on
 * that by using AngleAxis and Euler results as expected values. Rotations are mostly compared
 * through SameRotation or by turning a vector, because q and -q stand for the same rotation and a
 * comparison of components would reject a correct answer. Degenerate input such as zero vectors,
 * opposite directions and the poles at x = 90 and x = -90 has its own checks.
 */
#include "engine/core/math/Quaternion.h"

#include "tests/engine/core/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

// One row of the convention table: rotation applied to input must give expected, and what is the
// text printed when the row fails.
struct TurnCase {
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
    const char* what;
};

// The last rows separate the axis orders. With Euler(90, 90, 0), turning about x first takes
// forward to down, which the y turn leaves alone; turning about y first would give right instead.
TEST(QuaternionTest, BasisVectorsTurnAsTheConventionSays) {
    const std::vector<TurnCase> cases = {
        // Left-handed, clockwise seen from the tip of the axis.
        {Quaternion::AngleAxis(90, Vector3::up), Vector3::forward, Vector3::right, "+90 about y: forward -> right"},
        {Quaternion::AngleAxis(90, Vector3::right), Vector3::up, Vector3::forward, "+90 about x: up -> forward"},
        {Quaternion::AngleAxis(90, Vector3::right), Vector3::forward, Vector3::down, "+90 about x: forward -> down"},
        {Quaternion::AngleAxis(90, Vector3::forward), Vector3::right, Vector3::up, "+90 about z: right -> up"},
        {Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right, "yaw 90"},
        {Quaternion::Euler(0, -90, 0), Vector3::forward, Vector3::left, "yaw -90"},
        {Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down, "pitch 90 looks down"},
        {Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up, "roll 90"},
        {Quaternion::Euler(0, 180, 0), Vector3::right, Vector3::left, "yaw 180"},
        // The order z, then x, then y. Each case gives a different answer in any other order.
        {Quaternion::Euler(90, 90, 0), Vector3::forward, Vector3::down, "x before y"},
        {Quaternion::Euler(0, 90, 90), Vector3::right, Vector3::up, "z before y"},
        {Quaternion::Euler(90, 0, 90), Vector3::right, Vector3::forward, "z before x"},
        {Quaternion::Euler(90, 90, 90), Vector3::right, Vector3::right, "z, x, y"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.what;
    }
}

TEST(QuaternionTest, EulerIsTheProductOfTheAxisTurnsYxz) {
    const std::vector<Vector3> angles = {{10, 20, 30}, {-45, 130, 75}, {89, -170, 5}, {300, 400, -500}};
    for (const auto& e : angles) {
        // The right operand acts first, so this product turns about z, then x, then y. The last
        // two triples go past half or full turns, so the match must also hold for angles that are
        // not reduced first.
        const Quaternion product = Quaternion::AngleAxis(e.y, Vector3::up) *
                                   Quaternion::AngleAxis(e.x, Vector3::right) *
                                   Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), product, 1e-3f)) << e.ToString();
        // The dot of a quaternion with itself is its squared length, so 1 means Euler returns a
        // unit quaternion.
        EXPECT_NEAR(Quaternion::Dot(Quaternion::Euler(e), Quaternion::Euler(e)), 1.0f, 1e-6f);
    }
}

// The angles read back may differ from those put in, since several triples describe one rotation:
// (179, 181, -1) is the same turn as (1, 1, 179). So the test rebuilds a quaternion from the
// result and compares rotations, not angles.
TEST(QuaternionTest, EulerAnglesRoundTripsAndStaysInRange) {
    std::vector<Vector3> angles = {{0, 0, 0},      {30, 45, 60},       {-30, 200, 10},    {89.9f, 10, 20},
                                   {90, 30, 40},   {-90, 30, 40},      {270, 0, 0},       {45, 360, 720},
                                   {179, 181, -1}, {89.999f, 123, 45}, {90.001f, 10, 10}, {-89.99f, 5, 300},
                                   {0, 0, -1e-4f}, {1e-5f, 0, 0}};
    // Plus a grid that crosses every quadrant and both poles.
    for (float x = -180; x <= 180; x += 22.5f) {
        // The steps 22.5, 45 and 60 are exact in float, so the loops reach 180 without drift and x
        // lands exactly on -90 and 90. That adds 17 * 9 * 7 = 1071 triples.
        for (float y = -180; y <= 180; y += 45) {
            for (float z = -180; z <= 180; z += 60) {
                angles.push_back({x, y, z});
            }
        }
    }
    for (const auto& e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f) << e.ToString();
            // The upper bound is strict: adding 360 to a tiny negative angle can round to exactly
            // 360 in float, which has to be reported as 0 instead.
            EXPECT_LT(back[i], 360.0f) << e.ToString();
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-3f)) << e.ToString() << " -> " << back.ToString();
    }
}

TEST(QuaternionTest, EulerAnglesGivesTheOriginalAnglesAwayFromThePoles) {
    EXPECT_TRUE(Near(Quaternion::Euler(30, 45, 60).eulerAngles(), {30, 45, 60}, 1e-3f));
    // Negative angles come back shifted by a full turn, so -30 reads 330. With x between -90 and
    // 90 the triple is otherwise returned as given.
    EXPECT_TRUE(Near(Quaternion::Euler(-30, 200, 10).eulerAngles(), {330, 200, 10}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::identity.eulerAngles(), {0, 0, 0}, 0.0f));
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockPutsTheTurnIntoY) {
    // At x = 90 the y and z turns act about the same axis: only y - z matters, and z reads 0.
    const Vector3 down = Quaternion::Euler(90, 30, 40).eulerAngles();
    EXPECT_NEAR(down.x, 90.0f, 1e-3f);
    // y - z = 30 - 40 = -10, which wraps to 350.
    EXPECT_NEAR(down.y, 350.0f, 1e-3f);
    EXPECT_EQ(down.z, 0.0f);
    // At x = -90 it is y + z.
    const Vector3 up = Quaternion::Euler(-90, 30, 40).eulerAngles();
    EXPECT_NEAR(up.x, 270.0f, 1e-3f);
    // y + z = 30 + 40 = 70, and x = -90 wraps to 270.
    EXPECT_NEAR(up.y, 70.0f, 1e-3f);
    EXPECT_EQ(up.z, 0.0f);
    // Float rounding leaves a quaternion a hair off the pole; it still reads as locked, not as noise in z.
    Quaternion nudged = Quaternion::Euler(90, 30, 40);
    // Moves x by the smallest possible float step. Without a tolerance around the pole, y and z
    // would then be computed from values close to zero and could split the turn arbitrarily.
    nudged.x = std::nextafter(nudged.x, 1.0f);
    const Vector3 nearPole = nudged.eulerAngles();
    EXPECT_EQ(nearPole.z, 0.0f);
    EXPECT_NEAR(nearPole.y, 350.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(nearPole), nudged, 1e-3f));
}

TEST(QuaternionTest, LookRotation) {
    // Forward only: +z goes to the forward, up stays up.
    const Quaternion right = Quaternion::LookRotation(Vector3::right * 5.0f);
    // The input has length 5, so this also shows that the length of the forward vector does not
    // matter.
    EXPECT_TRUE(Near(right * Vector3::forward, Vector3::right));
    EXPECT_TRUE(Near(right * Vector3::up, Vector3::up));
    EXPECT_TRUE(SameRotation(right, Quaternion::Euler(0, 90, 0)));

    // With an up: roll so +y lands on it.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    EXPECT_TRUE(Near(rolled * Vector3::forward, Vector3::forward));
    EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));

    // An up that is not perpendicular is kept as close as possible.
    const Quaternion tilted = Quaternion::LookRotation(Vector3::forward, {0, 1, 1});
    // The part of (0, 1, 1) along forward is dropped, which leaves (0, 1, 0).
    EXPECT_TRUE(Near(tilted * Vector3::up, Vector3::up));

    // Looking straight down with forward as up.
    const Quaternion down = Quaternion::LookRotation(Vector3::down, Vector3::forward);
    EXPECT_TRUE(Near(down * Vector3::forward, Vector3::down));
    EXPECT_TRUE(Near(down * Vector3::up, Vector3::forward));

    const Vector3 direction = Vector3(1, -2, 3).normalized();
    const Quaternion general = Quaternion::LookRotation(direction, Vector3::up);
    EXPECT_TRUE(Near(general * Vector3::forward, direction));
    // The right axis stays level, so the view has no roll. The check below rules out the
    // upside-down solution, which would also have a level right axis.
    EXPECT_NEAR(Vector3::Dot(general * Vector3::right, Vector3::up), 0.0f, 1e-6f);
    EXPECT_GT((general * Vector3::up).y, 0.0f);
}

// When forward is zero, or parallel to up, the usual cross products vanish and give no frame. Zero
// forward yields the identity; for the parallel and zero up cases the tests check where forward
// goes and leave the roll open, since the input does not determine it.
TEST(QuaternionTest, LookRotationDegenerateInputsStillGiveValidRotations) {
    EXPECT_TRUE(ExactlyEqual(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    for (const Vector3& forward : {Vector3::up, Vector3::down, Vector3::up * 0.01f}) {
        const Quaternion q = Quaternion::LookRotation(forward, Vector3::up);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
        EXPECT_TRUE(Near(q * Vector3::forward, forward.normalized())) << forward.ToString();
    }
    const Quaternion zeroUp = Quaternion::LookRotation(Vector3::left, Vector3::zero);
    EXPECT_TRUE(Near(zeroUp * Vector3::forward, Vector3::left));
}

TEST(QuaternionTest, FromToRotation) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::FromToRotation(Vector3::right, Vector3::up)), 90.0f,
                1e-4f);
    // Opposite vectors have a zero cross product and infinitely many half turns between them, so
    // the check is on where the vector ends, not on the axis.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::up, Vector3::up * 2), Quaternion::identity, 1e-4f));
    // A zero vector has no direction to turn from, so the result is the identity.
    EXPECT_TRUE(ExactlyEqual(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
    const Vector3 from{1, 2, 3};
    const Vector3 to{-2, 0.5f, 1};
    const Quaternion q = Quaternion::FromToRotation(from, to);
    EXPECT_TRUE(Near(q * from.normalized(), to.normalized()));
    // The shortest turn: its axis is perpendicular to both.
    float angle = 0;
    Vector3 axis;
    // ToAngleAxis writes both results through its arguments; the angle is in degrees, as the
    // comparison with Vector3::Angle shows.
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, Vector3::Angle(from, to), 1e-3f);
    EXPECT_NEAR(Vector3::Dot(axis, from), 0.0f, 1e-5f);
}

TEST(QuaternionTest, SlerpAndLerpMidpoints) {
    const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::up);
    const Quaternion eighth = Quaternion::AngleAxis(45, Vector3::up);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f), eighth, 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.25f),
                             Quaternion::AngleAxis(22.5f, Vector3::up), 1e-3f));
    // Lerp is compared at the midpoint, where a straight blend of the components agrees with Slerp
    // by symmetry. At 0.25 such a blend would give about 21.6 degrees instead of 22.5.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, quarter, 0.5f), eighth, 1e-3f));
    // The negated target is the same rotation: still the short way.
    const Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, negated, 0.5f), eighth, 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity, negated, 0.5f), eighth, 1e-3f));
    // Clamped and unclamped.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 2.0f), quarter, 1e-3f));
    // The clamped call stops at the 90 degree target, while t = 2 without the clamp carries on to
    // 2 * 90 = 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f),
                             Quaternion::AngleAxis(180, Vector3::up), 1e-3f));
    // Nearly equal rotations do not blow up.
    const Quaternion tiny = Quaternion::AngleAxis(1e-3f, Vector3::right);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity, tiny, 0.5f),
                             Quaternion::AngleAxis(5e-4f, Vector3::right), 1e-4f));
}

TEST(QuaternionTest, AngleRotateTowardsAndInverse) {
    const Quaternion q = Quaternion::AngleAxis(30, Vector3::right);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 30.0f, 1e-4f);
    // Negating all four components must still read 30, not the long way round, 330.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, {-q.x, -q.y, -q.z, -q.w}), 30.0f, 1e-4f);
    // The cosine of half of 0.01 degrees rounds to 1 in float, so an angle taken from acos of the
    // dot would read 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(0.01f, Vector3::up)), 0.01f, 1e-4f);
    // 10 and 350 degrees are 20 apart across zero, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);

    const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 30),
                             Quaternion::AngleAxis(30, Vector3::up), 1e-3f));
    // A step of 200 is larger than the 90 degrees left, so the turn stops at the target and does
    // not overshoot.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 200), quarter, 1e-4f));

    const Quaternion r = Quaternion::Euler(20, -70, 135);
    EXPECT_TRUE(SameRotation(r * Quaternion::Inverse(r), Quaternion::identity, 1e-3f));
    const Vector3 v{1, -2, 0.5f};
    EXPECT_TRUE(Near(Quaternion::Inverse(r) * (r * v), v));
}

TEST(QuaternionTest, CompositionAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(10, 80, -30);
    const Quaternion b = Quaternion::Euler(-50, 5, 60);
    const Vector3 v{0.3f, -1, 2};
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right);
    // Pitch first: forward -> down, then yaw leaves down alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward, Vector3::down));
    // Yaw first: forward -> right, and the pitch about x leaves right alone. Swapping the operands
    // therefore changes the result from down to right.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward, Vector3::right));
}

TEST(QuaternionTest, AngleAxisAndToAngleAxisAgree) {
    float angle = 0;
    Vector3 axis;
    // The axis has length sqrt(2) and is normalised on the way in, so the angle stays 70 and the
    // axis comes back as a unit vector.
    Quaternion::AngleAxis(70, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
    // The identity has no axis of its own, and right is the fixed answer. Both variables still
    // hold the previous result, so this also shows that they are overwritten.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(ExactlyEqual(axis, Vector3::right));
    EXPECT_TRUE(ExactlyEqual(Quaternion::AngleAxis(40, Vector3::zero), Quaternion::identity));
}

TEST(QuaternionTest, NormalizeAndEquality) {
    EXPECT_TRUE(ExactlyEqual(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity));
    // The length is sqrt(4 + 4), so each 2 becomes 2 / 2.828 = 0.7071, which is sqrt(0.5).
    Quaternion q{0, 2, 0, 2};
    q.Normalize();
    EXPECT_NEAR(q.y, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-6f);
    const Quaternion r = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(r == Quaternion(-r.x, -r.y, -r.z, -r.w));
    // Equality has a tolerance on the dot. At 0.1 degrees the dot is about 4e-7 below 1 and counts
    // as equal; at 0.3 degrees it is about 3.4e-6 below and does not.
    EXPECT_TRUE(Quaternion::AngleAxis(0.1f, Vector3::up) == Quaternion::identity);
    EXPECT_FALSE(Quaternion::AngleAxis(0.3f, Vector3::up) == Quaternion::identity);
}

} // namespace
} // namespace Engine

/*
 * Checks the vector, grid, colour, curve and polynomial helpers against values that can be worked
 * out by hand. Results that should be exact are compared exactly, while curve points and roots go
 * through two tolerance helpers, ExpectVector and ExpectRoots. Several tests also set one form
 * against another: packed colours and grid texts are converted there and back, and one kind of
 * curve is compared with a simpler kind. The order of returned roots is part of what is checked.
 */
#include "engine/core/math/Color.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "framework/util/Bezier.h"
#include "framework/util/Color32Extension.h"
#include "framework/util/ColorExtension.h"
#include "framework/util/CubicFunction.h"
#include "framework/util/QuadraticFunction.h"
#include "framework/util/Vector2i.h"
#include "framework/util/VectorExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

namespace UtilTests {

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;

// Compares component by component, so a failure shows which axis is off; the tolerance absorbs
// float rounding in the curve sums.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5F);
    EXPECT_NEAR(actual.y, expected.y, 1e-5F);
    EXPECT_NEAR(actual.z, expected.z, 1e-5F);
}

TEST(VectorExtensionTest, ValueHelpers) {
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(ExactlyEqual(VectorExtension::SetY(v, 5), Vector3(1, 5, 3)));
    // SetY returned a changed copy; the vector passed in must stay as it was.
    EXPECT_TRUE(ExactlyEqual(v, Vector3(1, 2, 3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::FlipZ(v), Vector3(1, 2, -3)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Clamp(Vector3(-5, 0.5F, 9), 0, 1), Vector3(0, 0.5F, 1)));
    // The last argument becomes the z of the result, since a Vector2 has none to move.
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Translate(Vector2(1, 2), 1, 1, 7), Vector3(2, 3, 7)));
    EXPECT_TRUE(ExactlyEqual(VectorExtension::Sub(v, Vector2(1, 1)), Vector3(0, 1, 3)));
    // The comparison is strict: a difference of 0 is not below a tolerance of 0, so even a vector
    // and itself do not match. The last case has a difference equal to the tolerance and fails for
    // the same reason.
    EXPECT_FALSE(VectorExtension::CompareTo(v, v, 0.0F));
    EXPECT_TRUE(VectorExtension::CompareTo(v, Vector3(1.05F, 2, 3), 0.1F));
    EXPECT_FALSE(VectorExtension::CompareTo(Vector2(0, 0), Vector2(0, 0.1F), 0.1F));
}

TEST(Vector2iTest, TextFormsAndGridDistance) {
    // Runs of spaces count as one separator and outer spaces are ignored. The text must hold
    // exactly two parts, otherwise the result is zero. A part that is no number becomes 0 by
    // itself, so "7 b" keeps its 7.
    EXPECT_EQ(Vector2i("3    -4"), Vector2i(3, -4));
    EXPECT_EQ(Vector2i(" 3 -4 "), Vector2i(3, -4));
    EXPECT_EQ(Vector2i("3"), Vector2i::zero);
    EXPECT_EQ(Vector2i("1 2 3"), Vector2i::zero);
    EXPECT_EQ(Vector2i(""), Vector2i::zero);
    EXPECT_EQ(Vector2i("a b"), Vector2i::zero);
    EXPECT_EQ(Vector2i("7 b"), Vector2i(7, 0));
    EXPECT_EQ(Vector2i(3, 4).ToString(), "3  4");
    // ToString writes two spaces between the numbers, so reading it back depends on that tolerance
    // for repeated spaces.
    EXPECT_EQ(Vector2i(Vector2i(-12, 5).ToString()), Vector2i(-12, 5));

    // Distance counts grid steps along the axes, not the straight line: 3 + 4 = 7, where the
    // straight line would be 5.
    EXPECT_EQ(Vector2i::Distance(Vector2i(1, 1), Vector2i(-2, 5)), 7);
    EXPECT_EQ(Vector2i::left + Vector2i::up, Vector2i(-1, 1));
    // 5 is 6 ^ 3, in bits 110 ^ 011 = 101.
    EXPECT_EQ(Vector2i(6, 3).GetHashCode(), 5);
    EXPECT_TRUE(ExactlyEqual(Vector2i(2, 3).ConvertToV3(), Vector3(2, 3, 0)));
    const std::unordered_set<Vector2i> cells{Vector2i::one, Vector2i::one, Vector2i::down};
    EXPECT_EQ(cells.size(), 2U);
}

TEST(ColorExtensionTest, PackedValuesAndHexRoundTrip) {
    const Color32 c(17, 34, 51, 68);
    // 17, 34, 51 and 68 are 0x11, 0x22, 0x33 and 0x44, so each channel can be seen in the result.
    // The packed number has alpha in the top byte, while the hex text puts it last.
    EXPECT_EQ(Color32Extension::ToUInt(c), 0x44112233U);
    EXPECT_EQ(Color32Extension::ToHex(c), "#11223344");
    EXPECT_EQ(Color32Extension::ToHex(Color32(171, 205, 239, 255)), "#ABCDEFFF");
    // Full alpha sets the top bit, so 0xFF000000 read as a signed int is negative.
    EXPECT_EQ(Color32Extension::ToInt(Color32(0, 0, 0, 255)), -16777216);
    for (const Color32 each : {c, Color32(255, 0, 128, 1), Color32(0, 0, 0, 0), Color32(255, 255, 255, 255)}) {
        EXPECT_EQ(Color32Extension::ToColor32(Color32Extension::ToUInt(each)), each);
        EXPECT_EQ(Color32Extension::ToColor32(static_cast<std::uint32_t>(Color32Extension::ToInt(each))), each);
    }
    // 0.5 * 255 is 127.5, which is rounded up to 128, or 80 in hex. Channels outside 0 to 1 are
    // clamped first, as the 2 and the -1 in the next case show.
    EXPECT_EQ(ColorExtension::ToHex(Color(1, 0.5F, 0, 1)), "#FF8000FF");
    EXPECT_EQ(ColorExtension::ToHex(Color(2, -1, 0.2F, 0.5F)), "#FF003380");
}

TEST(ColorExtensionTest, ShiftsAndMeasures) {
    // 250 + 10 stops at 255 instead of wrapping round to 4, and alpha is not shifted.
    EXPECT_EQ(Color32Extension::Shift(Color32(250, 10, 0, 7), 10), Color32(255, 20, 10, 7));
    const Color shifted = ColorExtension::Shift(Color(0.95F, 0.5F, 0.0F, 0.3F), 0.1F);
    EXPECT_FLOAT_EQ(shifted.r, 1.0F);
    EXPECT_FLOAT_EQ(shifted.g, 0.6F);
    EXPECT_FLOAT_EQ(shifted.a, 0.3F);

    EXPECT_FLOAT_EQ(ColorExtension::GetHue(Color::green), 120.0F);
    EXPECT_FLOAT_EQ(ColorExtension::GetHue(Color::blue), 240.0F);
    EXPECT_FLOAT_EQ(ColorExtension::GetHue(Color::cyan), 180.0F);
    EXPECT_FLOAT_EQ(ColorExtension::GetHue(Color::magenta), 300.0F);
    // A grey has no spread between its channels, so its hue is undefined and given as 0.
    EXPECT_FLOAT_EQ(ColorExtension::GetHue(Color(0.4F, 0.4F, 0.4F)), 0.0F);
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation(Color::red), 1.0F);
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation(Color::gray), 0.0F);
    // The spread is divided by the sum of the largest and smallest channel: 0.5 / 1.0. Dividing by
    // the largest alone would give about 0.67.
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation(Color(0.75F, 0.25F, 0.25F)), 0.5F);
    EXPECT_FLOAT_EQ(ColorExtension::GetBrightness(Color(0.75F, 0.25F, 0.5F)), 0.5F);
    EXPECT_FLOAT_EQ(Color32Extension::GetHue(Color32(0, 255, 0, 255)), 120.0F);
    EXPECT_FLOAT_EQ(ColorExtension::SetA(Color::red, 0.25F).a, 0.25F);
}

TEST(BezierTest, PointsAndCurves) {
    const Vector3 start(0, 0, 0);
    const Vector3 end(4, 0, 0);
    const Vector3 pivot(2, 4, 0);
    ExpectVector(Modules::Bezier::GetQuadraticPoint(start, end, pivot, 0), start);
    // At the middle the weights are 1/4, 1/2 and 1/4: x is 0.5 * 2 + 0.25 * 4 = 2 and y is 0.5 * 4
    // = 2. The pivot comes after both ends in the argument list.
    ExpectVector(Modules::Bezier::GetQuadraticPoint(start, end, pivot, 0.5F), Vector3(2, 2, 0));
    ExpectVector(Modules::Bezier::GetQuadraticPoint(start, end, pivot, 1), end);
    // The weights here are 1/8, 3/8, 3/8 and 1/8, so y is 3/8 * 4 + 3/8 * 4 = 3.
    ExpectVector(Modules::Bezier::GetCubicPoint(start, end, Vector3(0, 4, 0), Vector3(4, 4, 0), 0.5F),
                 Vector3(2, 3, 0));
    ExpectVector(Modules::Bezier::GetCubicPoint(start, end, Vector3(0, 4, 0), Vector3(4, 4, 0), 1), end);
    ExpectVector(Modules::Bezier::GetLinearPoint(start, end, 0.25F), Vector3(1, 0, 0));

    // A curve leaves out its start and includes its end: four points lie at t = 1/4, 2/4, 3/4 and
    // 1.
    const std::vector<Vector3> line = Modules::Bezier::GetLinearCurve(start, end, 4);
    ASSERT_EQ(line.size(), 4U);
    for (int i = 0; i < 4; ++i) {
        ExpectVector(line[static_cast<std::size_t>(i)], Vector3(static_cast<float>(i + 1), 0, 0));
    }
    EXPECT_TRUE(Modules::Bezier::GetLinearCurve(start, end, 0).empty());

    // Without curviness the pivot is the midpoint, which makes the points as evenly spaced as on
    // the straight line.
    const std::vector<Vector3> flat = Modules::Bezier::GetQuadraticCurve(start, end, 0.0F, 4);
    ASSERT_EQ(flat.size(), line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        ExpectVector(flat[i], line[i]);
    }
    // Curviness 1 puts the pivot 2 to the left of the direction from end to start, below the line: the middle
    // point of the curve lies halfway there.
    const std::vector<Vector3> bent = Modules::Bezier::GetQuadraticCurve(start, end, 1.0F, 2);
    ExpectVector(bent[0], Vector3(2, -1, 0));
    ExpectVector(bent[1], end);
    // This line runs along z and has no direction in the x-y plane, so there is no sideways to
    // bend to and the curve stays straight.
    const std::vector<Vector3> vertical = Modules::Bezier::GetQuadraticCurve(start, Vector3(0, 0, 4), 1.0F, 2);
    ExpectVector(vertical[0], Vector3(0, 0, 2));

    // A plain cubic would weight a shared pivot by 3t(1 - t), the quadratic by 2t(1 - t). At t =
    // 1/3 that is a height of about 2.67 against 1.78, so equal pivots must be treated as a
    // quadratic.
    const std::vector<Vector3> samePivots = Modules::Bezier::GetCubicCurve(start, end, pivot, pivot, 3);
    const std::vector<Vector3> quadratic = Modules::Bezier::GetQuadraticCurve(start, end, pivot, 3);
    for (std::size_t i = 0; i < quadratic.size(); ++i) {
        ExpectVector(samePivots[i], quadratic[i]);
    }
}

// Values are compared by position, so a solver that returns the right roots in another order
// fails. NaN never equals itself and needs its own check. The size is asserted first because the
// loop indexes both lists; that assertion leaves only this helper, not the calling test.
void ExpectRoots(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (std::isnan(expected[i])) {
            EXPECT_TRUE(std::isnan(actual[i])) << "value " << i << " is " << actual[i];
        } else {
            EXPECT_NEAR(actual[i], expected[i], 2e-4F) << "value " << i;
        }
    }
}

// A repeated root is listed once, after the simple one, so the length of the result varies.
TEST(PolynomialTest, CubicRootsOfKnownPolynomials) {
    // (x - 1)(x - 2)(x - 3): three simple roots in the trigonometric order.
    ExpectRoots(CubicFunction::Solutions(1, -6, 11, -6), {1, 3, 2});
    // The same scaled: the leading coefficient divides out.
    ExpectRoots(CubicFunction::Solutions(2, -12, 22, -12), {1, 3, 2});
    // x^3 - 8: one real root and a complex pair.
    ExpectRoots(CubicFunction::Solutions(1, 0, 0, -8), {2});
    // (x - 1)^2 (x + 2): the double root is kept.
    ExpectRoots(CubicFunction::Solutions(1, 0, -3, 2), {-2, 1});
    // (x + 1)^2 (x - 2): the same with the sign of R turned.
    ExpectRoots(CubicFunction::Solutions(1, 0, -3, -2), {2, -1});
    // (x - 1)^2 (x - 3) with a shift.
    ExpectRoots(CubicFunction::Solutions(1, -5, 7, -3), {3, 1});
    // (x - 1)^3: a triple root, once.
    ExpectRoots(CubicFunction::Solutions(1, -3, 3, -1), {1});
    // a = 0: the quadratic x^2 - 3x + 2 and the linear 2x - 4.
    ExpectRoots(CubicFunction::Solutions(0, 1, -3, 2), {2, 1});
    ExpectRoots(CubicFunction::Solutions(0, 0, 2, -4), {2});
    // x^2 + 1 has no real root, and the list is empty; the quartic solver below marks such roots
    // with NaN instead.
    ExpectRoots(CubicFunction::Solutions(0, 1, 0, 1), {});
}

TEST(PolynomialTest, QuarticRootsOfKnownPolynomials) {
    const float nan = std::nanf("");
    // alpha = 0 with b = 0: x^4 - 5x^2 + 4 and x^4 - 1.
    ExpectRoots(QuadraticFunction::Solutions(1, 0, -5, 0, 4), {2, -2, 1, -1});
    // x^2 is either 1 or -1: the first gives the real pair, the second the two NaN places.
    ExpectRoots(QuadraticFunction::Solutions(1, 0, 0, 0, -1), {1, -1, nan, nan});
    // alpha = 0 with b != 0, shifted back by -b/4: (x - 1)(x - 2)(x - 3)(x - 4) and (x - 0.5)(x - 1.5)(x + 2)(x - 4).
    ExpectRoots(QuadraticFunction::Solutions(1, -10, 35, -50, 24), {4, 1, 3, 2});
    // The shift is 4/4 = 1. Taken off the roots it leaves 3, -3, 0.5 and -0.5, pairs that mirror
    // each other, so the shifted polynomial has only even powers.
    ExpectRoots(QuadraticFunction::Solutions(1, -4, -3.25F, 14.5F, -6), {4, -2, 1.5F, 0.5F});
    // The general path: (x - 1)(x - 2)(x - 3)(x + 1), (x - 1)(x - 2)(x - 3)(x - 5) and a double root, (x - 1)^2 (x -
    // 2)(x - 3).
    ExpectRoots(QuadraticFunction::Solutions(1, -5, 5, 5, -6), {2, 1, 3, -1});
    ExpectRoots(QuadraticFunction::Solutions(1, -11, 41, -61, 30), {5, 1, 3, 2});
    // Unlike in the cubic solver, the double root fills two places.
    ExpectRoots(QuadraticFunction::Solutions(1, -7, 17, -17, 6), {3, 2, 1, 1});
    // No real roots: x^4 + 1 (alpha = 0) and x^4 + x + 2.
    ExpectRoots(QuadraticFunction::Solutions(1, 0, 0, 0, 1), {nan, nan, nan, nan});
    // x^4 + x + 2 stays above 1.5 everywhere, so no value may be a real number.
    for (const float value : QuadraticFunction::Solutions(1, 0, 0, 1, 2)) {
        EXPECT_TRUE(std::isnan(value)) << value;
    }
}

} // namespace UtilTests

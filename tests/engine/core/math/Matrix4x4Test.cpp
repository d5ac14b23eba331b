/*
 * Checks 4x4 transforms by building them from known parts and comparing products, inverses and
 * mapped points with independently derived values. A shared table of position, rotation and scale
 * feeds both the inverse and the decomposition checks. Points are column vectors multiplied on the
 * right, so in a product the rightmost factor acts first. Projections look along +z and map depth
 * to the range -1 to 1.
 */
#include "engine/core/math/Matrix4x4.h"

#include "runtime/Errors.h"
#include "tests/engine/core/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

// The parts of one transform, with the rotation as Euler angles in degrees.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Built on the first call and returned by reference, so the tests that use it share one table.
const std::vector<TrsCase>& TrsCases() {
    // The rows include uneven scale, a position some 2000 units out, a 90 degree turn about x,
    // where Euler angles become ambiguous, and a negative scale.
    static const std::vector<TrsCase> cases = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {30, 45, 60}, {2, 3, 4}},
        {{-100, 0.5f, 2000}, {-80, 170, 5}, {0.1f, 0.1f, 0.1f}},
        {{5, -5, 5}, {90, 10, 0}, {1, 7, 0.5f}},
        {{0, 1, 0}, {12, -33, 270}, {-2, 1, 1}}, // mirrored
    };
    return cases;
}

TEST(Matrix4x4Test, InverseTimesMatrixIsIdentity) {
    for (const auto& c : TrsCases()) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // Float products lose about 1e-7 of the translation's size; a wrong inverse is off by far more.
        const float tolerance = 1e-5f * (1.0f + c.position.magnitude());
        EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity, tolerance)) << c.position.ToString();
        EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity, tolerance)) << c.position.ToString();
    }
    Matrix4x4 general;
    // Filled column by column, so the bottom row is 3, 0, 1, 5. An inverse that assumes a bottom
    // row of 0, 0, 0, 1 would fail here.
    const float entries[16] = {2, -1, 0, 3, 1, 4, -2, 0, 0.5f, 0, 3, 1, -1, 2, 1, 5};
    for (int i = 0; i < 16; ++i) {
        general[i] = entries[i];
    }
    EXPECT_TRUE(Near(general.inverse() * general, Matrix4x4::identity, 1e-5f));
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_TRUE(Near(projection.inverse() * projection, Matrix4x4::identity, 1e-4f));
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    // A zero scale flattens y and cannot be undone; the inverse is then the zero matrix, not one
    // full of infinities.
    EXPECT_TRUE(ExactlyEqual(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero));
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).determinant(), 0.0f);
}

TEST(Matrix4x4Test, TrsDecomposesIntoItsParts) {
    for (const auto& c : TrsCases()) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_TRUE(Near(m.GetPosition(), c.position));
        // A mirrored matrix does not record which axis was negated. The expected result puts the
        // minus on x, so a row with a negative y or z would not come back as it was written.
        EXPECT_TRUE(Near(m.lossyScale(), c.scale, 1e-5f)) << c.euler.ToString();
        // Rotations are compared by angle because the recovered quaternion may have the opposite
        // sign.
        EXPECT_TRUE(SameRotation(m.rotation(), rotation, 1e-2f)) << c.euler.ToString();
        EXPECT_TRUE(Near(Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale()), m, 1e-3f));
        // T * R * S: scale first, then rotate, then move.
        const Vector3 p{0.5f, -1, 2};
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), rotation * Vector3::Scale(c.scale, p) + c.position, 1e-3f));
        // A direction is scaled and rotated but not moved, so the position is missing from the
        // expected value.
        EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-4f));
        EXPECT_TRUE(
            Near(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale), 1e-3f));
    }
}

TEST(Matrix4x4Test, DeterminantAndTranspose) {
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    // A pure rotation keeps volume and handedness, hence 1; the mirrored scale below gives -1.
    EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30)).determinant(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({-1, 1, 1}).determinant(), -1.0f);
    EXPECT_FLOAT_EQ(Matrix4x4::Translate({5, 6, 7}).determinant(), 1.0f);

    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 3});
    const Matrix4x4 t = m.transpose();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Transposing only moves elements, so exact equality holds.
            EXPECT_EQ(t(row, col), m(col, row));
        }
    }
    // Both are (1, 2, 3, 1): the translation moves from the last column to the last row.
    EXPECT_TRUE(Near(t.GetRow(3), m.GetColumn(3)));
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4Test, ElementAccessIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate({5, 6, 7});
    EXPECT_EQ(m(0, 3), 5.0f);
    // Row r and column c are stored at r + 4 * c, so the x translation in row 0, column 3 is
    // element 12.
    EXPECT_EQ(m[12], 5.0f);
    EXPECT_TRUE(Near(m.GetColumn(3), {5, 6, 7, 1}));
    // Row 1 holds the y axis of the identity followed by the y translation.
    EXPECT_TRUE(Near(m.GetRow(1), {0, 1, 0, 6}));
    m.SetRow(3, {1, 2, 3, 4});
    EXPECT_EQ(m(3, 0), 1.0f);
    m.SetColumn(1, {9, 8, 7, 6});
    EXPECT_EQ(m(2, 1), 7.0f);
    EXPECT_THROW((void)m(4, 0), Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW((void)m[16], Runtime::ArgumentOutOfRangeError);
    EXPECT_THROW((void)m.GetColumn(-1), Runtime::ArgumentOutOfRangeError);
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity;
    // The transformed w becomes 2, so MultiplyPoint halves the result. MultiplyPoint3x4 ignores
    // the bottom row, and the Vector4 product returns w undivided.
    m(3, 3) = 2.0f;
    EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 6}), {1, 2, 3}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6}));
    EXPECT_TRUE(Near(m * Vector4(2, 4, 6, 1), {2, 4, 6, 2}));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumOntoTheClipCube) {
    const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 100;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the view height at distance 1, which is tan(30 degrees), about 0.577. It grows in
    // proportion to the distance.
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zNear}), {0, 0, -1}, 1e-5f));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, zFar}), {0, 0, 1}, 1e-4f));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, zNear * halfHeight, zNear}), {0, 1, -1}, 1e-5f));
    // The left edge at the far plane; width is height times aspect.
    EXPECT_TRUE(Near(p.MultiplyPoint({-zFar * halfHeight * aspect, 0, zFar}), {-1, 0, 1}, 1e-4f));
    // Depth grows monotonically between the planes.
    EXPECT_LT(p.MultiplyPoint({0, 0, 1}).z, p.MultiplyPoint({0, 0, 2}).z);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheClipCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, 10}), {1, 1, 1}));
    // Depth is linear here, so the midpoint (0.5 + 10) / 2 = 5.25 maps to 0.
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 5.25f}), {0, 0, 0}));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from{1, 2, 3};
    const Vector3 to{4, 2, 7};
    // The offset to the target is (3, 0, 4) with length 5, so local forward becomes (0.6, 0, 0.8)
    // and the target sits 5 units ahead.
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    EXPECT_TRUE(Near(m.GetPosition(), from));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), (to - from).normalized()));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward * 5.0f), to, 1e-5f));
    // Up stays exactly vertical only because viewer and target are at the same height.
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up));
    // Its inverse is the view matrix: the target lies straight ahead of the viewer.
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(to), {0, 0, 5}, 1e-5f));
}

} // namespace
} // namespace Engine

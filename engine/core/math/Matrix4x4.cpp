/*
 * Reads, inverts, takes apart, builds and multiplies matrices held in one column-major array. The
 * indexed accessors check their range, while the products and point transforms use fixed offsets
 * into the array. The rigid and scaling builders all go through TRS, and the projections fill in a
 * zeroed matrix. The inverse and the determinant share one set of minors computed in double.
 * lossyScale() and rotation() read the columns back and must agree on where a mirroring is
 * recorded.
 */
#include "engine/core/math/Matrix4x4.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

void CheckIndex(int index, int count, const char* name) {
    // Negative values have to be caught here, because the callers cast the index to an unsigned
    // type afterwards.
    if (index < 0 || index >= count) {
        throw Runtime::ArgumentOutOfRangeError(name, "Invalid matrix index!");
    }
}

// The 2x2 minors of the top two and bottom two rows, shared by the determinant and the inverse (Laplace
// expansion along the row pairs). Computed in double: the inverse of a TRS matrix then comes back exact to
// float precision even for large translations.
struct Minors {
    // The elements as [row][col], widened to double. A product of two floats is exact in double,
    // so the minors lose nothing before their subtraction.
    double a[4][4];
    // Minors of rows 0 and 1, for the column pairs 01, 02, 03, 12, 13 and 23 in that order.
    double s[6];
    // Minors of rows 2 and 3, with the same column pairs at the same indices.
    double c[6];
    double determinant;
};

Minors ComputeMinors(const Matrix4x4& m) {
    Minors r{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r.a[row][col] = m(row, col);
        }
    }
    const auto& a = r.a;
    r.s[0] = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    r.s[1] = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    r.s[2] = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    r.s[3] = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    r.s[4] = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    r.s[5] = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    r.c[5] = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    r.c[4] = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    r.c[3] = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    r.c[2] = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    r.c[1] = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    r.c[0] = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    // Each s[k] pairs with c[5 - k], which covers the other two columns: s[0] uses columns 0 and
    // 1, c[5] columns 2 and 3. The signs follow from the column permutation, so reordering either
    // array would break them.
    r.determinant =
        r.s[0] * r.c[5] - r.s[1] * r.c[4] + r.s[2] * r.c[3] + r.s[3] * r.c[2] - r.s[4] * r.c[1] + r.s[5] * r.c[0];
    return r;
}

// The rotation matrix of q (expected to be unit length) as three columns.
void RotationColumns(const Quaternion& q, Vector3& c0, Vector3& c1, Vector3& c2) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each column is where one axis ends up. For +90 degrees about y, yy and wy are both 0.5, so
    // c0 = (0, 0, -1) and c2 = (1, 0, 0): forward turns into right. A q that is not unit length
    // gives columns that are generally not a pure rotation.
    c0 = {1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
    c1 = {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
    c2 = {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
}

} // namespace

float Matrix4x4::operator()(int row, int col) const {
    CheckIndex(row, 4, "row");
    CheckIndex(col, 4, "column");
    // Row 1, column 2 is element 2 * 4 + 1 = 9.
    return values[static_cast<std::size_t>(col) * 4 + static_cast<std::size_t>(row)];
}

float& Matrix4x4::operator()(int row, int col) {
    CheckIndex(row, 4, "row");
    CheckIndex(col, 4, "column");
    return values[static_cast<std::size_t>(col) * 4 + static_cast<std::size_t>(row)];
}

float Matrix4x4::operator[](int index) const {
    CheckIndex(index, 16, "index");
    return values[static_cast<std::size_t>(index)];
}

float& Matrix4x4::operator[](int index) {
    CheckIndex(index, 16, "index");
    return values[static_cast<std::size_t>(index)];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index, 4, "index");
    const auto base = static_cast<std::size_t>(index) * 4;
    return {values[base], values[base + 1], values[base + 2], values[base + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index, 4, "index");
    const auto row = static_cast<std::size_t>(index);
    // Neighbours in a row lie four elements apart, since the array runs down the columns.
    return {values[row], values[row + 4], values[row + 8], values[row + 12]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckIndex(index, 4, "index");
    const auto base = static_cast<std::size_t>(index) * 4;
    values[base] = column.x;
    values[base + 1] = column.y;
    values[base + 2] = column.z;
    values[base + 3] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    CheckIndex(index, 4, "index");
    const auto r = static_cast<std::size_t>(index);
    values[r] = row.x;
    values[r + 4] = row.y;
    values[r + 8] = row.z;
    values[r + 12] = row.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    const Minors m = ComputeMinors(*this);
    // Only an exact zero counts as singular; a nearly singular matrix is still inverted and may
    // give huge elements. The test is on the double value: a uniform scale of 1e-16 has
    // determinant 1e-48, which determinant() returns as 0 in float but which is still inverted
    // here.
    if (m.determinant == 0.0) {
        return zero;
    }
    const auto& a = m.a;
    const auto& s = m.s;
    const auto& c = m.c;
    // The adjugate, already transposed: b[row][col] is the cofactor of element (col, row). The two
    // left columns combine the top rows with the c minors, the two right columns the bottom rows
    // with the s minors.
    const double b[4][4] = {
        {a[1][1] * c[5] - a[1][2] * c[4] + a[1][3] * c[3], -a[0][1] * c[5] + a[0][2] * c[4] - a[0][3] * c[3],
         a[3][1] * s[5] - a[3][2] * s[4] + a[3][3] * s[3], -a[2][1] * s[5] + a[2][2] * s[4] - a[2][3] * s[3]},
        {-a[1][0] * c[5] + a[1][2] * c[2] - a[1][3] * c[1], a[0][0] * c[5] - a[0][2] * c[2] + a[0][3] * c[1],
         -a[3][0] * s[5] + a[3][2] * s[2] - a[3][3] * s[1], a[2][0] * s[5] - a[2][2] * s[2] + a[2][3] * s[1]},
        {a[1][0] * c[4] - a[1][1] * c[2] + a[1][3] * c[0], -a[0][0] * c[4] + a[0][1] * c[2] - a[0][3] * c[0],
         a[3][0] * s[4] - a[3][1] * s[2] + a[3][3] * s[0], -a[2][0] * s[4] + a[2][1] * s[2] - a[2][3] * s[0]},
        {-a[1][0] * c[3] + a[1][1] * c[1] - a[1][2] * c[0], a[0][0] * c[3] - a[0][1] * c[1] + a[0][2] * c[0],
         -a[3][0] * s[3] + a[3][1] * s[1] - a[3][2] * s[0], a[2][0] * s[3] - a[2][1] * s[1] + a[2][2] * s[0]},
    };
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The division is done in double and narrowed only afterwards, so rounding to float
            // happens once, at the end.
            result(row, col) = static_cast<float>(b[row][col] / m.determinant);
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            result(row, col) = (*this)(col, row);
        }
    }
    return result;
}

float Matrix4x4::determinant() const {
    return static_cast<float>(ComputeMinors(*this).determinant);
}

bool Matrix4x4::isIdentity() const {
    // The comparison has no tolerance, so a product that should cancel out but carries rounding
    // error is not reported as the identity.
    return ExactlyEqual(*this, identity);
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0 = GetColumn(0).xyz();
    const Vector3 c1 = GetColumn(1).xyz();
    const Vector3 c2 = GetColumn(2).xyz();
    // The triple product is the determinant of the upper 3x3, negative when it mirrors. Columns
    // cannot tell which axis was flipped, so x takes the sign: a scale of (1, -2, 3) comes back as
    // (-1, 2, 3). Two flipped axes cancel and leave no sign.
    const float mirror = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // The first column is not consulted, so a mirroring does not show here; lossyScale() puts it
    // on x to match. Moving the sign to another axis there would stop the two from rebuilding the
    // matrix.
    return Quaternion::LookRotation(GetColumn(2).xyz(), GetColumn(1).xyz());
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector4 r = *this * Vector4(point, 1.0f);
    // With a bottom row of (0, 0, 0, 1), as TRS produces, w is 1 and the divide changes nothing.
    // Under Perspective, w is the view-space z.
    return Vector3{r.x, r.y, r.z} / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    const auto& v = values;
    return {v[0] * point.x + v[4] * point.y + v[8] * point.z + v[12],
            v[1] * point.x + v[5] * point.y + v[9] * point.z + v[13],
            v[2] * point.x + v[6] * point.y + v[10] * point.z + v[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    const auto& v = values;
    return {v[0] * vector.x + v[4] * vector.y + v[8] * vector.z, v[1] * vector.x + v[5] * vector.y + v[9] * vector.z,
            v[2] * vector.x + v[6] * vector.y + v[10] * vector.z};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Vector3 c0;
    Vector3 c1;
    Vector3 c2;
    RotationColumns(rotation, c0, c1, c2);
    // Scaling the columns of R equals multiplying by S on the right, so scale acts along the
    // object's own axes before the rotation. The w values 0, 0, 0, 1 form the bottom row that lets
    // only points, not directions, pick up the position.
    return {Vector4(c0 * scale.x, 0.0f), Vector4(c1 * scale.y, 0.0f), Vector4(c2 * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
    return TRS(vector, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    return TRS(Vector3::zero, q, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
    return TRS(Vector3::zero, Quaternion::identity, vector);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // The scale that brings the top edge of the view to y = 1: at 90 degrees f is 1, so a point as
    // high as it is deep lands on the edge.
    const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 m;
    m(0, 0) = f / aspect;
    m(1, 1) = f;
    // With zNear 1 and zFar 3 these two terms are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives 3
    // / 3 = 1, and z = 2 gives 0.5, so depth is not linear. zNear must be above 0, as at 0 every
    // depth maps to 1.
    m(2, 2) = (zFar + zNear) / depth;
    m(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies view z into w for the later divide; m(3, 3) stays 0 so that nothing is added to it.
    m(3, 2) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    // Opposite bounds must differ, as their differences are divisors. With left 0 and right 10 the
    // scale is 0.2 and the offset -1, so 0 maps to -1 and 10 to 1.
    m(0, 0) = 2.0f / (right - left);
    m(1, 1) = 2.0f / (top - bottom);
    m(2, 2) = 2.0f / (zFar - zNear);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    m(3, 3) = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

std::string Matrix4x4::ToString() const {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", (*this)(row, 0), (*this)(row, 1), (*this)(row, 2),
                            (*this)(row, 3));
    }
    return text;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The sum goes into a separate matrix, so assigning the product back to one of its operands
    // works.
    Matrix4x4 result;
    for (std::size_t col = 0; col < 4; ++col) {
        for (std::size_t row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (std::size_t k = 0; k < 4; ++k) {
                sum += a.values[k * 4 + row] * b.values[col * 4 + k];
            }
            result.values[col * 4 + row] = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    const auto& e = m.values;
    return {e[0] * v.x + e[4] * v.y + e[8] * v.z + e[12] * v.w, e[1] * v.x + e[5] * v.y + e[9] * v.z + e[13] * v.w,
            e[2] * v.x + e[6] * v.y + e[10] * v.z + e[14] * v.w, e[3] * v.x + e[7] * v.y + e[11] * v.z + e[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col) {
        // The tolerance applies to each column alone, so small differences in several columns do
        // not add up.
        if (!(a.GetColumn(col) == b.GetColumn(col))) {
            return false;
        }
    }
    return true;
}

bool ExactlyEqual(const Matrix4x4& a, const Matrix4x4& b) {
    // Elements compare as floats: 0 equals -0, and a matrix holding NaN is unequal even to itself.
    return a.values == b.values;
}

} // namespace Engine

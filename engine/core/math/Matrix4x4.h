#pragma once
// A 4x4 float matrix for transforms and projections. Column vectors: a point p maps to M * (p, 1), so in
// A * B the matrix B applies first. Stored column-major (values[col * 4 + row]). Conventions and naming:
// see Math.h.

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

#include <array>
#include <string>

namespace Engine {

struct Matrix4x4 {
    // Column-major: values[col * 4 + row]. Zero-initialised.
    std::array<float, 16> values{};

    constexpr Matrix4x4() = default;
    // The matrix with the given columns.
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : values{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
                 column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element at (row, col), both 0..3; out-of-range indices throw Runtime::ArgumentOutOfRangeError.
    float operator()(int row, int col) const;
    float& operator()(int row, int col);
    // Element by column-major index 0..15.
    float operator[](int index) const;
    float& operator[](int index);

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation part (the fourth column's x, y, z).
    Vector3 GetPosition() const { return {values[12], values[13], values[14]}; }

    // The inverse; the zero matrix when this one is singular (determinant exactly 0).
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // The lengths of the first three columns. When the upper 3x3 mirrors (negative determinant), the x
    // scale is reported negative, so that TRS(position, rotation(), lossyScale()) rebuilds a mirrored TRS
    // matrix. Shear is not represented.
    Vector3 lossyScale() const;
    // The rotation part: LookRotation(third column, second column), which ignores scale and tolerates
    // shear. Identity for a zero matrix.
    Quaternion rotation() const;

    // A point through the full matrix with the perspective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // A point through the upper 3x4 part (rotation, scale, translation; no projection).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // A direction through the upper 3x3 part (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;

    // Translation, then rotation, then scale read right to left: M = T * R * S.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& vector);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& vector);
    // A perspective projection for view space as this engine has it (camera at the origin looking along
    // +z, y up, x right). fov is the vertical field of view in degrees. Clip space: after the divide by
    // w (= view z), x and y are in [-1, 1] and z goes from -1 at zNear to +1 at zFar.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    // An orthographic projection of the box [left, right] x [bottom, top] x [zNear, zFar] of view space (as
    // for Perspective) onto [-1, 1] in each axis, zNear to -1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The object-to-world matrix of something standing at from with +z facing to and +y as close to up as
    // possible: TRS(from, LookRotation(to - from, up), one). A camera's view matrix is its inverse.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    // Four rows of four numbers with five decimals, for logs and test messages.
    std::string ToString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
// Approximate, column by column as Vector4 (squared distance below 1e-10).
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
bool ExactlyEqual(const Matrix4x4& a, const Matrix4x4& b);

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4{1.0f, 0.0f, 0.0f, 0.0f}, Vector4{0.0f, 1.0f, 0.0f, 0.0f},
                                               Vector4{0.0f, 0.0f, 1.0f, 0.0f}, Vector4{0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

} // namespace Engine

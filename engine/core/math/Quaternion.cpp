#include "engine/core/math/Quaternion.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// The quaternion of the rotation whose matrix has the given orthonormal columns (the images of +x, +y and
// +z). Shepperd's method: divide by the largest of the four candidate terms so no step loses precision.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const double m00 = right.x, m10 = right.y, m20 = right.z;
    const double m01 = up.x, m11 = up.y, m21 = up.z;
    const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    double qx = 0.0;
    double qy = 0.0;
    double qz = 0.0;
    double qw = 1.0;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

// An angle in degrees wrapped into [0, 360) after rounding to float (a tiny negative angle would otherwise
// round up to exactly 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const auto result = static_cast<float>(wrapped);
    if (result >= 360.0f || result == 0.0f) {
        return 0.0f; // also turns -0 into +0
    }
    return result;
}

// The one switch over the components: the const operator[] reads through it, the non-const one writes
// through the same reference.
const float& Component(const Quaternion& value, int index) {
    switch (index) {
    case 0:
        return value.x;
    case 1:
        return value.y;
    case 2:
        return value.z;
    case 3:
        return value.w;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Quaternion index!");
    }
}

} // namespace

float Quaternion::operator[](int index) const {
    return Component(*this, index);
}

float& Quaternion::operator[](int index) {
    // *this is not const here, so writing through the component's reference is sound.
    return const_cast<float&>(Component(*this, index));
}

Vector3 Quaternion::eulerAngles() const {
    // With R = Ry * Rx * Rz the matrix entries give: R12 = -sin x, (R10, R11) = cos x (sin z, cos z) and
    // (R02, R22) = cos x (sin y, cos y). Work in double from the normalised quaternion.
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (length == 0.0) {
        return Vector3::zero;
    }
    const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r02 = 2.0 * (qx * qz + qw * qy);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    const double cosX = std::hypot(r10, r11);
    const double ax = std::atan2(-r12, cosX);
    double ay = 0.0;
    double az = 0.0;
    if (cosX < 1e-6) {
        // Gimbal lock: the y and z turns act about the same world axis. Put all of it into y; with z = 0,
        // R00 = cos y and R20 = -sin y whatever x is.
        ay = std::atan2(-r20, r00);
    } else {
        ay = std::atan2(r02, r22);
        // z from what is left after undoing y and x: M = Rx^T * Ry^T * R, whose first column is
        // (cos z, sin z, 0). Near gimbal lock this absorbs the noise in y, so the angles still compose to
        // this rotation.
        const double cy = std::cos(ay), sy = std::sin(ay);
        const double cx = std::cos(ax), sx = std::sin(ax);
        // Ry^T * first column of R.
        const double t0 = cy * r00 - sy * r20;
        const double t1 = r10;
        const double t2 = sy * r00 + cy * r20;
        // Rx^T * (t0, t1, t2).
        az = std::atan2(cx * t1 + sx * t2, t0);
    }
    return {WrapDegrees(ax * kRadToDeg), WrapDegrees(ay * kRadToDeg), WrapDegrees(az * kRadToDeg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const double halfSine = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    angle = static_cast<float>(2.0 * std::atan2(halfSine, double(q.w)) * kRadToDeg);
    if (halfSine < 1e-7) {
        axis = Vector3::right;
        return;
    }
    axis = Vector3{static_cast<float>(q.x / halfSine), static_cast<float>(q.y / halfSine),
                   static_cast<float>(q.z / halfSine)};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < Mathf::Epsilon) {
        return identity;
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    const double cx = std::cos(hx), sx = std::sin(hx);
    const double cy = std::cos(hy), sy = std::sin(hy);
    const double cz = std::cos(hz), sz = std::sin(hz);
    // The product qY * qX * qZ written out.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-20) {
        return identity;
    }
    const double half = angle * kDegToRad * 0.5;
    const double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) {
        return identity;
    }
    const Vector3 side = Vector3::Cross(upwards, f);
    const float sideLength = side.magnitude();
    if (sideLength <= 1e-6f * upwards.magnitude()) {
        return FromToRotation(Vector3::forward, f);
    }
    const Vector3 r = side / sideLength;
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from == Vector3::zero || to == Vector3::zero) {
        return identity;
    }
    // (from x to, 1 + from . to) normalised is the half-angle quaternion of the turn; it degenerates only
    // for opposite directions, where any perpendicular axis does.
    const float w = 1.0f + Vector3::Dot(from, to);
    if (w < 1e-6f) {
        const Vector3 axis = std::fabs(from.x) < 0.57f ? Vector3::Cross(from, Vector3::right).normalized()
                                                       : Vector3::Cross(from, Vector3::up).normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(from, to);
    return Normalize({c.x, c.y, c.z, w});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength == 0.0f) {
        return {-q.x, -q.y, -q.z, q.w};
    }
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The angle of the relative rotation, from atan2 so that small angles stay accurate.
    const Quaternion r = Normalize(Inverse(a) * b);
    const double vector = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    return static_cast<float>(2.0 * std::atan2(vector, std::fabs(double(r.w))) * kRadToDeg);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion qa = Normalize(a);
    Quaternion qb = Normalize(b);
    double cosine = Dot(qa, qb);
    if (cosine < 0.0) {
        // q and -q are the same rotation; go the shorter way.
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        cosine = -cosine;
    }
    double wa = 1.0 - t;
    double wb = t;
    if (cosine < 0.9999) {
        const double angle = std::acos(cosine);
        const double sine = std::sin(angle);
        wa = std::sin((1.0 - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    return Normalize({static_cast<float>(wa * qa.x + wb * qb.x), static_cast<float>(wa * qa.y + wb * qb.y),
                      static_cast<float>(wa * qa.z + wb * qb.z), static_cast<float>(wa * qa.w + wb * qb.w)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    const float v = t * sign;
    return Normalize({u * a.x + v * b.x, u * a.y + v * b.y, u * a.z + v * b.z, u * a.w + v * b.w});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

} // namespace Engine

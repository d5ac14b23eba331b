/*
 * Provides the comparison helpers as gtest assertion results, so EXPECT_TRUE prints their message
 * on failure and callers can stream more text after it. Vectors and matrices are compared element
 * by element against an absolute tolerance, while rotations are compared by the angle between
 * them. The functions are inline because several test sources include this header.
 */
#pragma once
// Tolerant comparisons for the maths tests, with messages that print both values.

#include "engine/core/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {

// The tolerance is inclusive and applies to each axis separately, not to the distance between the
// points. NaN fails the comparison and is reported as a mismatch.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual.ToString() << " expected " << expected.ToString()
                                         << " (tolerance " << tolerance << ")";
}

// The type of the first argument selects the overload, so callers can pass the expected value as a
// braced list.
inline ::testing::AssertionResult Near(const Vector4& actual, const Vector4& expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance && std::fabs(actual.w - expected.w) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual.ToString() << " expected " << expected.ToString()
                                         << " (tolerance " << tolerance << ")";
}

// The same rotation (q or -q) within toleranceDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees = 1e-2f) {
    // Comparing components would reject -q, although it turns vectors exactly as q does.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual.ToString() << " expected " << expected.ToString() << ", "
                                         << angle << " degrees apart";
}

inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) {
        // Written as a negated <= so that a NaN difference fails; a plain > would be false for NaN
        // and let it pass.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << "element " << i << " differs; got\n"
                                                 << actual.ToString() << "expected\n"
                                                 << expected.ToString();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace Engine::Testing

#include "framework/util/CubicFunction.h"

#include "engine/assets/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

BRINDLE_COMPONENT(CubicFunction);

namespace {

// 2π/3 in single precision.
constexpr float kThirdTurn = 2.0943952F;
// How far apart R^2 and Q^3 may lie, relative to the larger, and still stand for a double root: a few units of
// the last place of the terms they are computed from.
constexpr float kDoubleRootTolerance = 1e-5F;

// b x^2 + c x + d = 0, the case a = 0 of the cubic.
std::vector<float> LowerDegree(float b, float c, float d) {
    if (b == 0.0F) {
        if (c == 0.0F) {
            return {};
        }
        return {-d / c};
    }
    const float discriminant = c * c - 4.0F * b * d;
    if (discriminant < 0.0F) {
        return {};
    }
    if (discriminant == 0.0F) {
        return {-c / (2.0F * b)};
    }
    const float root = std::sqrt(discriminant);
    return {(-c + root) / (2.0F * b), (-c - root) / (2.0F * b)};
}

} // namespace

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    if (a == 0.0F) {
        return LowerDegree(b, c, d);
    }
    const float p = b / a;
    const float q = c / a;
    const float r = d / a;
    const float Q = (p * p - 3.0F * q) / 9.0F;
    const float R = (2.0F * p * p * p - 9.0F * p * q + 27.0F * r) / 54.0F;
    const float Q3 = Q * Q * Q;
    const float R2 = R * R;
    const float shift = p / 3.0F;

    const bool doubleRoot = std::fabs(R2 - Q3) <= kDoubleRootTolerance * std::max(R2, std::fabs(Q3));
    if (Q3 > R2 && !doubleRoot) {
        const float theta = std::acos(R / std::sqrt(Q3));
        const float scale = -2.0F * std::sqrt(Q);
        return {scale * std::cos(theta / 3.0F) - shift, scale * std::cos(theta / 3.0F + kThirdTurn) - shift,
                scale * std::cos(theta / 3.0F - kThirdTurn) - shift};
    }
    const float sign = R >= 0.0F ? 1.0F : -1.0F;
    // At a double root the square root term is zero (its rounding error is dropped with it).
    const float radical = doubleRoot ? 0.0F : std::sqrt(R2 - Q3);
    const float A = -sign * std::pow(std::fabs(R) + radical, 0.33333334F);
    const float B = A == 0.0F ? 0.0F : Q / A;
    std::vector<float> roots{A + B - shift};
    if (doubleRoot && A != 0.0F) {
        roots.push_back(-A - shift);
    }
    return roots;
}

/*
 * Finds quartic roots by one of two routes, chosen by whether the linear term vanishes once the
 * cubic term is shifted away. The general route borrows one root from the cubic solver and splits
 * the quartic into two quadratics. Both routes return four values.
 */
#include "framework/util/QuadraticFunction.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/util/CubicFunction.h"

#include <cmath>

BRINDLE_COMPONENT(QuadraticFunction);

std::vector<float> QuadraticFunction::Solutions(float a, float b, float c, float d, float e) {
    (void)a;
    const float alpha = d - b * c / 2.0F + b * b * b / 8.0F;
    const float shift = -b / 4.0F;
    // This case must leave first, because W below can be 0 with it and alpha / W would be 0 / 0:
    // x^4 - 5x^2 + 4 has the cubic root y = -5, and k = 5 then makes W = 0.
    if (alpha == 0.0F) {
        const float b2 = b * b;
        const float P = c - 3.0F * b2 / 8.0F;
        const float S = e - b * d / 4.0F + b2 * c / 16.0F - 3.0F * b2 * b2 / 256.0F;
        const float s = std::sqrt(P * P - 4.0F * S);
        const float outer = std::sqrt((s - P) / 2.0F);
        const float inner = std::sqrt((-P - s) / 2.0F);
        return {outer + shift, -outer + shift, inner + shift, -inner + shift};
    }
    // front() needs a non-empty result; the leading 1 keeps this a true cubic, which has at least
    // one real root.
    const float y = CubicFunction::Solutions(1.0F, -c, b * d - 4.0F * e, -((b * b - 4.0F * c) * e + d * d)).front();
    const float k = b * b / 4.0F - c;
    const float m = b * b / 2.0F - c;
    const float W = std::sqrt(k + y);
    const float plus = std::sqrt(m - y - 2.0F * alpha / W);
    const float minus = std::sqrt(m - y + 2.0F * alpha / W);
    return {(-b / 2.0F + W + plus) / 2.0F, (-b / 2.0F + W - plus) / 2.0F, (-b / 2.0F - W + minus) / 2.0F,
            (-b / 2.0F - W - minus) / 2.0F};
}

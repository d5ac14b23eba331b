/*
 * Drops digits by scaling with a power of ten, so a negative tail clears whole digits: 1234 with
 * -2 gives about 1200.
 */
#include "framework/util/NumericExtension.h"

#include <cmath>

float NumericExtension::Cut(float value, int tail) {
    const float p = std::pow(10.0F, static_cast<float>(tail));
    return std::trunc(value * p) / p;
}

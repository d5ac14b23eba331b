#pragma once
// NumericExtension: clamping of any ordered value, cutting a float to a number of decimals, and the parity of
// 32-bit integers.
//
// Thread: any thread (pure functions).

#include <cstdint>

class NumericExtension {
public:
    // min when value < min, else value when value <= max, else max.
    template <class T> static T Clamp(const T& value, const T& min, const T& max) {
        if (value < min) {
            return min;
        }
        if (value <= max) {
            return value;
        }
        return max;
    }

    // The value cut (toward zero, never rounded) to `tail` decimals: p = 10^tail in single precision, result =
    // trunc(value * p) / p. Cut(1.239, 2) is 1.23, Cut(-1.239, 2) is -1.23. A product beyond the 32-bit range
    // is truncated as a float instead of going through an integer, so no value overflows.
    static float Cut(float value, int tail);

    // The lowest bit of the 32-bit value is 0 / 1 (two's complement, so -3 is odd).
    static bool IsEven(std::int32_t value) noexcept { return (static_cast<std::uint32_t>(value) & 1U) == 0U; }
    static bool IsOdd(std::int32_t value) noexcept { return !IsEven(value); }
};

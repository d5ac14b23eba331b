/*
 * Turns words of a private xorshift128 state into bounded integers and doubles; rejection can make
 * one integer draw consume several words.
 */
#include "engine/core/RandomGenerator.h"

#include "engine/core/RandomSeed.h"
#include "runtime/Errors.h"

#include <climits>

namespace Engine {

RandomGenerator::RandomGenerator() noexcept : state_(RandomState::FromSeed(ClockSeed())) {}

RandomGenerator::RandomGenerator(int seed) noexcept : state_(RandomState::FromSeed(static_cast<std::uint32_t>(seed))) {}

int RandomGenerator::Next() noexcept {
    return static_cast<int>(state_.NextBelow(INT_MAX));
}

int RandomGenerator::Next(int maxValue) {
    if (maxValue < 0) {
        throw Runtime::ArgumentOutOfRangeError("maxValue", "'maxValue' cannot be negative.");
    }
    // A bound of 0 returns 0 without advancing the state.
    return static_cast<int>(state_.NextBelow(static_cast<std::uint32_t>(maxValue)));
}

int RandomGenerator::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw Runtime::ArgumentOutOfRangeError("minValue", "'minValue' cannot be greater than maxValue.");
    }
    // Widening first keeps the subtraction from overflowing: INT_MIN to INT_MAX gives a span of
    // 4294967295, which still fits 32 bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxValue) - minValue);
    return static_cast<int>(minValue + static_cast<std::int64_t>(state_.NextBelow(span)));
}

double RandomGenerator::NextDouble() noexcept {
    // 27 high bits of one word and 26 of the next make a 53-bit integer, scaled by 2^-53.
    const std::uint32_t high = state_.NextUInt() >> 5U;
    const std::uint32_t low = state_.NextUInt() >> 6U;
    // Multiplying by 2^26 lifts high clear of low's 26 bits; the largest result is 1 - 2^-53, so 1
    // never comes out.
    return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) * (1.0 / 9007199254740992.0);
}

} // namespace Engine

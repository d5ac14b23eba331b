#include "engine/core/Random.h"

#include "engine/core/RandomSeed.h"

#include <cmath>

namespace Engine {

namespace {

RandomState& Shared() noexcept {
    static RandomState state = RandomState::FromSeed(ClockSeed());
    return state;
}

} // namespace

RandomState RandomState::FromSeed(std::uint32_t seed) noexcept {
    constexpr std::uint32_t kMultiplier = 1812433253U;
    RandomState state;
    state.s0 = seed;
    state.s1 = kMultiplier * state.s0 + 1U;
    state.s2 = kMultiplier * state.s1 + 1U;
    state.s3 = kMultiplier * state.s2 + 1U;
    return state;
}

std::uint32_t RandomState::NextUInt() noexcept {
    std::uint32_t t = s0 ^ (s0 << 11U);
    s0 = s1;
    s1 = s2;
    s2 = s3;
    s3 = s3 ^ (s3 >> 19U) ^ t ^ (t >> 8U);
    return s3;
}

std::uint32_t RandomState::NextBelow(std::uint32_t bound) noexcept {
    if (bound == 0) {
        return 0;
    }
    // Lemire's method: the high word of x * bound is uniform once the few low words that would favour some
    // results are rejected; threshold = 2^32 mod bound.
    std::uint64_t product = std::uint64_t{NextUInt()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{NextUInt()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32U);
}

float RandomState::NextUnitFloat() noexcept {
    constexpr float kMax = 8388607.0F; // 2^23 - 1, so the largest draw is exactly 1
    return static_cast<float>(NextUInt() >> 9U) / kMax;
}

void Random::InitState(int seed) noexcept {
    Shared() = RandomState::FromSeed(static_cast<std::uint32_t>(seed));
}

RandomState Random::state() noexcept {
    return Shared();
}

void Random::SetState(const RandomState& state) noexcept {
    Shared() = state;
}

int Random::Range(int min, int max) noexcept {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Shared().NextBelow(span)));
}

float Random::Range(float min, float max) noexcept {
    // std::lerp is exact at both ends and never overshoots them, even for spans that overflow a float.
    return std::lerp(min, max, Shared().NextUnitFloat());
}

float Random::value() noexcept {
    return Shared().NextUnitFloat();
}

} // namespace Engine

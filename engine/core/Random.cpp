#include "engine/core/Random.h"

#include "engine/core/RandomSeed.h"

#include <cmath>

namespace Engine {

namespace {

RandomState& Shared() noexcept {
    static RandomState state = RandomState::FromSeed(ClockSeed());
    return state;
}

float Signed(RandomState& state) noexcept {
    return state.NextUnitFloat() * 2.0F - 1.0F;
}

// Rejection from the cube [-1, 1]^3 keeps the points that fall in the ball, which makes them uniform by
// volume; about half of the candidates are kept. minSqrMagnitude also drops points too close to the centre.
Vector3 InsideBall(RandomState& state, float minSqrMagnitude) noexcept {
    for (;;) {
        const Vector3 p(Signed(state), Signed(state), Signed(state));
        const float sqr = p.sqrMagnitude();
        if (sqr <= 1.0F && sqr >= minSqrMagnitude) {
            return p;
        }
    }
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

void Random::SeedRun(std::uint32_t seed) noexcept {
    Shared() = RandomState::FromSeed(seed);
    SetRunSeed(seed);
}

void Random::BeginStage(std::string_view stage, std::int64_t number) noexcept {
    if (RunSeed()) {
        Shared() = RandomState::FromSeed(StageSeed(stage, number));
    }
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

Vector2 Random::insideUnitCircle() noexcept {
    RandomState& state = Shared();
    for (;;) {
        const Vector2 p(Signed(state), Signed(state));
        if (p.x * p.x + p.y * p.y <= 1.0F) {
            return p;
        }
    }
}

Vector3 Random::insideUnitSphere() noexcept {
    return InsideBall(Shared(), 0.0F);
}

Vector3 Random::onUnitSphere() noexcept {
    // A point of the ball pushed out to the surface keeps its direction, which is uniform; points near the
    // centre are dropped so that the division stays accurate.
    const Vector3 p = InsideBall(Shared(), 1e-4F);
    const float length = std::sqrt(p.sqrMagnitude());
    return {p.x / length, p.y / length, p.z / length};
}

Quaternion Random::rotation() noexcept {
    // Shoemake's method: three uniform numbers give a quaternion uniform on the unit 3-sphere.
    constexpr float kTwoPi = 6.283185307179586F;
    RandomState& state = Shared();
    const float u1 = state.NextUnitFloat();
    const float u2 = state.NextUnitFloat() * kTwoPi;
    const float u3 = state.NextUnitFloat() * kTwoPi;
    const float a = std::sqrt(1.0F - u1);
    const float b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

} // namespace Engine

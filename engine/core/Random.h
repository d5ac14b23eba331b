#pragma once
// The engine's shared random generator and the state record behind it.
//
// Engine::Random is one process-wide generator with static draws: integers in [min, max), floats in
// [min, max], `value` in [0, 1], points in the unit disc and ball, on the unit sphere, and uniform
// rotations. At start-up it is seeded from the clock; InitState(seed) makes its sequence deterministic
// (tests, the headless harness), and state()/SetState() save and restore a sequence exactly.
//
// A reproducible run (RandomSeed.h) is started with SeedRun(seed): the shared generator is seeded and the seed
// becomes the run's seed. The game then marks the stages of the run whose draws must not depend on what was drawn
// before them (the game's start, each level it builds) with BeginStage(word, number), which in a seeded run seeds
// the shared generator again with StageSeed(word, number); in a player's run it does nothing, so the generator's
// sequence goes on from the clock's seed as before.
//
// Algorithm: Marsaglia's xorshift128 over four 32-bit words (period 2^128 - 1). A seed fills the words
// with the multiplicative recurrence s[i+1] = 1812433253 * s[i] + 1, which never yields four zero words
// for any seed, so the generator cannot fall into the all-zero fixed point. Integer ranges are drawn
// without modulo bias (a 64-bit multiply with rejection); floats in [0, 1] take the top 23 bits of one
// word divided by 2^23 - 1, so both ends can come out.
//
// Thread: the shared generator is a main-thread facility like the rest of the engine's scene API and takes
// no lock. Code on other threads keeps its own RandomState or RandomGenerator.

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <cstdint>
#include <string_view>

namespace Engine {

// The four words of an xorshift128 generator, with the draws both engine generators share.
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;

    // The state a seed leads to; equal seeds give equal sequences.
    static RandomState FromSeed(std::uint32_t seed) noexcept;

    // The next 32 random bits.
    std::uint32_t NextUInt() noexcept;
    // A uniform integer in [0, bound); 0 when bound is 0.
    std::uint32_t NextBelow(std::uint32_t bound) noexcept;
    // A uniform float in [0, 1], both ends included.
    float NextUnitFloat() noexcept;

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

class Random {
public:
    Random() = delete;

    // Seeds the shared generator: the same seed always gives the same draws afterwards.
    static void InitState(int seed) noexcept;
    // Starts a reproducible run: InitState(seed) and SetRunSeed(seed).
    static void SeedRun(std::uint32_t seed) noexcept;
    // In a seeded run, seeds the shared generator with StageSeed(stage, number); in an unseeded run, nothing.
    static void BeginStage(std::string_view stage, std::int64_t number) noexcept;
    // The shared generator's current state; SetState(state()) later repeats the draws made after the read.
    static RandomState state() noexcept;
    static void SetState(const RandomState& state) noexcept;

    // A uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max) noexcept;
    // A uniform float in [min, max], both ends possible (in [max, min] when max < min).
    static float Range(float min, float max) noexcept;
    // A uniform float in [0, 1], both ends possible.
    static float value() noexcept;
    // A point uniformly distributed in the disc of radius 1 (by area).
    static Vector2 insideUnitCircle() noexcept;
    // A point uniformly distributed in the ball of radius 1 (by volume).
    static Vector3 insideUnitSphere() noexcept;
    // A point uniformly distributed on the sphere of radius 1.
    static Vector3 onUnitSphere() noexcept;
    // A uniformly distributed rotation (unit quaternion).
    static Quaternion rotation() noexcept;
};

} // namespace Engine

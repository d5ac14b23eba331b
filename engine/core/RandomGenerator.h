#pragma once
// A pseudo-random generator object for code that keeps its own sequence instead of drawing from the
// engine's shared Engine::Random (target factories, judges, small effects).
//
// It runs the same xorshift128 as Engine::Random (see Random.h) on its own state. A default-constructed
// generator is seeded from the clock (ClockSeed, so two made in the same instant still differ); a seeded
// one repeats its sequence exactly. A generator made for a stage of the run (a level's row) is seeded with
// StageSeed (RandomSeed.h): the same in every run with one run seed, from the clock in a player's run.
//
// Thread: one generator belongs to one thread at a time; it takes no lock.

#include "engine/core/Random.h"

namespace Engine {

class RandomGenerator {
public:
    // Seeded from the clock.
    RandomGenerator() noexcept;
    explicit RandomGenerator(int seed) noexcept;

    // A uniform integer in [0, 2147483647).
    int Next() noexcept;
    // A uniform integer in [0, maxValue); 0 when maxValue is 0. Throws ArgumentOutOfRangeError ("maxValue")
    // when maxValue is negative.
    int Next(int maxValue);
    // A uniform integer in [minValue, maxValue); minValue when they are equal. Throws ArgumentOutOfRangeError
    // ("minValue") when minValue > maxValue.
    int Next(int minValue, int maxValue);
    // A uniform double in [0, 1) with 53 random bits.
    double NextDouble() noexcept;

private:
    RandomState state_;
};

} // namespace Engine

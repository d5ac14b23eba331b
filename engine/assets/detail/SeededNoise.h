#pragma once
// SeededNoise: smooth value noise in 3-D from a seed: the same seed and point give the same value on every machine
// (integer hashing, no library random source), so a recipe with noise makes the same mesh everywhere.

#include "engine/core/math/Vector3.h"

#include <cstdint>

namespace Engine::Detail {

class SeededNoise {
public:
    // octaves layers, each at twice the frequency and half the weight of the one before.
    SeededNoise(std::uint32_t seed, int octaves);
    // A value from -1 to 1, continuous with continuous first derivatives.
    float Sample(const Vector3& point) const;

private:
    float Layer(const Vector3& unclamped, std::uint32_t seed) const;

    std::uint32_t seed_;
    int octaves_;
};

} // namespace Engine::Detail

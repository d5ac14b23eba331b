/*
 * Sums layers of lattice noise. Sample runs through the octaves and calls Layer for each, which
 * blends the hashed values at the eight corners of the unit cell around the point. Nothing changes
 * after construction, so a result depends on the seed, the octave count and the point alone.
 */
#include "engine/assets/detail/SeededNoise.h"

#include <cmath>

namespace Engine::Detail {
namespace {

// Unsigned arithmetic wraps by definition, which keeps the result the same everywhere; negative
// coordinates are cast first for that reason.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1U;
    for (const std::int32_t part : {x, y, z}) {
        h ^= static_cast<std::uint32_t>(part) + 0x7F4A7C15U + (h << 6U) + (h >> 2U);
        h *= 0x85EBCA6BU;
        h ^= h >> 13U;
    }
    h *= 0xC2B2AE35U;
    h ^= h >> 16U;
    return h;
}

float Corner(std::int32_t x, std::int32_t y, std::int32_t z, std::uint32_t seed) {
    // The shift keeps 24 bits, which a float holds exactly: 0 maps to -1 and 16777215 to 1.
    return static_cast<float>(Hash(x, y, z, seed) >> 8U) * (2.0F / 16777215.0F) - 1.0F;
}

// The quintic fade: zero first and second derivatives at the lattice points.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0F - 15.0F) + 10.0F);
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

// octaves must be at least 1, since Sample divides by the sum of the layers' weights.
SeededNoise::SeededNoise(std::uint32_t seed, int octaves) : seed_(seed), octaves_(octaves) {}

float SeededNoise::Layer(const Vector3& unclamped, std::uint32_t seed) const {
    // Far points are clamped so that the lattice coordinates stay within int's range.
    const Vector3 point(std::fmax(-1e6F, std::fmin(unclamped.x, 1e6F)), std::fmax(-1e6F, std::fmin(unclamped.y, 1e6F)),
                        std::fmax(-1e6F, std::fmin(unclamped.z, 1e6F)));
    // Floor, not a plain cast, keeps the fraction in 0 to 1 below zero: -0.3 gives cell -1 and
    // fraction 0.7.
    const float fx = std::floor(point.x);
    const float fy = std::floor(point.y);
    const float fz = std::floor(point.z);
    const auto x = static_cast<std::int32_t>(fx);
    const auto y = static_cast<std::int32_t>(fy);
    const auto z = static_cast<std::int32_t>(fz);
    const float tx = Fade(point.x - fx);
    const float ty = Fade(point.y - fy);
    const float tz = Fade(point.z - fz);
    const float x00 = Mix(Corner(x, y, z, seed), Corner(x + 1, y, z, seed), tx);
    const float x10 = Mix(Corner(x, y + 1, z, seed), Corner(x + 1, y + 1, z, seed), tx);
    const float x01 = Mix(Corner(x, y, z + 1, seed), Corner(x + 1, y, z + 1, seed), tx);
    const float x11 = Mix(Corner(x, y + 1, z + 1, seed), Corner(x + 1, y + 1, z + 1, seed), tx);
    return Mix(Mix(x00, x10, ty), Mix(x01, x11, ty), tz);
}

float SeededNoise::Sample(const Vector3& point) const {
    float sum = 0.0F;
    float weight = 1.0F;
    float total = 0.0F;
    Vector3 p = point;
    for (int octave = 0; octave < octaves_; ++octave) {
        // A seed per octave keeps the layers from repeating one lattice at different sizes.
        sum += weight * Layer(p, seed_ + static_cast<std::uint32_t>(octave) * 0x632BE5ABU);
        total += weight;
        weight *= 0.5F;
        p = p * 2.0F;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the result within -1 to 1.
    return sum / total;
}

} // namespace Engine::Detail

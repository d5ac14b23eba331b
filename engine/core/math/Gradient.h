#pragma once
// A colour ramp over [0, 1]: colour keys and alpha keys, evaluated separately and combined. Used for
// colour-over-lifetime and generated gradient textures. Naming: see Math.h.
//
// Blend mode interpolates linearly between neighbouring keys and holds the end keys' values outside them.
// Fixed mode steps: a time takes the value of the first key at or after it (the last key's after the
// end), so each key colours the stretch that ends at it.

#include "engine/core/math/Color.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    static constexpr std::size_t kMaxKeys = 8;

    // White and opaque throughout: colour keys white at 0 and 1, alpha keys 1 at 0 and 1.
    Gradient();

    GradientMode mode = GradientMode::Blend;

    // The keys in time order.
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    // Replace the keys, sorting them by time (stably). More than kMaxKeys of either kind throws
    // Runtime::ArgumentError and changes nothing. Without colour keys the gradient is white; without
    // alpha keys, opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetColorKeys(std::vector<GradientColorKey> colorKeys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys);

    // The colour at time (clamped to [0, 1]); its alpha comes from the alpha keys.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

} // namespace Engine

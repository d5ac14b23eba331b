/*
 * Converts colours between floats and bytes, sending all four channels through one rounding helper
 * on the way to bytes.
 */
#include "engine/core/math/Color32.h"

#include "engine/core/math/Mathf.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamp01 lets NaN through, as both its comparisons fail, and casting NaN to an integer is
    // undefined.
    if (std::isnan(channel)) {
        return 0;
    }
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

std::string Color32::ToString() const {
    return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a);
}

} // namespace Engine

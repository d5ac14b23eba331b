#pragma once
// A colour of four bytes (r, g, b, a), the 8-bit form of Color. Naming: see Math.h.

#include "engine/core/math/Color.h"

#include <cstdint>
#include <string>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1], times 255, rounded to nearest (halves to even); NaN gives 0.
    explicit Color32(const Color& c);
    // Each channel divided by 255.
    explicit operator Color() const;

    // "RGBA(r, g, b, a)".
    std::string ToString() const;
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

} // namespace Engine

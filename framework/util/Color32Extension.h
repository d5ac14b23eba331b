#pragma once
// Color32Extension: helpers on the engine's 32-bit colour (bytes r, g, b, a): channel setters, the packed
// 0xAARRGGBB value (the form Android takes colours in, as for the local notifications) and back, the hex text
// "#RRGGBBAA", brightness shifts, the colour measures of ColorExtension (computed on the channels divided by
// 255) and random colours.
//
// Thread: any thread, except RandomColor (the shared generator's main thread).

#include "engine/core/math/Color32.h"

#include <cstdint>
#include <string>

class Color32Extension {
public:
    using Color32 = Engine::Color32;

    static Color32 Set(const Color32& c, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        (void)c;
        return {r, g, b, a};
    }
    static Color32 SetR(const Color32& c, std::uint8_t value) { return {value, c.g, c.b, c.a}; }
    static Color32 SetG(const Color32& c, std::uint8_t value) { return {c.r, value, c.b, c.a}; }
    static Color32 SetB(const Color32& c, std::uint8_t value) { return {c.r, c.g, value, c.a}; }
    static Color32 SetA(const Color32& c, std::uint8_t value) { return {c.r, c.g, c.b, value}; }

    // a * 2^24 + r * 2^16 + g * 2^8 + b.
    static std::uint32_t ToUInt(const Color32& c) noexcept;
    // The same bits as a signed number.
    static std::int32_t ToInt(const Color32& c) noexcept;
    // The inverse of ToUInt.
    static Color32 ToColor32(std::uint32_t value) noexcept;
    // "#RRGGBBAA", upper-case digits.
    static std::string ToHex(const Color32& c);
    // r, g and b each raised by shift and clamped to 255; a unchanged.
    static Color32 Shift(const Color32& c, std::uint8_t shift);

    static float GetBrightness(const Color32& c);
    static float GetSaturation(const Color32& c);
    static float GetHue(const Color32& c);

    // r, g, b each uniform in [0, 256), a = 255.
    static Color32 RandomColor();
};

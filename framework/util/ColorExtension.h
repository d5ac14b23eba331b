#pragma once
// ColorExtension: helpers on the engine's float colour (channels nominally 0 to 1): channel setters, the hex
// text, brightness shifts, brightness, saturation and hue, and random colours from the engine's shared
// generator. The 8-bit forms are Color32Extension; ToHex and the colour measures agree with them, a colour
// becoming a 32-bit colour by clamping each channel to [0, 1], multiplying by 255 and rounding to nearest.
//
// "Approximately equal" is Engine::Mathf::Approximately.
//
// Thread: any thread, except RandomColor (the shared generator's main thread).

#include "engine/core/math/Color.h"

#include <string>

class ColorExtension {
public:
    using Color = Engine::Color;

    static Color Set(const Color& c, float r, float g, float b, float a) {
        (void)c;
        return {r, g, b, a};
    }
    static Color SetR(const Color& c, float value) { return {value, c.g, c.b, c.a}; }
    static Color SetG(const Color& c, float value) { return {c.r, value, c.b, c.a}; }
    static Color SetB(const Color& c, float value) { return {c.r, c.g, value, c.a}; }
    static Color SetA(const Color& c, float value) { return {c.r, c.g, c.b, value}; }

    // "#RRGGBBAA" of the colour as a 32-bit colour, upper-case digits.
    static std::string ToHex(const Color& c);
    // r, g and b each plus shift, clamped to [0, 1]; a unchanged.
    static Color Shift(const Color& c, float shift);

    // (max(r, g, b) + min(r, g, b)) / 2.
    static float GetBrightness(const Color& c);
    // 0 for a grey; else (max - min) / (max + min) when the brightness is at most 0.5, (max - min) / (2 - max -
    // min) above.
    static float GetSaturation(const Color& c);
    // Degrees in [0, 360): 0 for a grey, 120 for pure green, 240 for pure blue.
    static float GetHue(const Color& c);

    // r, g, b each uniform in [0, 1], a = 1.
    static Color RandomColor();
};

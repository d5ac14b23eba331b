/*
 * Computes brightness, saturation and hue from the largest and smallest channel, as in the HSL
 * model, and shifts or draws float colours. Hex text goes through the 32-bit colour, while
 * Color32Extension calls back here for its measures, so a change to a formula affects both
 * classes.
 */
#include "framework/util/ColorExtension.h"

#include "engine/core/Random.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Mathf.h"
#include "framework/util/Color32Extension.h"
#include "framework/util/NumericExtension.h"

#include <algorithm>

std::string ColorExtension::ToHex(const Color& c) {
    return Color32Extension::ToHex(Engine::Color32(c));
}

Engine::Color ColorExtension::Shift(const Color& c, float shift) {
    // A negative shift darkens. Once a channel hits a limit the differences between channels
    // shrink, so shifting back need not restore the colour.
    return {NumericExtension::Clamp(c.r + shift, 0.0F, 1.0F), NumericExtension::Clamp(c.g + shift, 0.0F, 1.0F),
            NumericExtension::Clamp(c.b + shift, 0.0F, 1.0F), c.a};
}

float ColorExtension::GetBrightness(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    return (max + min) / 2.0F;
}

float ColorExtension::GetSaturation(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    // Greys leave here, which also keeps black and white from dividing zero by zero below.
    if (Engine::Mathf::Approximately(max, min)) {
        return 0.0F;
    }
    if ((max + min) / 2.0F <= 0.5F) {
        return (max - min) / (max + min);
    }
    // For (1, 0.6, 0.6) the brightness is 0.8 and the result 0.4 / 0.4 = 1.
    return (max - min) / (2.0F - max - min);
}

float ColorExtension::GetHue(const Color& c) {
    using Engine::Mathf::Approximately;
    // Returning for greys keeps a zero delta out of the divisions below.
    if (Approximately(c.r, c.g) && Approximately(c.g, c.b)) {
        return 0.0F;
    }
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    float h = 0.0F;
    // The largest channel picks the base of 0, 2 or 4 sixths of the circle, and the other two move
    // h up to one sixth either way. On a tie the earlier test wins: yellow (1, 1, 0) takes the red
    // branch and gives 60.
    if (Approximately(c.r, max)) {
        h = (c.g - c.b) / delta;
    } else if (Approximately(c.g, max)) {
        h = (c.b - c.r) / delta + 2.0F;
    } else if (Approximately(c.b, max)) {
        h = (c.r - c.g) / delta + 4.0F;
    }
    h *= 60.0F;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, then -30, and is returned as
    // 330.
    return h < 0.0F ? h + 360.0F : h;
}

Engine::Color ColorExtension::RandomColor() {
    const float r = Engine::Random::Range(0.0F, 1.0F);
    const float g = Engine::Random::Range(0.0F, 1.0F);
    const float b = Engine::Random::Range(0.0F, 1.0F);
    return {r, g, b, 1.0F};
}

/*
 * Packs byte colours into integers and text, and unpacks integers again, by moving each channel to
 * a fixed position. Alpha is the highest byte of the number but the last pair of the text, so the
 * two orders must not be mixed. The colour measures convert to the float colour and leave the
 * formulas to ColorExtension.
 */
#include "framework/util/Color32Extension.h"

#include "engine/core/Random.h"
#include "framework/util/ColorExtension.h"
#include "framework/util/NumericExtension.h"
#include "runtime/StringFormat.h"

std::uint32_t Color32Extension::ToUInt(const Color32& c) noexcept {
    // Each byte is widened to unsigned before shifting, since a plain byte promotes to signed int
    // and a high alpha would reach the sign bit. r, g, b, a = 0x11, 0x22, 0x33, 0x44 gives
    // 0x44112233.
    return (std::uint32_t{c.a} << 24U) | (std::uint32_t{c.r} << 16U) | (std::uint32_t{c.g} << 8U) | std::uint32_t{c.b};
}

std::int32_t Color32Extension::ToInt(const Color32& c) noexcept {
    // An alpha of 128 or more makes the result negative: opaque white is -1.
    return static_cast<std::int32_t>(ToUInt(c));
}

Engine::Color32 Color32Extension::ToColor32(std::uint32_t value) noexcept {
    return {static_cast<std::uint8_t>((value >> 16U) & 0xFFU), static_cast<std::uint8_t>((value >> 8U) & 0xFFU),
            static_cast<std::uint8_t>(value & 0xFFU), static_cast<std::uint8_t>((value >> 24U) & 0xFFU)};
}

std::string Color32Extension::ToHex(const Color32& c) {
    return Runtime::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

Engine::Color32 Color32Extension::Shift(const Color32& c, std::uint8_t shift) {
    const auto raise = [shift](std::uint8_t channel) {
        // The sum is computed as int, so 250 + 10 reaches the clamp as 260 and gives 255 instead
        // of wrapping to 4. The shift is unsigned and can only brighten.
        return static_cast<std::uint8_t>(NumericExtension::Clamp(channel + shift, 0, 255));
    };
    return {raise(c.r), raise(c.g), raise(c.b), c.a};
}

float Color32Extension::GetBrightness(const Color32& c) {
    return ColorExtension::GetBrightness(static_cast<Engine::Color>(c));
}

float Color32Extension::GetSaturation(const Color32& c) {
    return ColorExtension::GetSaturation(static_cast<Engine::Color>(c));
}

float Color32Extension::GetHue(const Color32& c) {
    return ColorExtension::GetHue(static_cast<Engine::Color>(c));
}

Engine::Color32 Color32Extension::RandomColor() {
    // The integer range leaves out its upper bound, so 256 is needed for 255 to be drawn.
    const auto r = static_cast<std::uint8_t>(Engine::Random::Range(0, 256));
    const auto g = static_cast<std::uint8_t>(Engine::Random::Range(0, 256));
    const auto b = static_cast<std::uint8_t>(Engine::Random::Range(0, 256));
    return {r, g, b, 255};
}

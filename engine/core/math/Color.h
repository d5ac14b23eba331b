#pragma once
// A colour of four floats (r, g, b, a), nominally in [0, 1] but not clamped (so it can carry HDR values and
// intermediate sums). The 8-bit form is Color32. Naming: see Math.h.

#include "engine/core/math/Vector4.h"

#include <string>

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Opaque.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow; // (1, 1, 0)
    static const Color cyan;
    static const Color magenta;
    static const Color gray; // (0.5, 0.5, 0.5)
    static const Color grey;
    static const Color clear; // (0, 0, 0, 0)

    // Component by index 0..3 (r, g, b, a); other indices throw Runtime::ArgumentOutOfRangeError.
    float operator[](int index) const;
    float& operator[](int index);

    // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The largest of r, g and b.
    float maxColorComponent() const;

    // t clamped to [0, 1]; all four channels.
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    // "RGBA(r, g, b, a)" with three decimals.
    std::string ToString() const;
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel (tinting).
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}
constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Approximate, like the vectors: squared distance of the four channels below 1e-10.
constexpr bool operator==(const Color& x, const Color& y) {
    return Vector4(x) == Vector4(y);
}
constexpr bool ExactlyEqual(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

} // namespace Engine

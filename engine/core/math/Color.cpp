#include "engine/core/math/Color.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <fmt/format.h>

namespace Engine {

float Color::operator[](int index) const {
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Color index!");
    }
}

float& Color::operator[](int index) {
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Color index!");
    }
}

float Color::maxColorComponent() const {
    return Mathf::Max(Mathf::Max(r, g), b);
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

} // namespace Engine

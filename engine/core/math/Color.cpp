#include "engine/core/math/Color.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// The one switch over the components: the const operator[] reads through it, the non-const one writes
// through the same reference.
const float& Component(const Color& value, int index) {
    switch (index) {
    case 0:
        return value.r;
    case 1:
        return value.g;
    case 2:
        return value.b;
    case 3:
        return value.a;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Color index!");
    }
}

} // namespace

float Color::operator[](int index) const {
    return Component(*this, index);
}

float& Color::operator[](int index) {
    // *this is not const here, so writing through the component's reference is sound.
    return const_cast<float&>(Component(*this, index));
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

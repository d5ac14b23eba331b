#include "engine/core/math/Vector2Int.h"

#include "engine/core/math/Mathf.h"
#include "runtime/Errors.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

// The one switch over the components: the const operator[] reads through it, the non-const one writes
// through the same reference.
const int& Component(const Vector2Int& value, int index) {
    switch (index) {
    case 0:
        return value.x;
    case 1:
        return value.y;
    default:
        throw Runtime::ArgumentOutOfRangeError("index", "Invalid Vector2Int index!");
    }
}

} // namespace

int Vector2Int::operator[](int index) const {
    return Component(*this, index);
}

int& Vector2Int::operator[](int index) {
    // *this is not const here, so writing through the component's reference is sound.
    return const_cast<int&>(Component(*this, index));
}

float Vector2Int::magnitude() const {
    // In double so that large components neither overflow nor lose the result's float precision.
    return static_cast<float>(std::sqrt(double(x) * x + double(y) * y));
}

int Vector2Int::sqrMagnitude() const {
    return Detail::WrapAdd(Detail::WrapMul(x, x), Detail::WrapMul(y, y));
}

void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) {
    x = Mathf::Max(min.x, Mathf::Min(max.x, x));
    y = Mathf::Max(min.y, Mathf::Min(max.y, y));
}

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Vector2Int Vector2Int::Min(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2Int Vector2Int::Max(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2Int Vector2Int::Scale(const Vector2Int& a, const Vector2Int& b) {
    return {Detail::WrapMul(a.x, b.x), Detail::WrapMul(a.y, b.y)};
}

Vector2Int Vector2Int::RoundToInt(const Vector2& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

Vector2Int Vector2Int::FloorToInt(const Vector2& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

std::string Vector2Int::ToString() const {
    return fmt::format("({}, {})", x, y);
}

} // namespace Engine

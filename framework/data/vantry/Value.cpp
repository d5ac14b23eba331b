/*
 * Gives Value its map access and its equality. Maps are sequences of pairs searched from the
 * front, so lookups take linear time and insertion order is kept. Equality first compares kinds,
 * then the held alternatives.
 */
#include "framework/data/vantry/Value.h"

#include <type_traits>

namespace Vantry {

// A non-map gives nullptr just like an absent key, while a key holding null gives a pointer to
// that null Value. The pointer refers into this map, so a later Set may invalidate it.
const Value* Value::Find(std::string_view key) const noexcept {
    if (const Map* map = Get<Map>()) {
        for (const auto& [name, value] : *map) {
            if (name == key) {
                return &value;
            }
        }
    }
    return nullptr;
}

void Value::Set(std::string key, Value value) {
    if (IsNull()) {
        value_ = Map{};
    }
    // A null has become an empty map by now; any other non-map kind makes std::get throw
    // std::bad_variant_access.
    Map& map = std::get<Map>(value_);
    for (auto& [name, existing] : map) {
        if (name == key) {
            // Replacing in place keeps the key's position: setting a to 3 in {a:1, b:2} gives
            // {a:3, b:2}.
            existing = std::move(value);
            return;
        }
    }
    map.emplace_back(std::move(key), std::move(value));
}

namespace {

// Fields are compared exactly, with no tolerance, so a NaN in a float field makes a keyframe
// unequal even to itself.
bool SameKeyframe(const Engine::Keyframe& a, const Engine::Keyframe& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent &&
           a.inWeight == b.inWeight && a.outWeight == b.outWeight && a.weightedMode == b.weightedMode;
}

} // namespace

bool operator==(const Value& a, const Value& b) {
    // This must come before the visit, which dereferences get_if on the other side. It also makes
    // an Int32 1 differ from an Int64 1.
    if (a.Kind() != b.Kind()) {
        return false;
    }
    return std::visit(
        [&b](const auto& left) -> bool {
            using T = std::decay_t<decltype(left)>;
            const T& right = *std::get_if<T>(&b.value_);
            if constexpr (std::is_same_v<T, Engine::AnimationCurve>) {
                const auto& leftKeys = left.keys();
                const auto& rightKeys = right.keys();
                if (leftKeys.size() != rightKeys.size()) {
                    return false;
                }
                for (std::size_t i = 0; i < leftKeys.size(); ++i) {
                    if (!SameKeyframe(leftKeys[i], rightKeys[i])) {
                        return false;
                    }
                }
                return true;
            } else if constexpr (std::is_same_v<T, Engine::Keyframe>) {
                return SameKeyframe(left, right);
            } else if constexpr (std::is_same_v<T, Runtime::DateTime>) {
                return left.Ticks() == right.Ticks() && left.Kind() == right.Kind();
            } else {
                // Lists and maps compare their elements in order through this same operator, so
                // {a:1, b:2} and {b:2, a:1} are unequal.
                return left == right;
            }
        },
        a.value_);
}

} // namespace Vantry

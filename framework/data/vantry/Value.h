#pragma once
// Vantry::Value: a value of any kind the in-house JSON library reads or writes without a target type (the "root
// object type"): null, bool, 32- and 64-bit integers, float, double, string, list, map from string (insertion
// order kept), and the three kinds its converters produce: date-time, animation curve and keyframe.
//
// Reading text for Value gives: objects as maps (or the converter's value when the map carries a "__type"
// marker), arrays as lists, strings, booleans, integers as Int32 when they fit and Int64 beyond, and numbers with
// a point or an exponent as Double.
//
// Thread safety: a value type.

#include "engine/core/math/AnimationCurve.h"
#include "runtime/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Vantry {

enum class ValueKind : std::uint8_t {
    Null,
    Bool,
    Int32,
    Int64,
    Float,
    Double,
    String,
    List,
    Map,
    DateTime,
    AnimationCurve,
    Keyframe
};

class Value {
public:
    using List = std::vector<Value>;
    // Entries in insertion order; Set replaces the value of a key that is there.
    using Map = std::vector<std::pair<std::string, Value>>;

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept {}
    Value(bool value) noexcept : value_(value) {}
    Value(std::int32_t value) noexcept : value_(value) {}
    Value(std::int64_t value) noexcept : value_(value) {}
    Value(float value) noexcept : value_(value) {}
    Value(double value) noexcept : value_(value) {}
    Value(std::string value) noexcept : value_(std::move(value)) {}
    Value(const char* value) : value_(std::string(value)) {}
    Value(List value) noexcept : value_(std::move(value)) {}
    Value(Map value) noexcept : value_(std::move(value)) {}
    Value(Runtime::DateTime value) noexcept : value_(value) {}
    Value(Engine::AnimationCurve value) noexcept : value_(std::move(value)) {}
    Value(Engine::Keyframe value) noexcept : value_(value) {}

    ValueKind Kind() const noexcept { return static_cast<ValueKind>(value_.index()); }
    bool IsNull() const noexcept { return Kind() == ValueKind::Null; }

    // The alternative of that type, or nullptr.
    template <class T> const T* Get() const noexcept { return std::get_if<T>(&value_); }
    template <class T> T* Get() noexcept { return std::get_if<T>(&value_); }

    // Maps: the value under the key, or nullptr (also for a value that is no map).
    const Value* Find(std::string_view key) const noexcept;
    // Maps: replaces or appends; a null value becomes an empty map first.
    void Set(std::string key, Value value);

    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, List, Map,
                 Runtime::DateTime, Engine::AnimationCurve, Engine::Keyframe>
        value_;
};

} // namespace Vantry

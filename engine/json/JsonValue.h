#pragma once
// JsonValue: one node of a JSON element tree (null, bool, number, string, array or object), read from text or
// BSON by JsonReader and Bson, written by JsonWriter and Bson, built and walked by code directly.
//
// Binary data (bytes) is the eighth kind: BSON stores it as binary (0x05) and JSON text, which has no such kind, as
// the Base64 text of the bytes (RFC 4648); JsonReader never makes one.
//
// Numbers keep how they were given: a signed 64-bit integer, an unsigned one above the signed range, or a double.
// A double made from a float remembers it, so that the writer prints the float's own shortest digits (0.1, not
// 0.10000000149011612). Objects keep their members in order; Set replaces the value of a member that is there
// and appends one that is not, so a tree never holds a name twice.
//
// Accessors of the wrong kind throw Runtime::InvalidOperationError ("the value is a string, not a number").
//
// Thread safety: a value type; distinct trees on distinct threads, concurrent reads of one tree.

#include "runtime/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine::Json {

enum class JsonKind : std::uint8_t { Null, Bool, Integer, Unsigned, Double, String, Array, Object, Binary };

struct JsonMember;

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;
    using Bytes = std::vector<std::uint8_t>;

    // The constructors are defined below JsonMember, which their variant needs complete.
    JsonValue() noexcept;
    JsonValue(std::nullptr_t) noexcept;
    JsonValue(bool value) noexcept;
    template <Runtime::NumberInteger I> JsonValue(I value) noexcept;
    JsonValue(double value) noexcept;
    JsonValue(float value) noexcept;
    JsonValue(std::string value) noexcept;
    JsonValue(std::string_view value);
    JsonValue(const char* value);
    JsonValue(Array value) noexcept;
    JsonValue(Object value) noexcept;

    static JsonValue MakeArray();
    static JsonValue MakeObject();
    // Binary data holding `bytes` (no constructor, so that a braced list never turns into bytes by accident).
    static JsonValue MakeBinary(Bytes bytes);

    JsonKind Kind() const noexcept { return static_cast<JsonKind>(value_.index()); }
    bool IsNull() const noexcept { return Kind() == JsonKind::Null; }
    bool IsBool() const noexcept { return Kind() == JsonKind::Bool; }
    // An integer of either sign.
    bool IsInteger() const noexcept { return Kind() == JsonKind::Integer || Kind() == JsonKind::Unsigned; }
    bool IsNumber() const noexcept { return IsInteger() || Kind() == JsonKind::Double; }
    bool IsString() const noexcept { return Kind() == JsonKind::String; }
    bool IsArray() const noexcept { return Kind() == JsonKind::Array; }
    bool IsObject() const noexcept { return Kind() == JsonKind::Object; }
    bool IsBinary() const noexcept { return Kind() == JsonKind::Binary; }
    // A double that was made from a float.
    bool IsSinglePrecision() const noexcept { return single_ && Kind() == JsonKind::Double; }

    bool AsBool() const;
    // The integer of an Integer value. Unsigned values above the signed range and doubles throw.
    std::int64_t AsInt64() const;
    // The integer of an Integer value that is not negative, or of an Unsigned value.
    std::uint64_t AsUInt64() const;
    // Any number as a double.
    double AsDouble() const;
    const std::string& AsString() const;
    std::string& AsString();
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();
    const Bytes& AsBinary() const;

    // Objects: the member's value, or nullptr (also for a value that is no object).
    const JsonValue* Find(std::string_view name) const noexcept;
    JsonValue* Find(std::string_view name) noexcept;
    // The member's value, added as null when missing; a null value becomes an empty object first.
    JsonValue& operator[](std::string_view name);
    // Replaces the member's value, or appends the member; a null value becomes an empty object first.
    void Set(std::string name, JsonValue value);
    // Removes the member; false when there was none.
    bool Remove(std::string_view name);

    // Arrays: appends; a null value becomes an empty array first.
    void Push(JsonValue value);
    const JsonValue& operator[](std::size_t index) const;
    JsonValue& operator[](std::size_t index);

    // The number of elements or members; 0 for other kinds.
    std::size_t Size() const noexcept;

    // Merges `other` into this value: members of two objects merge member by member (new members are
    // appended), arrays are united (the elements of `other` that this array does not hold yet are appended),
    // and anything else is replaced by `other`.
    void Merge(const JsonValue& other);

    // "null", "a bool", "an integer", "a number", "a string", "an array", "an object", "binary data": for
    // messages.
    static std::string_view KindName(JsonKind kind) noexcept;
    std::string_view KindName() const noexcept { return KindName(Kind()); }

    // The compact JSON text (JsonWriter::Write).
    std::string ToString() const;

    // Numbers compare by value (1 equals 1.0; NaN equals nothing), objects by their members in any order.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    [[noreturn]] void ThrowKind(std::string_view wanted) const;

    // Binary data is wrapped so that its alternative differs from every other one.
    struct Binary {
        Bytes bytes;
        friend bool operator==(const Binary& a, const Binary& b) = default;
    };

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object, Binary> value_;
    bool single_ = false;
};

struct JsonMember {
    std::string name;
    JsonValue value;

    friend bool operator==(const JsonMember& a, const JsonMember& b) = default;
};

inline JsonValue::JsonValue() noexcept = default;
inline JsonValue::JsonValue(std::nullptr_t) noexcept {}
inline JsonValue::JsonValue(bool value) noexcept : value_(value) {}
template <Runtime::NumberInteger I> JsonValue::JsonValue(I value) noexcept {
    if constexpr (std::is_signed_v<I> || sizeof(I) < sizeof(std::int64_t)) {
        value_ = static_cast<std::int64_t>(value);
    } else if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        value_ = static_cast<std::uint64_t>(value);
    } else {
        value_ = static_cast<std::int64_t>(value);
    }
}
inline JsonValue::JsonValue(double value) noexcept : value_(value) {}
inline JsonValue::JsonValue(float value) noexcept : value_(static_cast<double>(value)), single_(true) {}
inline JsonValue::JsonValue(std::string value) noexcept : value_(std::move(value)) {}
inline JsonValue::JsonValue(std::string_view value) : value_(std::string(value)) {}
inline JsonValue::JsonValue(const char* value) : value_(std::string(value)) {}
inline JsonValue::JsonValue(Array value) noexcept : value_(std::move(value)) {}
inline JsonValue::JsonValue(Object value) noexcept : value_(std::move(value)) {}
inline JsonValue JsonValue::MakeArray() {
    return JsonValue(Array{});
}
inline JsonValue JsonValue::MakeObject() {
    return JsonValue(Object{});
}
inline JsonValue JsonValue::MakeBinary(Bytes bytes) {
    JsonValue value;
    value.value_ = Binary{std::move(bytes)};
    return value;
}

} // namespace Engine::Json

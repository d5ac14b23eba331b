/*
 * Implements the element tree over one variant, value_, whose active alternative decides what each
 * call may do. The As accessors demand a kind and throw through ThrowKind, while Find, Remove and
 * Size answer null, false or 0 for a kind that does not fit. The building calls turn a null value
 * into an object or array on first use, so a tree can grow from a default value. Merge and
 * operator== recurse through the tree, and Merge relies on that equality to skip array elements
 * already there.
 */
#include "engine/json/JsonValue.h"

#include "engine/json/JsonWriter.h"
#include "runtime/Errors.h"

#include <algorithm>

namespace Engine::Json {

// The kind names carry their own article, so AsString on an array reads "the value is an array,
// not a string". It always throws, which is why the accessors need no return after it.
void JsonValue::ThrowKind(std::string_view wanted) const {
    throw Runtime::InvalidOperationError("the value is " + std::string(KindName()) + ", not " + std::string(wanted));
}

bool JsonValue::AsBool() const {
    if (const bool* value = std::get_if<bool>(&value_)) {
        return *value;
    }
    ThrowKind("a bool");
}

// Takes only the signed alternative: a number held as Unsigned is refused here whatever its size,
// and a Double is not converted.
std::int64_t JsonValue::AsInt64() const {
    if (const std::int64_t* value = std::get_if<std::int64_t>(&value_)) {
        return *value;
    }
    ThrowKind("a signed 64-bit integer");
}

std::uint64_t JsonValue::AsUInt64() const {
    if (const std::uint64_t* value = std::get_if<std::uint64_t>(&value_)) {
        return *value;
    }
    // A signed value passes when it is not negative: 5 comes back as 5, while -1 throws instead of
    // wrapping to a huge number.
    if (const std::int64_t* value = std::get_if<std::int64_t>(&value_); value != nullptr && *value >= 0) {
        return static_cast<std::uint64_t>(*value);
    }
    ThrowKind("an unsigned 64-bit integer");
}

// Accepts all three number kinds. Integers beyond 2^53 may round: 9007199254740993 becomes
// 9007199254740992.
double JsonValue::AsDouble() const {
    switch (Kind()) {
    case JsonKind::Integer:
        return static_cast<double>(std::get<std::int64_t>(value_));
    case JsonKind::Unsigned:
        return static_cast<double>(std::get<std::uint64_t>(value_));
    case JsonKind::Double:
        return std::get<double>(value_);
    default:
        ThrowKind("a number");
    }
}

const std::string& JsonValue::AsString() const {
    if (const std::string* value = std::get_if<std::string>(&value_)) {
        return *value;
    }
    ThrowKind("a string");
}

std::string& JsonValue::AsString() {
    if (std::string* value = std::get_if<std::string>(&value_)) {
        return *value;
    }
    ThrowKind("a string");
}

const JsonValue::Array& JsonValue::AsArray() const {
    if (const Array* value = std::get_if<Array>(&value_)) {
        return *value;
    }
    ThrowKind("an array");
}

JsonValue::Array& JsonValue::AsArray() {
    if (Array* value = std::get_if<Array>(&value_)) {
        return *value;
    }
    ThrowKind("an array");
}

const JsonValue::Object& JsonValue::AsObject() const {
    if (const Object* value = std::get_if<Object>(&value_)) {
        return *value;
    }
    ThrowKind("an object");
}

JsonValue::Object& JsonValue::AsObject() {
    if (Object* value = std::get_if<Object>(&value_)) {
        return *value;
    }
    ThrowKind("an object");
}

const JsonValue::Bytes& JsonValue::AsBinary() const {
    if (const Binary* value = std::get_if<Binary>(&value_)) {
        return value->bytes;
    }
    ThrowKind("binary data");
}

// A linear search that stops at the first match. Null means no such member or not an object; a
// member holding JSON null still gives a valid pointer.
const JsonValue* JsonValue::Find(std::string_view name) const noexcept {
    if (const Object* object = std::get_if<Object>(&value_)) {
        for (const JsonMember& member : *object) {
            if (member.name == name) {
                return &member.value;
            }
        }
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view name) noexcept {
    // Casting const away is sound because this overload runs only on a non-const object.
    return const_cast<JsonValue*>(static_cast<const JsonValue&>(*this).Find(name));
}

JsonValue& JsonValue::operator[](std::string_view name) {
    if (IsNull()) {
        value_ = Object{};
    }
    if (JsonValue* found = Find(name)) {
        return *found;
    }
    // Find also gives null for a non-object, so a number or string reaches this line, and AsObject
    // throws before anything is added.
    Object& object = AsObject();
    object.push_back(JsonMember{std::string(name), JsonValue()});
    return object.back().value;
}

void JsonValue::Set(std::string name, JsonValue value) {
    if (IsNull()) {
        value_ = Object{};
    }
    // Replacing in place keeps the member's position. The name is moved from only further down,
    // after this lookup has finished with it.
    if (JsonValue* found = Find(name)) {
        *found = std::move(value);
        return;
    }
    AsObject().push_back(JsonMember{std::move(name), std::move(value)});
}

bool JsonValue::Remove(std::string_view name) {
    Object* object = std::get_if<Object>(&value_);
    if (object == nullptr) {
        return false;
    }
    const auto found =
        std::find_if(object->begin(), object->end(), [name](const JsonMember& member) { return member.name == name; });
    if (found == object->end()) {
        return false;
    }
    object->erase(found);
    return true;
}

void JsonValue::Push(JsonValue value) {
    if (IsNull()) {
        value_ = Array{};
    }
    AsArray().push_back(std::move(value));
}

// Unlike the lookup by name, an index never grows the array or converts a null: a null throws for
// its kind, and an index equal to the size is already out of range.
const JsonValue& JsonValue::operator[](std::size_t index) const {
    const Array& array = AsArray();
    if (index >= array.size()) {
        throw Runtime::ArgumentOutOfRangeError("index");
    }
    return array[index];
}

JsonValue& JsonValue::operator[](std::size_t index) {
    return const_cast<JsonValue&>(static_cast<const JsonValue&>(*this)[index]);
}

// Counts direct children only; strings and binary data give 0, however long they are.
std::size_t JsonValue::Size() const noexcept {
    if (const Array* array = std::get_if<Array>(&value_)) {
        return array->size();
    }
    if (const Object* object = std::get_if<Object>(&value_)) {
        return object->size();
    }
    return 0;
}

// Objects merge member by member, arrays as a union, and for other pairings the incoming value
// wins, null included: {"a":1,"b":2} with {"a":null} gives {"a":null,"b":2}.
void JsonValue::Merge(const JsonValue& other) {
    if (IsObject() && other.IsObject()) {
        for (const JsonMember& member : other.AsObject()) {
            if (JsonValue* mine = Find(member.name)) {
                mine->Merge(member.value);
            } else {
                AsObject().push_back(member);
            }
        }
    } else if (IsArray() && other.IsArray()) {
        Array& mine = AsArray();
        for (const JsonValue& element : other.AsArray()) {
            // The search covers elements just appended, so repeats within the other array are
            // dropped too: [1,2] with [2,3,3] gives [1,2,3]. Equality is by number, so 1.0 is not
            // added beside 1.
            if (std::find(mine.begin(), mine.end(), element) == mine.end()) {
                mine.push_back(element);
            }
        }
    } else {
        *this = other;
    }
}

std::string_view JsonValue::KindName(JsonKind kind) noexcept {
    switch (kind) {
    case JsonKind::Null:
        return "null";
    case JsonKind::Bool:
        return "a bool";
    case JsonKind::Integer:
    case JsonKind::Unsigned:
        return "an integer";
    case JsonKind::Double:
        return "a number";
    case JsonKind::String:
        return "a string";
    case JsonKind::Array:
        return "an array";
    case JsonKind::Object:
        return "an object";
    case JsonKind::Binary:
        return "binary data";
    }
    return "a value";
}

std::string JsonValue::ToString() const {
    return JsonWriter::Write(*this);
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.IsNumber() && b.IsNumber()) {
        // One Double makes the comparison go through double, so 1 equals 1.0 and NaN equals
        // nothing, itself included.
        if (a.Kind() == JsonKind::Double || b.Kind() == JsonKind::Double) {
            return a.AsDouble() == b.AsDouble();
        }
        return a.value_ == b.value_;
    }
    if (a.Kind() != b.Kind()) {
        return false;
    }
    if (a.IsObject()) {
        const JsonValue::Object& left = a.AsObject();
        // Member order does not matter. Equal sizes plus a one-way lookup suffice as long as names
        // are unique within each object.
        if (left.size() != b.Size()) {
            return false;
        }
        return std::all_of(left.begin(), left.end(), [&b](const JsonMember& member) {
            const JsonValue* other = b.Find(member.name);
            return other != nullptr && *other == member.value;
        });
    }
    // Arrays compare in order, element by element through this same operator, so [1] equals [1.0]
    // but [1,2] differs from [2,1].
    return a.value_ == b.value_;
}

} // namespace Engine::Json

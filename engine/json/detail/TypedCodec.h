/*
 * Converts C++ values to JsonValue trees and back, choosing the form from the static type at
 * compile time. WriteValue and ReadValue carry the recursion: containers call them for their
 * elements, and records go through RecordCodec, whose table of function pointers leads back to
 * them for each field. Both look for a converter in the settings before they use the built-in
 * form. The context passed down holds the settings and the current path, which JsonPath::Scope
 * objects extend while a nested value is handled, so that errors can name the place. PopulateValue
 * enters the same recursion with an existing object to fill.
 */
#pragma once
// The typed half of the JSON library: C++ values to JsonValue trees and back, driven by the reflection tables
// (runtime/Reflection.h) and the enum name tables (runtime/EnumInfo.h), with no code per record. JsonSerializer
// is its public face; the forms are listed in its header.
//
// Records: the JSON members of a record are its public fields not marked NotSerialized, and its private fields
// marked JsonNamed or given a JsonName, under their JSON names, base fields first; a field that a derived record
// hides is left out. Reading looks each member of the JSON object up among them (members it does not know are
// skipped): first by exact name, starting after the previous match since data usually comes in field order,
// then, when the settings ask for it, ignoring ASCII letter case.
//
// Thread: any; each run has its own context.

#include "engine/json/JsonPath.h"
#include "engine/json/JsonSettings.h"
#include "engine/json/JsonTraits.h"
#include "engine/json/JsonValue.h"
#include "engine/json/StringEnumConverter.h"
#include "runtime/DateTime.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"
#include "runtime/Guid.h"
#include "runtime/NumberText.h"
#include "runtime/Reflection.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Json::Detail {

// State of one write. The settings are held by reference, so they have to outlive the context.
struct WriteContext {
    const JsonSettings& settings;
    JsonPath path;
};

// State of one read. The settings are held by reference and have to outlive it; the path is what
// Fail reports against.
struct ReadContext {
    const JsonSettings& settings;
    JsonPath path;
    // When true, records, filled optionals and shared pointers are read into in place and maps
    // keep their old entries. When false, such values are built anew and replace the old ones.
    // Vectors and arrays are replaced in both cases.
    bool reuse = false;

    [[noreturn]] void Fail(std::string_view problem) const { path.Fail(problem); }
};

// [SECTION] Non-template helpers (TypedCodec.cpp)

// "found a string", "found the number 300", ... for messages.
std::string Found(const JsonValue& value);
// Being noreturn lets a reader such as ReadDouble end in this call without a return statement.
[[noreturn]] void FailExpected(const ReadContext& context, std::string_view expected, const JsonValue& found);
// A converter's error, named by the member.
[[noreturn]] void RethrowConverterError(const ReadContext& context, const std::exception& error);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;
std::int64_t ReadSignedInteger(const JsonValue& value, std::int64_t min, std::int64_t max, std::string_view type,
                               const ReadContext& context);
std::uint64_t ReadUnsignedInteger(const JsonValue& value, std::uint64_t max, std::string_view type,
                                  const ReadContext& context);
double ReadDouble(const JsonValue& value, const ReadContext& context);
float ReadFloat(const JsonValue& value, const ReadContext& context);
// A null `names` means the enum has no name table, and then only numbers are accepted. A negative
// min selects signed reading, for which max has to fit a signed 64-bit integer.
std::int64_t ReadEnumValue(const JsonValue& value, const Runtime::EnumInfo* names, std::int64_t min, std::uint64_t max,
                           const ReadContext& context);
// Round-trip text ("o"): ...Z for UTC, an offset for local times, nothing for unspecified ones.
JsonValue WriteDateTime(Runtime::DateTime value);
Runtime::DateTime ReadDateTime(const JsonValue& value, const ReadContext& context);
Runtime::Guid ReadGuid(const JsonValue& value, const ReadContext& context);
// Binary data, or the Base64 text that JSON text holds in its place.
JsonValue::Bytes ReadBinary(const JsonValue& value, const ReadContext& context);

// Whether a field is a member of the record's JSON object.
inline bool IsJsonMember(const Runtime::FieldInfo& field) noexcept {
    // Tested first, so NotSerialized also wins over an explicit JSON name.
    if (field.HasAttribute(Runtime::FieldAttribute::NotSerialized)) {
        return false;
    }
    return field.IsPublic() || field.HasAttribute(Runtime::FieldAttribute::JsonNamed) || field.HasJsonName();
}

template <class T> std::string TypeName() {
    return Runtime::TypeOf<T>().FullName();
}

// [SECTION] Writing

template <class T> JsonValue WriteValue(const T& value, WriteContext& context, bool enumAsName = false);

template <class R> JsonValue WriteRecord(const R& record, WriteContext& context);

// Keys are always strings: an integer's or enum's key is the text of its value.
template <class T> std::string WriteMapKey(const T& key, WriteContext& context, bool enumAsName) {
    if constexpr (std::is_same_v<T, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<T>) {
        // Going through WriteValue makes keys follow the same converter and name rules as enum
        // values. A result that is not a string is turned into its text, so a value written as 3
        // becomes the key "3".
        JsonValue value = WriteValue(key, context, enumAsName);
        return value.IsString() ? value.AsString() : value.ToString();
    } else if constexpr (Runtime::NumberInteger<T>) {
        return Runtime::ToString(key);
    } else if constexpr (std::is_same_v<T, Runtime::Guid>) {
        return key.ToString();
    } else {
        static_assert(std::is_same_v<T, std::string>, "JSON map keys are strings, integers, enums or GUIDs");
        return {};
    }
}

template <class T> JsonValue WriteValue(const T& value, WriteContext& context, bool enumAsName) {
    // A converter takes over the whole value, including everything nested in it. The test for an
    // empty list spares the lookup at each level when no converters are set.
    if (!context.settings.converters.empty()) {
        if (const JsonConverter* converter = context.settings.FindConverter(Runtime::TypeOf<T>())) {
            return converter->WriteJson(&value, Runtime::TypeOf<T>());
        }
    }
    if constexpr (std::is_same_v<T, JsonValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || Runtime::NumberInteger<T> || std::is_same_v<T, float> ||
                         std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        return JsonValue(value);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (Runtime::Detail::HasEnumInfo<T>) {
            // Names are used when either the caller or the settings ask for them. An enum without
            // a name table skips this block at compile time and is written as a number.
            if (enumAsName || context.settings.enumsAsNames) {
                return JsonValue(Runtime::EnumName(value));
            }
        }
        return JsonValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, Runtime::DateTime>) {
        return WriteDateTime(value);
    } else if constexpr (std::is_same_v<T, Runtime::Guid>) {
        return JsonValue(value.ToString());
    } else if constexpr (std::is_same_v<T, std::vector<std::byte>>) {
        // This branch has to come before the general vector one, which would also match and write
        // an array with one element per byte.
        JsonValue::Bytes bytes(value.size());
        std::transform(value.begin(), value.end(), bytes.begin(),
                       [](std::byte byte) { return static_cast<std::uint8_t>(byte); });
        return JsonValue::MakeBinary(std::move(bytes));
    } else if constexpr (ValueMembers<T>::kKnown) {
        // Types listed in ValueMembers are written member by member from that fixed table, in
        // table order, without reflection.
        JsonValue::Object members;
        members.reserve(ValueMembers<T>::kMembers.size());
        for (const auto& [name, member] : ValueMembers<T>::kMembers) {
            members.push_back(JsonMember{std::string(name), JsonValue(value.*member)});
        }
        return JsonValue(std::move(members));
    } else if constexpr (kIsVector<T> || kIsStdArray<T>) {
        JsonValue::Array elements;
        elements.reserve(value.size());
        std::size_t index = 0;
        for (const auto& element : value) {
            const JsonPath::Scope scope(context.path, index++);
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                // Iterating a std::vector<bool> yields proxy objects, not bool references, so the
                // element is cast to a real bool instead of being passed to WriteValue.
                elements.emplace_back(static_cast<bool>(element));
            } else {
                elements.push_back(WriteValue(element, context, enumAsName));
            }
        }
        return JsonValue(std::move(elements));
    } else if constexpr (kIsOptional<T> || kIsShared<T>) {
        // An empty optional or pointer becomes JSON null. A filled one is written as its content
        // alone, with no wrapper.
        if (!value) {
            return JsonValue();
        }
        return WriteValue(*value, context, enumAsName);
    } else if constexpr (kIsMap<T>) {
        JsonValue::Object members;
        members.reserve(MapSize(value));
        for (const auto& [key, element] : value) {
            // The key is converted before the scope opens, because the scope needs its text. A
            // failure in the key is therefore reported at the map's own path.
            std::string keyText = WriteMapKey(key, context, enumAsName);
            const JsonPath::Scope scope(context.path, keyText);
            JsonValue written = WriteValue(element, context, enumAsName);
            members.push_back(JsonMember{std::move(keyText), std::move(written)});
        }
        return JsonValue(std::move(members));
    } else if constexpr (kIsRecord<T>) {
        // enumAsName stops here: it reaches through containers, optionals and map keys, but inside
        // a record each field brings its own tag.
        return WriteRecord(value, context);
    } else {
        static_assert(kIsRecord<T>, "this type has no JSON form: give it BRINDLE_FIELDS or a converter");
        return {};
    }
}

// [SECTION] Reading

template <class T> void ReadValue(const JsonValue& json, T& out, ReadContext& context);
template <class R> void ReadRecordMembers(const JsonValue& json, R& record, ReadContext& context);

// Reverses WriteMapKey by rebuilding a JsonValue from the key text and passing it to ReadValue, so
// range checks and enum names work as for ordinary values. String keys are returned directly.
template <class K> K ReadMapKey(const std::string& text, ReadContext& context) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        K key{};
        const JsonValue json = [&] {
            if constexpr (std::is_same_v<K, Runtime::Guid>) {
                return JsonValue(text);
            } else {
                std::int64_t number = 0;
                std::uint64_t unsignedNumber = 0;
                // The signed parse comes first, so "42" becomes a signed number;
                // "18446744073709551615" does not fit and falls to the unsigned parse. Text that
                // is neither, such as an enum name, stays a string: an enum key looks it up, while
                // an integer key reports it as a mismatch.
                if (Runtime::TryParseInt64(text, number)) {
                    return JsonValue(number);
                }
                if (Runtime::TryParseInteger(text, unsignedNumber)) {
                    return JsonValue(unsignedNumber);
                }
                return JsonValue(text);
            }
        }();
        ReadValue(json, key, context);
        return key;
    }
}

// Starts from a value-initialized T, so nothing of an earlier value remains in the result. T has
// to be default constructible.
template <class T> T ReadFresh(const JsonValue& json, ReadContext& context) {
    T value{};
    ReadValue(json, value, context);
    return value;
}

template <class T> void ReadValue(const JsonValue& json, T& out, ReadContext& context) {
    if (!context.settings.converters.empty()) {
        if (const JsonConverter* converter = context.settings.FindConverter(Runtime::TypeOf<T>())) {
            // Errors derived from Runtime::Error are reported again with the JSON path, which the
            // converter is not given. Other exception types pass through.
            try {
                converter->ReadJson(json, &out, Runtime::TypeOf<T>());
            } catch (const Runtime::Error& error) {
                RethrowConverterError(context, error);
            }
            return;
        }
    }
    if constexpr (std::is_same_v<T, JsonValue>) {
        out = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.IsBool()) {
            FailExpected(context, "a bool", json);
        }
        out = json.AsBool();
    } else if constexpr (Runtime::NumberInteger<T>) {
        if constexpr (std::is_signed_v<T>) {
            // The limits of T are checked on the 64-bit value before the cast, so the narrowing
            // cannot change the number.
            out = static_cast<T>(ReadSignedInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                                   Runtime::TypeOf<T>().Name(), context));
        } else {
            out = static_cast<T>(
                ReadUnsignedInteger(json, std::numeric_limits<T>::max(), Runtime::TypeOf<T>().Name(), context));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadFloat(json, context);
    } else if constexpr (std::is_same_v<T, double>) {
        out = ReadDouble(json, context);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.IsString()) {
            FailExpected(context, "a string", json);
        }
        out = json.AsString();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        // Stays null for an enum without a name table, which makes ReadEnumValue refuse strings.
        const Runtime::EnumInfo* names = nullptr;
        if constexpr (Runtime::Detail::HasEnumInfo<T>) {
            names = &Runtime::EnumInfoOf<T>();
        }
        // The limits are widened to 64 bits for the call. The inner cast to U turns the returned
        // bits back into the underlying type, which matters for unsigned 64-bit enums above 2^63 -
        // 1.
        out = static_cast<T>(
            static_cast<U>(ReadEnumValue(json, names, static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                         static_cast<std::uint64_t>(std::numeric_limits<U>::max()), context)));
    } else if constexpr (std::is_same_v<T, Runtime::DateTime>) {
        out = ReadDateTime(json, context);
    } else if constexpr (std::is_same_v<T, Runtime::Guid>) {
        out = ReadGuid(json, context);
    } else if constexpr (std::is_same_v<T, std::vector<std::byte>>) {
        const JsonValue::Bytes bytes = ReadBinary(json, context);
        out.resize(bytes.size());
        std::transform(bytes.begin(), bytes.end(), out.begin(), [](std::uint8_t byte) { return std::byte{byte}; });
    } else if constexpr (ValueMembers<T>::kKnown) {
        if (!json.IsObject()) {
            FailExpected(context, "an object", json);
        }
        // Members absent from the JSON keep the value-initialized state, not what `out` held.
        // `out` is assigned only after the loop, so a failure part way leaves it as it was.
        T result{};
        for (const JsonMember& member : json.AsObject()) {
            for (const auto& [name, pointer] : ValueMembers<T>::kMembers) {
                // The first table name that matches takes the member, and the break ends the
                // search. JSON members that match no name are skipped, and a repeated one
                // overwrites the earlier value.
                if (member.name == name ||
                    (context.settings.caseInsensitiveMembers && EqualsIgnoringAsciiCase(member.name, name))) {
                    const JsonPath::Scope scope(context.path, member.name);
                    ReadValue(member.value, result.*pointer, context);
                    break;
                }
            }
        }
        out = result;
    } else if constexpr (kIsVector<T>) {
        if (!json.IsArray()) {
            FailExpected(context, "an array", json);
        }
        // Elements are collected in a separate vector, so `out` keeps its old content if one of
        // them fails.
        T result;
        result.reserve(json.Size());
        std::size_t index = 0;
        for (const JsonValue& element : json.AsArray()) {
            const JsonPath::Scope scope(context.path, index++);
            result.push_back(ReadFresh<typename T::value_type>(element, context));
        }
        out = std::move(result);
    } else if constexpr (kIsStdArray<T>) {
        // The length has to match exactly: for an array of 3, JSON arrays of 2 or 4 elements are
        // both refused, and nothing is padded or cut.
        if (!json.IsArray() || json.Size() != out.size()) {
            FailExpected(context, "an array of " + std::to_string(out.size()) + " elements", json);
        }
        T result{};
        for (std::size_t index = 0; index < result.size(); ++index) {
            const JsonPath::Scope scope(context.path, index);
            ReadValue(json[index], result[index], context);
        }
        out = std::move(result);
    } else if constexpr (kIsOptional<T>) {
        if (json.IsNull()) {
            out.reset();
        } else if (context.reuse && out) {
            // Reads into the contained value, so a record inside it keeps the members that the
            // JSON does not name.
            ReadValue(json, *out, context);
        } else {
            out = ReadFresh<typename T::value_type>(json, context);
        }
    } else if constexpr (kIsShared<T>) {
        using E = typename T::element_type;
        if (json.IsNull()) {
            out.reset();
        } else if (context.reuse && out) {
            // Writes through the existing pointer, so other owners of the same object see the
            // change. The branch below makes a new object and leaves theirs alone.
            ReadValue(json, *out, context);
        } else {
            auto fresh = std::make_shared<E>();
            ReadValue(json, *fresh, context);
            out = std::move(fresh);
        }
    } else if constexpr (kIsMap<T>) {
        if (!json.IsObject()) {
            FailExpected(context, "an object", json);
        }
        T result;
        // With reuse the result starts as a copy of the old map, so keys that the JSON does not
        // name survive. Without it the map ends up with only the keys in the JSON.
        if (context.reuse) {
            result = out;
        }
        for (const JsonMember& member : json.AsObject()) {
            // Opened before the key is parsed, so a bad key is reported under its own name.
            const JsonPath::Scope scope(context.path, member.name);
            auto key = ReadMapKey<typename T::key_type>(member.name, context);
            auto* found = FindInMap(result, key);
            if (found != nullptr && context.reuse) {
                // The entry exists and reuse is on, so it is updated in place; in the other cases
                // a freshly read value is stored under the key.
                ReadValue(member.value, *found, context);
            } else {
                SetInMap(result, std::move(key), ReadFresh<typename T::mapped_type>(member.value, context));
            }
        }
        out = std::move(result);
    } else if constexpr (kIsRecord<T>) {
        // With reuse the members are read straight into `out`, so a failure can leave some of them
        // already changed. The other branch assigns only a completely read record, and fields that
        // the JSON omits get their defaults.
        if (context.reuse) {
            ReadRecordMembers(json, out, context);
        } else {
            T fresh{};
            ReadRecordMembers(json, fresh, context);
            out = std::move(fresh);
        }
    } else {
        static_assert(kIsRecord<T>, "this type has no JSON form: give it BRINDLE_FIELDS or a converter");
    }
}

// Fills `target` itself: a record's or map's members that the JSON names; other values are read whole.
template <class T> void PopulateValue(const JsonValue& json, T& target, ReadContext& context) {
    // A type with a converter is left to ReadValue at the end, since its JSON need not be an
    // object with members.
    const bool converted =
        !context.settings.converters.empty() && context.settings.FindConverter(Runtime::TypeOf<T>()) != nullptr;
    if constexpr (kIsRecord<T>) {
        if (!converted) {
            // context.reuse is left as it is here: the target keeps the fields that the JSON
            // omits, but with reuse off a nested record that the JSON names is replaced as a
            // whole.
            ReadRecordMembers(json, target, context);
            return;
        }
    } else if constexpr (kIsMap<T>) {
        if (!converted) {
            // ReadValue merges into an existing map only when reuse is set. The flag stays on for
            // the values inside the map, and the caller's setting is put back afterwards.
            const bool reuse = context.reuse;
            context.reuse = true;
            ReadValue(json, target, context);
            context.reuse = reuse;
            return;
        }
    }
    ReadValue(json, target, context);
}

// [SECTION] Records

template <class R> class RecordCodec {
public:
    using ReadFunction = void (*)(const JsonValue&, R&, ReadContext&);
    using WriteFunction = JsonValue (*)(const R&, WriteContext&);
    // One JSON member. `name` is a view, so the text it refers to has to outlive the table. The
    // two functions are instantiated for a single field and hide its type.
    struct Entry {
        std::string_view name;
        ReadFunction read;
        WriteFunction write;
    };

    // The table is built on first use, once per record type. Initialization of a local static is
    // thread-safe, and the table is constant afterwards, so runs on several threads can share it.
    static const std::vector<Entry>& Entries() {
        static const std::vector<Entry> entries = Build(std::make_index_sequence<kFieldCount>{});
        return entries;
    }

    // The entry for a member name; `hint` is where the search starts and is moved past the match.
    static const Entry* Find(std::string_view name, std::size_t& hint, bool ignoreCase) {
        const std::vector<Entry>& entries = Entries();
        const std::size_t count = entries.size();
        for (std::size_t step = 0; step < count; ++step) {
            // The modulo wraps the search around. With entries a, b, c, finding c sets hint to 3;
            // a search for b then starts at 3 % 3 = 0 and finds it at index 1. An empty table
            // never enters the loop, so there is no division by zero.
            const std::size_t index = (hint + step) % count;
            if (entries[index].name == name) {
                hint = index + 1;
                return &entries[index];
            }
        }
        // Runs only after the exact search has covered the whole table, so an exact name wins over
        // an earlier one that differs in case. A match here leaves `hint` alone.
        if (ignoreCase) {
            for (const Entry& entry : entries) {
                if (EqualsIgnoringAsciiCase(entry.name, name)) {
                    return &entry;
                }
            }
        }
        return nullptr;
    }

private:
    using Tuple = std::remove_cvref_t<decltype(Runtime::FieldTableOf<R>().Tuple())>;
    static constexpr std::size_t kFieldCount = std::tuple_size_v<Tuple>;

    template <std::size_t I> static const auto& FieldAt() { return std::get<I>(Runtime::FieldTableOf<R>().Tuple()); }

    template <std::size_t I> static void ReadField(const JsonValue& json, R& record, ReadContext& context) {
        // Ref gives access to the field inside the record, so the value is read in place and the
        // field's old content is there for ReadValue to reuse.
        ReadValue(json, FieldAt<I>().Ref(record), context);
    }

    template <std::size_t I> static JsonValue WriteField(const R& record, WriteContext& context) {
        const auto& field = FieldAt<I>();
        // A field tagged with StringEnumConverter has its enums written as names even when the
        // settings ask for numbers, including enums inside its containers.
        return WriteValue(field.Ref(record), context, field.template HasTag<StringEnumConverter>());
    }

    template <std::size_t... I> static std::vector<Entry> Build(std::index_sequence<I...> /*indices*/) {
        std::vector<Entry> all;
        (
            [&] {
                // The fold over the comma operator runs this block for each index in ascending
                // order, so `all` keeps the order of the field table. The hiding step below
                // depends on that.
                const auto& field = FieldAt<I>();
                if (IsJsonMember(field)) {
                    all.push_back(Entry{field.JsonName(), &ReadField<I>, &WriteField<I>});
                }
            }(),
            ...);
        // A field of a derived record hides a base field of the same name: the later entry wins.
        std::vector<Entry> visible;
        // Names are compared as JSON names and only among fields that are JSON members, so a
        // NotSerialized field hides nothing. With a, b, a the first a is dropped, leaving b, a:
        // the later field keeps its own position.
        for (std::size_t i = 0; i < all.size(); ++i) {
            bool hidden = false;
            for (std::size_t j = i + 1; j < all.size() && !hidden; ++j) {
                hidden = all[j].name == all[i].name;
            }
            if (!hidden) {
                visible.push_back(all[i]);
            }
        }
        return visible;
    }
};

// Members are written in table order, and null or default values are not left out.
template <class R> JsonValue WriteRecord(const R& record, WriteContext& context) {
    const auto& entries = RecordCodec<R>::Entries();
    JsonValue::Object members;
    members.reserve(entries.size());
    for (const auto& entry : entries) {
        const JsonPath::Scope scope(context.path, entry.name);
        members.push_back(JsonMember{std::string(entry.name), entry.write(record, context)});
    }
    return JsonValue(std::move(members));
}

// Changes only the fields that the JSON names; the others keep what `record` held on entry. If a
// name is repeated, it is read again into the same field. JSON null is not an object and fails
// here.
template <class R> void ReadRecordMembers(const JsonValue& json, R& record, ReadContext& context) {
    if (!json.IsObject()) {
        FailExpected(context, "an object", json);
    }
    // Kept across the whole loop, so members that arrive in table order are each found at the
    // first comparison.
    std::size_t hint = 0;
    for (const JsonMember& member : json.AsObject()) {
        const auto* entry = RecordCodec<R>::Find(member.name, hint, context.settings.caseInsensitiveMembers);
        if (entry != nullptr) {
            const JsonPath::Scope scope(context.path, member.name);
            entry->read(member.value, record, context);
        }
    }
}

} // namespace Engine::Json::Detail

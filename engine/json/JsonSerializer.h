#pragma once
// JsonSerializer: typed values to JSON text, BSON and element trees and back, by the reflection tables, with the
// settings it was made with (JsonSettings: converters, case-insensitive members, enums by name, object creation,
// input limits).
//
// Forms, by C++ type (each also reads what it writes):
//   bool                         true / false
//   integers of every width      numbers, range-checked on reading (a whole double such as 5.0 counts)
//   float, double                numbers; NaN and the infinities as "NaN", "Infinity", "-Infinity"
//   std::string                  strings (UTF-8)
//   enums                        numbers; by name for fields tagged StringEnumConverter or with enumsAsNames;
//                                reading takes either (names exactly, or else ignoring ASCII case)
//   Runtime::DateTime            round-trip text: "2020-01-02T03:04:05.0000000Z" (UTC), "...+01:00" (local),
//                                no designator (unspecified); the kind comes back as it went
//   Runtime::Guid                "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"
//   Vector2, Vector2Int, Vector3, Vector4, Quaternion, Color, Rect   objects of their members ("x", "r", ...)
//   std::vector<std::byte>       binary data: BSON binary (0x05), in JSON text the Base64 text of the bytes;
//                                reading takes either
//   std::vector, std::array      arrays (a std::array's length must match)
//   std::optional, std::shared_ptr   the value or null
//   std::map, std::unordered_map, Runtime::OrderedMap   objects; keys are strings, integers, enums or GUIDs,
//                                written as text
//   records with BRINDLE_FIELDS  objects of their JSON members (detail/TypedCodec.h says which fields)
//   JsonValue                    itself, so a member can hold any JSON
// A converter in the settings takes precedence over all of these for its type.
//
// Reading a record sets the fields the data names and leaves the others alone; members the record does not have
// are skipped. A nested record, map or shared record is replaced by a new one made from the data, or filled in
// place with ObjectCreationHandling::Reuse; lists are always replaced whole.
//
// Every failure is a Runtime::FormatError naming the member ("rewardSettings.placements[2].seconds: expected an
// integer that fits Int32, found the string \"x\""); nothing is returned then, and Populate leaves its target as
// it was (it fills a copy and moves it in at the end, when the type can be copied).
//
// Thread safety: a serializer does not change after construction; any number of threads may use one.

#include "engine/json/Bson.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonSettings.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/detail/TypedCodec.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Json {

class JsonSerializer {
public:
    JsonSerializer() = default;
    explicit JsonSerializer(JsonSettings settings) : settings_(std::move(settings)) {}

    const JsonSettings& Settings() const noexcept { return settings_; }

    template <class T> JsonValue ToJsonValue(const T& value) const {
        Detail::WriteContext context{settings_, {}};
        return Detail::WriteValue(value, context);
    }
    template <class T> T FromJsonValue(const JsonValue& json) const {
        T value{};
        Detail::ReadContext context = Context();
        Detail::PopulateValue(json, value, context);
        return value;
    }
    // Sets what the JSON names in `target` and leaves the rest; on failure `target` is unchanged.
    template <class T> void Populate(const JsonValue& json, T& target) const {
        Detail::ReadContext context = Context();
        if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
            T copy = target;
            Detail::PopulateValue(json, copy, context);
            target = std::move(copy);
        } else {
            Detail::PopulateValue(json, target, context);
        }
    }

    template <class T> std::string Serialize(const T& value) const { return JsonWriter::Write(ToJsonValue(value)); }
    template <class T> T Deserialize(std::string_view text) const { return FromJsonValue<T>(Parse(text)); }
    template <class T> void PopulateObject(std::string_view text, T& target) const { Populate(Parse(text), target); }

    // One BSON document; the value must write as an object.
    template <class T> std::vector<std::uint8_t> SerializeBson(const T& value) const {
        return Bson::Write(ToJsonValue(value));
    }
    template <class T> T DeserializeBson(std::span<const std::uint8_t> bytes) const {
        return FromJsonValue<T>(Bson::Read(bytes, settings_.limits));
    }

    // The element tree of a text, within the settings' limits.
    JsonValue Parse(std::string_view text) const { return JsonReader::Parse(text, settings_.limits); }

private:
    Detail::ReadContext Context() const {
        return Detail::ReadContext{settings_, {}, settings_.objectCreation == ObjectCreationHandling::Reuse};
    }

    JsonSettings settings_;
};

} // namespace Engine::Json

#pragma once
// JsonSettings: how a JsonSerializer writes and reads typed values.

#include "engine/json/JsonConverter.h"
#include "engine/json/JsonLimits.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Json {

// What reading does with a member whose value is a record, a map or a shared record: Replace makes a new value
// from the data (members the data leaves out get the type's defaults); Reuse fills the value already there, so
// what the data leaves out keeps its current value. Lists and arrays are always replaced whole.
enum class ObjectCreationHandling : std::uint8_t { Replace, Reuse };

struct JsonSettings {
    ObjectCreationHandling objectCreation = ObjectCreationHandling::Replace;
    // Whether a member name that differs from a field's JSON name only in ASCII letter case still names the
    // field (an exact match always wins).
    bool caseInsensitiveMembers = false;
    // Whether every enum is written by name; otherwise only fields tagged StringEnumConverter are, and the
    // others as numbers. Reading always accepts both.
    bool enumsAsNames = false;
    // Consulted in order; the first that can convert a type handles it.
    std::vector<std::shared_ptr<const JsonConverter>> converters;
    JsonLimits limits;

    const JsonConverter* FindConverter(const Runtime::TypeInfo& type) const {
        for (const auto& converter : converters) {
            if (converter && converter->CanConvert(type)) {
                return converter.get();
            }
        }
        return nullptr;
    }
};

} // namespace Engine::Json

#pragma once
// JSONCustomConverter: the base of the in-house JSON library's value converters. A converter turns a value of
// its type into a string-keyed map for writing (Serialize) and such a map back into the value (Deserialize);
// the library finds it by the value's type when writing and by the map's "__type" marker (or the target type)
// when reading.
//
// Deserialize accepts only a map and reports a map it cannot use by throwing Runtime::FormatError; the reader
// turns that into "no value" and a log line.
//
// Thread safety: converters are immutable and shared by every run on every thread.

#include "framework/data/vantry/Value.h"
#include "runtime/TypeInfo.h"

#include <string_view>

namespace Vantry {

class JSONCustomConverter {
public:
    virtual ~JSONCustomConverter() = default;

    virtual bool IsCanBeDeserialized(std::string_view type) const = 0;
    virtual bool IsCanBeDeserialized(const Runtime::TypeInfo& type) const = 0;
    virtual Value Serialize(const Value& obj) const = 0;
    virtual Value Deserialize(const Value& obj) const = 0;

protected:
    JSONCustomConverter() = default;
    JSONCustomConverter(const JSONCustomConverter&) = default;
    JSONCustomConverter& operator=(const JSONCustomConverter&) = default;

    // The map a Deserialize was given, or a FormatError.
    static const Value::Map& RequireMap(const Value& obj, std::string_view converter);
    // The member `key` of the map, or a FormatError naming the converter and the key.
    static const Value& RequireMember(const Value& obj, std::string_view key, std::string_view converter);
    // A number (or its text, "Infinity" included) as a float; a FormatError otherwise.
    static float ToFloat(const Value& value, std::string_view key, std::string_view converter);
};

} // namespace Vantry

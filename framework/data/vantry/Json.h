#pragma once
// Vantry::Json: the in-house JSON library's front: its converter tables and the writer and reader by type.
//
// JsonConverters maps a value type to its converter (date-time, animation curve, keyframe), JsonConvertersString
// a "__type" marker name to the same converters ("DateTime", "AnimationCurve", "Keyframe"). Both are made once,
// on first use, and only read afterwards.
//
// Thread safety: any thread.

#include "framework/data/vantry/JSONCustomConverter.h"
#include "framework/data/vantry/JSONParser.h"
#include "framework/data/vantry/JSONSerializer.h"
#include "framework/data/vantry/Value.h"
#include "runtime/TypeInfo.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vantry {

class Json {
public:
    static const std::unordered_map<const Runtime::TypeInfo*, const JSONCustomConverter*>& JsonConverters();
    static const std::map<std::string, const JSONCustomConverter*, std::less<>>& JsonConvertersString();
    // The converter of a Value's kind (DateTime, AnimationCurve, Keyframe), or nullptr.
    static const JSONCustomConverter* ConverterFor(ValueKind kind);

    template <class T> static std::string Serialize(const T& value) { return JSONSerializer::Serialize(value); }
    template <class T> static std::optional<T> Deserialize(std::string_view text) { return JSONParser::Parse<T>(text); }
    // The text read for the root object type.
    static std::optional<Value> Deserialize(std::string_view text) { return JSONParser::Parse<Value>(text); }
};

} // namespace Vantry

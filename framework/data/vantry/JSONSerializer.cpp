/*
 * Writes a Value tree as JSON by appending to builder_, so the text comes out in the order of the
 * calls. Lists and maps recurse through SerializeValue, and nesting depth therefore costs stack.
 * Dates, curves and keyframes take a detour through a converter, whose result goes back into
 * SerializeValue. The header's typed templates use the same string and number helpers, so a change
 * to those helpers changes both paths.
 */
#include "framework/data/vantry/JSONSerializer.h"

#include "engine/json/Utf8.h"
#include "framework/data/vantry/Json.h"

#include <cmath>

namespace Vantry {

void JSONSerializer::SerializeValue(const Value& value) {
    // There is no default case: a kind without its own case would append nothing and leave a map
    // member as a key and colon with no value.
    switch (value.Kind()) {
    case ValueKind::Null:
        builder_ += "null";
        return;
    case ValueKind::Bool:
        builder_ += *value.Get<bool>() ? "true" : "false";
        return;
    case ValueKind::Int32:
        builder_ += Runtime::ToString(*value.Get<std::int32_t>());
        return;
    case ValueKind::Int64:
        builder_ += Runtime::ToString(*value.Get<std::int64_t>());
        return;
    case ValueKind::Float:
        SerializeFloat(*value.Get<float>());
        return;
    case ValueKind::Double:
        SerializeDouble(*value.Get<double>());
        return;
    case ValueKind::String:
        SerializeString(*value.Get<std::string>());
        return;
    case ValueKind::List: {
        builder_ += '[';
        bool first = true;
        for (const Value& element : *value.Get<Value::List>()) {
            // The comma goes before each element but the first, so an empty list gives [] and no
            // comma trails.
            if (!first) {
                builder_ += ',';
            }
            first = false;
            SerializeValue(element);
        }
        builder_ += ']';
        return;
    }
    case ValueKind::Map: {
        builder_ += '{';
        bool first = true;
        // Pairs are written as stored, with no sorting and no check for repeated keys.
        for (const auto& [key, element] : *value.Get<Value::Map>()) {
            if (!first) {
                builder_ += ',';
            }
            first = false;
            SerializeString(key);
            builder_ += ':';
            SerializeValue(element);
        }
        builder_ += '}';
        return;
    }
    case ValueKind::DateTime:
    case ValueKind::AnimationCurve:
    case ValueKind::Keyframe:
        SerializeConverted(value);
        return;
    }
}

void JSONSerializer::SerializeConverted(const Value& value) {
    const JSONCustomConverter* converter = Json::ConverterFor(value.Kind());
    // The converter is dereferenced untested, so only kinds that ConverterFor knows may come here.
    // Its result must not be of the same kind, or the two methods would call each other without
    // end.
    SerializeValue(converter->Serialize(value));
}

// Kept apart from the double version because widening changes the digits: 0.1f as a double reads
// 0.10000000149011612.
void JSONSerializer::SerializeFloat(float value) {
    if (std::isfinite(value)) {
        builder_ += Runtime::ToString(value, "R");
    } else {
        SerializeString(Runtime::ToString(value, "R"));
    }
}

void JSONSerializer::SerializeDouble(double value) {
    if (std::isfinite(value)) {
        builder_ += Runtime::ToString(value, "R");
    } else {
        SerializeString(Runtime::ToString(value, "R"));
    }
}

void JSONSerializer::SerializeString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto unit = [this](char32_t code) {
        builder_ += "\\u";
        builder_ += kHex[(code >> 12U) & 0xFU];
        builder_ += kHex[(code >> 8U) & 0xFU];
        builder_ += kHex[(code >> 4U) & 0xFU];
        builder_ += kHex[code & 0xFU];
    };
    builder_ += '"';
    std::size_t position = 0;
    while (position < text.size()) {
        char32_t code = 0;
        std::size_t length = Engine::Json::Utf8::Decode(text, position, code);
        // A zero length means nothing was decoded. Stepping one byte keeps the loop moving, and
        // decoding resumes at the next byte.
        if (length == 0) {
            // A byte that is not UTF-8 stands for the replacement character.
            code = Engine::Json::Utf8::kReplacementCharacter;
            length = 1;
        }
        position += length;
        switch (code) {
        case '"':
            builder_ += "\\\"";
            break;
        case '\\':
            builder_ += "\\\\";
            break;
        case '\b':
            builder_ += "\\b";
            break;
        case '\f':
            builder_ += "\\f";
            break;
        case '\n':
            builder_ += "\\n";
            break;
        case '\r':
            builder_ += "\\r";
            break;
        case '\t':
            builder_ += "\\t";
            break;
        default:
            if (code >= 0x10000) {
                // For U+1F600 the offset is 0xF600: its top bits 0x3D give d83d and its low ten
                // bits 0x200 give de00.
                const char32_t offset = code - 0x10000;
                unit(0xD800 + (offset >> 10U));
                unit(0xDC00 + (offset & 0x3FFU));
            } else if (code < 32 || code > 126) {
                unit(code);
            } else {
                builder_ += static_cast<char>(code);
            }
        }
    }
    builder_ += '"';
}

} // namespace Vantry

/*
 * Serialises a JsonValue tree in one recursive walk that appends to a single string, so no text is
 * built per node. WriteValue picks the form by kind and passes strings and doubles to the public
 * AppendString and AppendNumber, which work without a tree too. A JsonPath travels with the walk
 * and follows the current element or member, so a text refused as invalid UTF-8 is reported with
 * its place in the tree.
 */
#include "engine/json/JsonWriter.h"

#include "engine/json/Base64.h"
#include "engine/json/JsonPath.h"
#include "engine/json/Utf8.h"

#include <charconv>
#include <cmath>

namespace Engine::Json {
namespace {

// Twenty characters are the most a 64-bit integer needs (-9223372036854775808 or
// 18446744073709551615), so the conversion always fits the buffer and its error code needs no
// check.
void AppendInteger(auto value, std::string& out) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void WriteValue(const JsonValue& value, std::string& out, JsonPath& path) {
    switch (value.Kind()) {
    case JsonKind::Null:
        out += "null";
        return;
    case JsonKind::Bool:
        out += value.AsBool() ? "true" : "false";
        return;
    case JsonKind::Integer:
        AppendInteger(value.AsInt64(), out);
        return;
    case JsonKind::Unsigned:
        AppendInteger(value.AsUInt64(), out);
        return;
    case JsonKind::Double:
        JsonWriter::AppendNumber(value.AsDouble(), value.IsSinglePrecision(), out);
        return;
    case JsonKind::String:
        if (!JsonWriter::AppendString(value.AsString(), out)) {
            path.Fail("the text is not valid UTF-8");
        }
        return;
    case JsonKind::Binary:
        // JSON text has no binary kind: the bytes go as their Base64 text, which is always valid UTF-8.
        JsonWriter::AppendString(Base64::Encode(value.AsBinary()), out);
        return;
    case JsonKind::Array: {
        out += '[';
        std::size_t index = 0;
        for (const JsonValue& element : value.AsArray()) {
            if (index != 0) {
                out += ',';
            }
            // The scope gets this element's own index, and the increment leaves index nonzero for
            // the next pass, which then writes the comma: [1,2] has none before 1 and one before
            // 2.
            const JsonPath::Scope scope(path, index++);
            WriteValue(element, out, path);
        }
        out += ']';
        return;
    }
    case JsonKind::Object: {
        out += '{';
        bool first = true;
        for (const JsonMember& member : value.AsObject()) {
            if (!first) {
                out += ',';
            }
            first = false;
            // Opened before the name is written, so that a refused name is reported under this
            // member as well as a refused value.
            const JsonPath::Scope scope(path, member.name);
            if (!JsonWriter::AppendString(member.name, out)) {
                path.Fail("the member name is not valid UTF-8");
            }
            out += ':';
            WriteValue(member.value, out, path);
        }
        out += '}';
        return;
    }
    }
}

} // namespace

std::string JsonWriter::Write(const JsonValue& value) {
    std::string out;
    Write(value, out);
    return out;
}

// Appends without clearing, so text already in the string stays in front. When a value is refused,
// the text of the values before it is still there.
void JsonWriter::Write(const JsonValue& value, std::string& out) {
    JsonPath path;
    WriteValue(value, out, path);
}

void JsonWriter::AppendNumber(double value, bool singlePrecision, std::string& out) {
    // NaN and the infinities must leave before the digits are made: their to_chars text holds
    // neither a point nor an exponent and would get ".0" added below.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[32];
    // The cast selects the float overload, whose shortest digits are fewer; a double that came
    // from a float converts back exactly.
    const auto result = singlePrecision ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value))
                                        : std::to_chars(buffer, buffer + sizeof(buffer), value);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += digits;
    // A point or an exponent already marks the text as a real: 5 becomes 5.0 and -0 becomes -0.0,
    // while 1e+20 stays as it is.
    if (digits.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

bool JsonWriter::AppendString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Remembered so that a bad sequence found midway can take back the opening quote and
    // everything copied since.
    const std::size_t start = out.size();
    out += '"';
    std::size_t position = 0;
    while (position < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position]);
        if (byte >= 0x80) {
            char32_t codePoint = 0;
            const std::size_t length = Utf8::Decode(text, position, codePoint);
            if (length == 0) {
                out.resize(start);
                return false;
            }
            // A valid sequence is copied whole and never escaped, so the switch below sees only
            // ASCII bytes.
            out.append(text.substr(position, length));
            position += length;
            continue;
        }
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4U];
                out += kHex[byte & 0xFU];
            } else {
                out += static_cast<char>(byte);
            }
        }
        ++position;
    }
    out += '"';
    return true;
}

} // namespace Engine::Json

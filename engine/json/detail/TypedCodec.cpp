/*
 * Turns single JsonValue items into C++ numbers, enum values, dates, GUIDs and bytes, and builds
 * the messages for values that do not fit. The readers use the context only to report a mismatch,
 * which ends in ReadContext::Fail and does not return. Integers are read at the widest size
 * against limits given by the caller, and numeric enum values go through the same two functions.
 * ReadFloat is likewise built on ReadDouble and narrows its result.
 */
#include "engine/json/detail/TypedCodec.h"

#include "engine/json/Base64.h"
#include "engine/json/JsonWriter.h"

#include <cmath>

namespace Engine::Json::Detail {

std::string Found(const JsonValue& value) {
    switch (value.Kind()) {
    case JsonKind::Integer:
    case JsonKind::Unsigned:
    case JsonKind::Double:
        return "found the number " + value.ToString();
    case JsonKind::String: {
        std::string text = value.AsString();
        // Bounds the length of the message: a string of 45 bytes shows its first 40 followed by
        // three dots, one of exactly 40 is shown whole. The count is in bytes, not characters.
        if (text.size() > 40) {
            text = text.substr(0, 40) + "...";
        }
        std::string quoted;
        // When AppendString reports failure, the message names only the kind, so the original
        // mismatch is still reported.
        if (!JsonWriter::AppendString(text, quoted)) {
            return "found a string";
        }
        return "found the string " + quoted;
    }
    default:
        return "found " + std::string(value.KindName());
    }
}

JsonValue::Bytes ReadBinary(const JsonValue& value, const ReadContext& context) {
    if (value.IsBinary()) {
        return value.AsBinary();
    }
    if (!value.IsString()) {
        FailExpected(context, "binary data or its Base64 text", value);
    }
    // Only a FormatError from the decoder is turned into a failure with the JSON path; other
    // exceptions pass through unchanged.
    try {
        return Base64::Decode(value.AsString());
    } catch (const Runtime::FormatError& error) {
        context.Fail(std::string("expected the Base64 text of binary data: ") + error.what());
    }
}

void FailExpected(const ReadContext& context, std::string_view expected, const JsonValue& found) {
    context.Fail("expected " + std::string(expected) + ", " + Found(found));
}

void RethrowConverterError(const ReadContext& context, const std::exception& error) {
    context.Fail(error.what());
}

// Folds only A to Z, so the result does not depend on the locale. Other bytes, including those of
// multi-byte characters, have to match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<unsigned char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<unsigned char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

namespace {

// A double that holds a whole number, as an integer (5.0 reads as 5); nothing otherwise.
bool WholeNumber(double value, double& whole) {
    // The isfinite test is needed because trunc(infinity) equals infinity. 5.0 passes; 5.5 fails,
    // since trunc gives 5.
    if (!std::isfinite(value) || std::trunc(value) != value) {
        return false;
    }
    whole = value;
    return true;
}

[[noreturn]] void FailRange(const ReadContext& context, std::string_view type, const JsonValue& found) {
    context.Fail("expected an integer that fits " + std::string(type) + ", " + Found(found));
}

} // namespace

std::int64_t ReadSignedInteger(const JsonValue& value, std::int64_t min, std::int64_t max, std::string_view type,
                               const ReadContext& context) {
    std::int64_t number = 0;
    double whole = 0;
    // A double has to lie in [-2^63, 2^63) before the cast, because converting one outside the
    // int64 range is undefined. The upper bound is exclusive: 2^63 - 1 has no exact double and
    // rounds up to 2^63.
    if (value.Kind() == JsonKind::Integer) {
        number = value.AsInt64();
    } else if (value.Kind() == JsonKind::Double && WholeNumber(value.AsDouble(), whole) && whole >= -0x1p63 &&
               whole < 0x1p63) {
        number = static_cast<std::int64_t>(whole);
    } else {
        FailRange(context, type, value);
    }
    // The target's own limits come second: with max 127, 5.0 gives 5, while 300 gets this far and
    // fails here.
    if (number < min || number > max) {
        FailRange(context, type, value);
    }
    return number;
}

std::uint64_t ReadUnsignedInteger(const JsonValue& value, std::uint64_t max, std::string_view type,
                                  const ReadContext& context) {
    std::uint64_t number = 0;
    double whole = 0;
    // A non-negative Integer is accepted as well as an Unsigned; -1 matches neither number branch
    // and fails. Doubles need a whole value in [0, 2^64), for the same reason as in the signed
    // reader.
    if (value.Kind() == JsonKind::Unsigned || (value.Kind() == JsonKind::Integer && value.AsInt64() >= 0)) {
        number = value.AsUInt64();
    } else if (value.Kind() == JsonKind::Double && WholeNumber(value.AsDouble(), whole) && whole >= 0 &&
               whole < 0x1p64) {
        number = static_cast<std::uint64_t>(whole);
    } else {
        FailRange(context, type, value);
    }
    if (number > max) {
        FailRange(context, type, value);
    }
    return number;
}

double ReadDouble(const JsonValue& value, const ReadContext& context) {
    if (value.IsNumber()) {
        return value.AsDouble();
    }
    if (value.IsString()) {
        // JSON numbers cannot express these three values, so exact, case-sensitive texts stand for
        // them. Other strings, even "1.5", are refused.
        const std::string& text = value.AsString();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    FailExpected(context, "a number", value);
}

float ReadFloat(const JsonValue& value, const ReadContext& context) {
    const double number = ReadDouble(value, context);
    // A finite double beyond the float range, such as 1e39, is an error instead of an overflow in
    // the cast. NaN and the infinities skip the test and keep their meaning as floats.
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        context.Fail("the number " + value.ToString() + " does not fit a float");
    }
    return static_cast<float>(number);
}

std::int64_t ReadEnumValue(const JsonValue& value, const Runtime::EnumInfo* names, std::int64_t min, std::uint64_t max,
                           const ReadContext& context) {
    const std::string typeName = names != nullptr ? names->Type().FullName() : std::string("the enum");
    if (value.IsString()) {
        if (names == nullptr) {
            context.Fail(typeName + " has no name table; write its value as a number");
        }
        const std::string& text = value.AsString();
        const auto parsed = names->TryParse(text, true);
        if (!parsed) {
            context.Fail("'" + text + "' is not a value of " + typeName);
        }
        return *parsed;
    }
    // The sign of min tells whether the underlying type is signed. If it is, max is at most 2^63 -
    // 1, so the cast loses nothing.
    if (min < 0) {
        return ReadSignedInteger(value, min, static_cast<std::int64_t>(max), typeName, context);
    }
    // Large unsigned values travel as their bit pattern: 2^64 - 1 is returned as -1, and the
    // caller's cast to the unsigned underlying type restores it.
    return static_cast<std::int64_t>(ReadUnsignedInteger(value, max, typeName, context));
}

JsonValue WriteDateTime(Runtime::DateTime value) {
    return JsonValue(value.ToString("o"));
}

Runtime::DateTime ReadDateTime(const JsonValue& value, const ReadContext& context) {
    if (!value.IsString()) {
        FailExpected(context, "a date and time text", value);
    }
    const std::string& text = value.AsString();
    Runtime::DateTime result;
    if (!Runtime::DateTime::TryParse(text, result)) {
        FailExpected(context, "a date and time text", value);
    }
    // A time given in UTC stays a UTC time (the parser gives the local time of the same instant).
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) {
        result = result.ToUniversalTime();
    }
    return result;
}

Runtime::Guid ReadGuid(const JsonValue& value, const ReadContext& context) {
    Runtime::Guid result;
    // The kind is tested first, so AsString is asked only of a string.
    if (!value.IsString() || !Runtime::Guid::TryParse(value.AsString(), result)) {
        FailExpected(context, "a GUID text", value);
    }
    return result;
}

} // namespace Engine::Json::Detail

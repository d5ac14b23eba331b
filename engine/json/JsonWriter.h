#pragma once
// JsonWriter: a JsonValue tree as compact JSON text (no white space), UTF-8.
//
// Strings are written as they are but for the quote, the backslash and the control characters below U+0020,
// which are escaped (\" \\ \b \f \n \r \t, others \u00XX); text that is not valid UTF-8 is refused with a
// Runtime::FormatError naming the member. Integers are written in decimal; doubles in the shortest form that
// reads back to the same double (a float's own shortest form for values made from a float), with ".0" added
// to whole numbers so that they read back as reals: 0.1, 5.0, 1e+20, 1e-07. JSON has no word for NaN and the
// infinities, so they are written as the strings "NaN", "Infinity" and "-Infinity", which the typed reader
// turns back into the number.
//
// Thread safety: stateless; any thread.

#include "engine/json/JsonValue.h"

#include <string>

namespace Engine::Json {

class JsonWriter {
public:
    static std::string Write(const JsonValue& value);
    // Appends the text to `out`.
    static void Write(const JsonValue& value, std::string& out);
    // The text of one double as Write gives it (NaN and the infinities quoted).
    static void AppendNumber(double value, bool singlePrecision, std::string& out);
    // A quoted string as Write gives it; false (and `out` unchanged) for text that is not valid UTF-8.
    static bool AppendString(std::string_view text, std::string& out);
};

} // namespace Engine::Json

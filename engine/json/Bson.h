#pragma once
// Bson: JsonValue trees as BSON documents (the standard binary format, bsonspec.org version 1.1) and back.
//
// Writing: the root must be an object. Integers become int32 (0x10) when they fit, else int64 (0x12); unsigned
// values above the int64 range cannot be stored and are refused. Doubles are 0x01 (NaN and the infinities
// included), strings 0x02, objects 0x03, arrays 0x04 (keys "0", "1", ...), binary data 0x05 (subtype 0x00,
// generic), booleans 0x08, null 0x0A. A member name holding a NUL character cannot be stored either.
//
// Reading is strict, for outside input: every length must match the bytes around it, strings must be valid
// UTF-8 ending in NUL, booleans 0 or 1, the document must fill the buffer exactly, and element types this
// library does not model (ObjectId, dates, regular expressions, ...) are refused. Binary data of every subtype
// reads as its bytes (the subtype is not kept; the deprecated subtype 0x02 must carry its matching inner length).
// Nesting and size are bounded by JsonLimits. Every failure is a Runtime::FormatError naming the member ("a.b[2]:
// invalid BSON: ..."). A name repeated in one document keeps the value of its last occurrence, as JsonReader does.
//
// Thread safety: stateless; any thread.

#include "engine/json/JsonLimits.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Json {

class Bson {
public:
    static std::vector<std::uint8_t> Write(const JsonValue& document);
    static JsonValue Read(std::span<const std::uint8_t> bytes, const JsonLimits& limits = {});
};

} // namespace Engine::Json

#pragma once
// JsonReader: JSON text (RFC 8259, UTF-8, an optional byte-order mark) into a JsonValue tree.
//
// The text must hold exactly one value. Strings must be valid UTF-8 and escapes valid (a surrogate escape only
// as a pair); numbers beyond the double range are refused. A member named twice in one object keeps the place of
// the first and the value of the last, as JSON readers do. Every failure is a Runtime::FormatError that names
// where it happened ("rewardSettings.placements[2]: invalid JSON: parse error at line 1, column 58: ...").
// Text above JsonLimits::maxBytes and nesting above JsonLimits::maxDepth are refused while reading, before any
// memory or stack is spent on them.
//
// Thread safety: stateless; any thread.

#include "engine/json/JsonLimits.h"
#include "engine/json/JsonValue.h"

#include <string_view>

namespace Engine::Json {

class JsonReader {
public:
    static JsonValue Parse(std::string_view text, const JsonLimits& limits = {});
};

} // namespace Engine::Json

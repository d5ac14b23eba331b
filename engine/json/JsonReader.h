#pragma once
// JsonReader: JSON text (RFC 8259, UTF-8, an optional byte-order mark) into a JsonValue tree, or into the tree of
// nlohmann-json for the content codecs that walk that one. Both go through the one builder of JsonReader.cpp,
// under one JsonLimits record, so every JSON text the engine reads meets the same rules.
//
// The text must hold exactly one value. Strings must be valid UTF-8 and escapes valid (a surrogate escape only
// as a pair); numbers beyond the double range are refused; a NUL byte outside a string is refused. A member named
// twice in one object keeps the place of the first and the value of the last, as JSON readers do; Read also
// names the first such member, for readers that refuse it. Text above JsonLimits::maxBytes, nesting above
// JsonLimits::maxDepth and more values than JsonLimits::MaxValues are refused while reading, before any memory or
// stack is spent on them.
//
// Parse throws a Runtime::FormatError that names where it happened ("rewardSettings.placements[2]: invalid JSON:
// parse error at line 1, column 58: ..."). Read throws nothing: it gives what failed, for a caller that words
// errors of its own (the content reader names its file).
//
// Thread safety: stateless; any thread.

#include "engine/json/JsonLimits.h"
#include "engine/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Json {

// What Read found besides the tree.
struct JsonReadOutcome {
    enum class Failure {
        None,
        Syntax,        // not JSON: `problem` holds the parser's words, with line and column
        TooLarge,      // more bytes than maxBytes
        TooDeep,       // nested deeper than maxDepth
        TooManyValues, // more values than MaxValues of the text's size
    };
    Failure failure = Failure::None;
    std::string problem;
    // Where the reading stopped ("a.b[2]"; empty at the top).
    std::string path;
    // The limit that was passed, for TooLarge, TooDeep and TooManyValues.
    std::size_t limit = 0;
    // The first member named twice in one object: its path, ending in its name, and the name; both empty when
    // no object repeats a name.
    std::string duplicatePath;
    std::string duplicateName;

    bool Ok() const noexcept { return failure == Failure::None; }
};

class JsonReader {
public:
    static JsonValue Parse(std::string_view text, const JsonLimits& limits = {});
    // Reads into `root`; when the outcome is not Ok, `root` holds what was read before the failure.
    static JsonReadOutcome Read(std::string_view text, const JsonLimits& limits, nlohmann::json& root);
};

} // namespace Engine::Json

#pragma once
// Parsing a content file's JSON text with a clear error: Runtime::FormatError "<file>: not valid JSON: <what the
// parser says, with line and column>". Comments (// and /* */) are allowed, so that content can explain itself.
//
// The text is read by the engine's one JSON reader (Json::JsonReader::Read, into the tree the content codecs
// walk) under kContentLimits. A document nested deeper than its depth is refused while it is read, so that no
// code that walks a parsed document recursively (copies, comparisons, our readers) can exhaust the stack on
// hostile input, and the text cannot hide nesting from the count: comments and strings are the parser's to skip.
//
// The reader also names the first object member whose name appears twice in its object. The parsed value keeps
// the last one, as JSON parsers do; content documents (templates, data assets, materials, meshes) refuse such a
// file, since a value that silently replaces another is as much a mistake as a misspelt member.
//
// Thread: any.

#include "engine/json/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Detail {

// The values (each null, bool, number, string, array and object counts one) a document may make: one for every
// kBytesPerValue bytes of its text, and kMinValueBudget for any text. Content written by hand or by the tools
// spends twice that or more per value; a hostile file of empty objects or arrays is refused while it is read,
// before its values cost more memory than a fair share of its size.
inline constexpr std::size_t kBytesPerValue = 16;
inline constexpr std::size_t kMinValueBudget = 4096;

// What a content file may hold: nesting deeper than the engine's outside data (content trees of children and
// field records nest deeper than stored data does), as many bytes as a file under the resources
// (Resources::kMaxFileBytes), the value budget above, and comments.
inline constexpr Json::JsonLimits kContentLimits{.maxDepth = 256,
                                                 .maxBytes = std::size_t{32} << 20U,
                                                 .bytesPerValue = kBytesPerValue,
                                                 .minValues = kMinValueBudget,
                                                 .comments = true};

// The most values a document of `textBytes` bytes may make.
constexpr std::size_t ValueBudget(std::size_t textBytes) noexcept {
    return kContentLimits.MaxValues(textBytes);
}

struct ParsedJson {
    nlohmann::json root;
    // The error for the first member named twice in one object ("<file>: <location>: ..."); empty when none.
    std::string duplicateMember;
};

// Runtime::FormatError for a syntax error and for text beyond kContentLimits.
ParsedJson ParseJson(std::string_view text, const std::string& file);

// A content document: as ParseJson, and a member named twice in one object is a Runtime::FormatError too.
nlohmann::json ParseJsonDocument(std::string_view text, const std::string& file);

} // namespace Engine::Detail

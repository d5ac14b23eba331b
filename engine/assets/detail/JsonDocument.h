#pragma once
// Parsing a content file's JSON text with a clear error: Runtime::FormatError "<file>: not valid JSON: <what the
// parser says, with line and column>". Comments (// and /* */) are allowed, so that content can explain itself.
//
// The document is built from the parser's events (its SAX interface), which tells this builder how deep each
// array and object sits. A document nested deeper than kMaxJsonDepth is refused while it is read, so that no
// code that walks a parsed document recursively (copies, comparisons, our readers) can exhaust the stack on
// hostile input, and the text cannot hide nesting from the count: comments and strings are the parser's to skip.
//
// The builder also notes the first object member whose name appears twice in its object. The parsed value keeps
// the last one, as JSON parsers do; content documents (templates, data assets, materials, meshes) refuse such a
// file, since a value that silently replaces another is as much a mistake as a misspelt member.
//
// Thread: any.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine::Detail {

inline constexpr int kMaxJsonDepth = 256;

struct ParsedJson {
    nlohmann::json root;
    // The error for the first member named twice in one object ("<file>: <location>: ..."); empty when none.
    std::string duplicateMember;
};

// Runtime::FormatError for a syntax error and for nesting deeper than kMaxJsonDepth.
ParsedJson ParseJson(std::string_view text, const std::string& file);

// A content document: as ParseJson, and a member named twice in one object is a Runtime::FormatError too.
nlohmann::json ParseJsonDocument(std::string_view text, const std::string& file);

} // namespace Engine::Detail

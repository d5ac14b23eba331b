#pragma once
// Parsing a content file's JSON text with a clear error: Runtime::FormatError "<file>: not valid JSON: <what the
// parser says, with line and column>". Documents nested deeper than kMaxJsonDepth are refused before parsing,
// so that no reader (ours or the parser's) recurses without bound on hostile input. Comments (// and /* */)
// are allowed, so that content can explain itself.
//
// Thread: any.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine::Detail {

inline constexpr int kMaxJsonDepth = 256;

nlohmann::json ParseJsonDocument(std::string_view text, const std::string& file);

} // namespace Engine::Detail

#include "engine/assets/detail/JsonDocument.h"

#include "runtime/Errors.h"

namespace Engine::Detail {
namespace {

// The deepest nesting of arrays and objects, counting only brackets outside strings (and stopping early once
// it is too deep). Comments are not recognised here; a bracket inside one only makes the count cautious.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
            if (depth > deepest) {
                deepest = depth;
                if (deepest > kMaxJsonDepth) {
                    break;
                }
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

nlohmann::json ParseJsonDocument(std::string_view text, const std::string& file) {
    if (NestingDepth(text) > kMaxJsonDepth) {
        throw Runtime::FormatError(file + ": not valid content: nested deeper than " + std::to_string(kMaxJsonDepth) +
                                   " levels");
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const nlohmann::json::exception& error) {
        // The parser's text starts with its own tag ("[json.exception.parse_error.101] "); the rest names the
        // line and column.
        std::string message = error.what();
        const std::size_t tagEnd = message.find("] ");
        if (message.rfind("[json.exception.", 0) == 0 && tagEnd != std::string::npos) {
            message.erase(0, tagEnd + 2);
        }
        throw Runtime::FormatError(file + ": not valid JSON: " + message);
    }
}

} // namespace Engine::Detail

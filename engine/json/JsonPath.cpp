/*
 * Renders a stack of keys and indices as one path string, and puts that path in front of error
 * texts.
 */
#include "engine/json/JsonPath.h"

#include "runtime/Errors.h"

namespace Engine::Json {

std::string JsonPath::Text() const {
    std::string text;
    for (const Segment& segment : segments_) {
        if (segment.isIndex) {
            text += '[';
            text += std::to_string(segment.index);
            text += ']';
        } else {
            // The dot goes before any key that follows something, an index included: key a, index
            // 2, key b gives "a[2].b".
            if (!text.empty()) {
                text += '.';
            }
            text += segment.key;
        }
    }
    return text;
}

std::string JsonPath::Message(std::string_view problem) const {
    std::string text = Text();
    if (text.empty()) {
        return std::string(problem);
    }
    text += ": ";
    text += problem;
    return text;
}

void JsonPath::Fail(std::string_view problem) const {
    throw Runtime::FormatError(Message(problem));
}

} // namespace Engine::Json

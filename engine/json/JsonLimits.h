#pragma once
// JsonLimits: what outside input the JSON and BSON readers accept before they refuse it with a
// Runtime::FormatError, so that hostile or damaged input costs bounded memory and stack. Every reader of JSON
// text in the engine takes one of these: the defaults are for data from outside (stored files, servers, peers);
// the content reader names its own (engine/assets/detail/JsonDocument.h).

#include <cstddef>

namespace Engine::Json {

struct JsonLimits {
    // Arrays and objects nested inside each other, the outermost counting as 1.
    int maxDepth = 128;
    // The size of the text or the BSON document, in bytes.
    std::size_t maxBytes = std::size_t{16} << 20U;
    // The values (each null, bool, number, string, array and object counts one) a text may make: minValues, and
    // one more for every bytesPerValue bytes of it. 0 bytesPerValue counts none; the text's size bounds them.
    std::size_t bytesPerValue = 0;
    std::size_t minValues = 0;
    // Text readers skip // and /* */ comments as white space when set; JSON itself has none.
    bool comments = false;

    // The most values a text of `textBytes` bytes may make.
    constexpr std::size_t MaxValues(std::size_t textBytes) const noexcept {
        return bytesPerValue == 0 ? static_cast<std::size_t>(-1) : minValues + textBytes / bytesPerValue;
    }
};

} // namespace Engine::Json

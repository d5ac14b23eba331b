#pragma once
// JsonLimits: how much outside input the JSON and BSON readers accept before they refuse it with a
// Runtime::FormatError, so that hostile or damaged input costs bounded memory and stack.

#include <cstddef>

namespace Engine::Json {

struct JsonLimits {
    // Arrays and objects nested inside each other, the outermost counting as 1.
    int maxDepth = 128;
    // The size of the text or the BSON document, in bytes.
    std::size_t maxBytes = std::size_t{16} << 20U;
};

} // namespace Engine::Json

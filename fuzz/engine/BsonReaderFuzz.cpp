// Feeds arbitrary bytes to the BSON reader. Reading may fail only with a FormatError; a document that was read
// must write again, and those bytes must read back to the same text.

#include "engine/json/Bson.h"
#include "runtime/Errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Json::JsonLimits limits;
    limits.maxDepth = 64;
    try {
        const Engine::Json::JsonValue tree =
            Engine::Json::Bson::Read(std::span<const std::uint8_t>(data, size), limits);
        const std::vector<std::uint8_t> written = Engine::Json::Bson::Write(tree);
        if (Engine::Json::Bson::Read(written, limits).ToString() != tree.ToString()) {
            std::abort();
        }
    } catch (const Runtime::FormatError&) {
    }
    return 0;
}

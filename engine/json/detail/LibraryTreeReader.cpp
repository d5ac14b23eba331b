// JsonReader::Read: the one builder (detail/TreeBuilder.h) reading into nlohmann-json's tree, kept apart from the
// JsonValue reader so that neither unit compiles the other's instance of the parser.
#include "engine/json/JsonReader.h"
#include "engine/json/detail/TreeBuilder.h"

namespace Engine::Json {

JsonReadOutcome JsonReader::Read(std::string_view text, const JsonLimits& limits, nlohmann::json& root) {
    return Detail::ReadTree(text, limits, root);
}

} // namespace Engine::Json

/*
 * Loads a flat JSON map of texts on the first lookup and answers later ones from the cached copy
 * until Reset drops it.
 */
#include "framework/data/assets/BuildInfo.h"

#include "engine/files/File.h"
#include "engine/files/Paths.h"
#include "framework/data/assets/PathUtils.h"
#include "framework/data/vantry/Json.h"
#include "framework/runtime/CustomDebug.h"

const std::map<std::string, std::string>& BuildInfo::BuildInfoDictionary() {
    if (!buildInfoDictionary.has_value()) {
        const std::string path = PathUtils::AppendPathComponent(Engine::Paths::dataPath(), BuildInfoFilePath);
        std::map<std::string, std::string> map;
        if (Engine::File::Exists(path)) {
            auto parsed =
                Vantry::Json::Deserialize<std::map<std::string, std::string>>(Engine::File::ReadAllText(path));
            if (parsed.has_value()) {
                map = std::move(*parsed);
            } else {
                CustomDebug::LogError("BuildInfo: " + path + " is not a JSON object of texts");
            }
        }
        // Stored also when the file was missing or malformed, so neither case is tried again
        // before a Reset. An exception from ReadAllText skips this line, and the next call reads
        // again.
        buildInfoDictionary = std::move(map);
    }
    return *buildInfoDictionary;
}

std::string BuildInfo::GetInfoByKey(std::string_view key) {
    const auto& map = BuildInfoDictionary();
    const auto found = map.find(std::string(key));
    return found == map.end() ? std::string() : found->second;
}

#pragma once
// BuildInfo: the facts of this build from the file "Resources/jenkins_build_info.json" of the content root, a
// flat JSON object of texts ("BuildNumber": ...), read on first use. A missing file gives an empty map; a text
// that is not an object of texts gives an empty map too, with the error logged; a failure to read an existing
// file passes to the caller.
//
// Thread: the main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

class BuildInfo {
public:
    static constexpr const char* BuildNumberKey = "BuildNumber";
    static constexpr const char* BuildInfoFilePath = "Resources/jenkins_build_info.json";

    static const std::map<std::string, std::string>& BuildInfoDictionary();
    // The value, or "".
    static std::string GetInfoByKey(std::string_view key);

    // Forgets the map, so that the next use reads the file again (tests).
    static void Reset() { buildInfoDictionary.reset(); }

private:
    static inline std::optional<std::map<std::string, std::string>> buildInfoDictionary;
};

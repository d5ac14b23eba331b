#pragma once
// AbTestServiceUtils: project names and the JSON settings of the A/B-test documents.

#include "engine/json/JsonSerializer.h"
#include "engine/json/JsonSettings.h"

#include <optional>
#include <string>

namespace AbTest {

class AbTestServiceUtils {
public:
    // Every character outside the ASCII letters, digits, "_" and "-" becomes "_".
    static std::string FormatProjectName(const std::string& projectName);
    static bool IsValidProjectName(const std::string& projectName);
    // Member names matched also when they differ in letter case only; nested records replaced, never merged.
    static Engine::Json::JsonSettings CreateDefaultJsonSerializerSettings();
    // The settings of the test-data fill: the defaults above (the library writes colours as their own records).
    static Engine::Json::JsonSettings CreateAdvancedJsonSerializerSettings();
    static Engine::Json::JsonSerializer
    CreateDefaultJsonSerializer(const std::optional<Engine::Json::JsonSettings>& settings = std::nullopt);
};

} // namespace AbTest

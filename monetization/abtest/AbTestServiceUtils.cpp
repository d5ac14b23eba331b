/*
 * Rewrites and checks project names by one shared character rule, and builds the JSON settings and
 * serializer with which the manifest clients read and write their documents.
 */
#include "monetization/abtest/AbTestServiceUtils.h"

#include "runtime/InvariantText.h"

namespace AbTest {

namespace {

bool IsProjectNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

std::string AbTestServiceUtils::FormatProjectName(const std::string& projectName) {
    std::string result = projectName;
    for (char& c : result) {
        if (!IsProjectNameCharacter(c)) {
            c = '_';
        }
    }
    return result;
}

bool AbTestServiceUtils::IsValidProjectName(const std::string& projectName) {
    // Formatting swaps characters one for one and leaves the permitted ones alone, so a name fails
    // once something was replaced: "my game" becomes "my_game" and is refused. An empty name
    // passes.
    return Runtime::Detail::EqualsIgnoringAsciiCase(projectName, FormatProjectName(projectName));
}

Engine::Json::JsonSettings AbTestServiceUtils::CreateDefaultJsonSerializerSettings() {
    Engine::Json::JsonSettings settings;
    settings.objectCreation = Engine::Json::ObjectCreationHandling::Replace;
    settings.caseInsensitiveMembers = true;
    return settings;
}

Engine::Json::JsonSettings AbTestServiceUtils::CreateAdvancedJsonSerializerSettings() {
    return CreateDefaultJsonSerializerSettings();
}

Engine::Json::JsonSerializer
AbTestServiceUtils::CreateDefaultJsonSerializer(const std::optional<Engine::Json::JsonSettings>& settings) {
    // Given settings are used whole; they are not merged with the defaults.
    return Engine::Json::JsonSerializer(settings ? *settings : CreateDefaultJsonSerializerSettings());
}

} // namespace AbTest

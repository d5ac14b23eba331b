/*
 * Gives access to the build-settings block of the shared asset, and supplies the standard
 * dependency lines and the tag texts that mark insertion places in the templates. The block lives
 * in the shared instance; lines and tags come from constants and are built anew on each call.
 */
#include "bridge/GradleBuldSettings.h"

#include "engine/assets/DataAssetRegistry.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/EnumInfo.h"

#include <sstream>

BRINDLE_DATA_ASSET(GradleBuldSettings);

// Returns a copy, so edits reach the asset only through SetAndroidSettings, which replaces the
// whole block.
AndroidBuildSettings GradleBuldSettings::AndroidSettings() {
    return Instance()->androidSettings;
}

void GradleBuldSettings::SetAndroidSettings(const AndroidBuildSettings& value) {
    Instance()->androidSettings = value;
}

std::vector<std::string> GradleBuldSettings::DependenciesGradleElements() {
    return SplitGradleElements(DEPENDENCIES_GRADLE_ELEMENTS);
}

std::vector<std::string> GradleBuldSettings::SplitGradleElements(const std::string& elements) {
    std::vector<std::string> lines;
    std::istringstream text(elements);
    std::string line;
    // getline reports no piece after a final tab: "a", tab gives one line and empty text gives
    // none, unlike AndroidSettingUtils::SplitString. Empty pieces between tabs are kept.
    while (std::getline(text, line, '\t')) {
        lines.push_back(line);
    }
    return lines;
}

std::map<AndroidGradleTagType, std::string> GradleBuldSettings::TagsInfos() {
    return {{AndroidGradleTagType::Dependencies, AndroidGradleTagString::DEPENDENCIES},
            {AndroidGradleTagType::Repositories, AndroidGradleTagString::REPOSITORIES},
            {AndroidGradleTagType::PluginsAbove, AndroidGradleTagString::PLUGINSABOVE},
            {AndroidGradleTagType::PluginsBelow, AndroidGradleTagString::PLUGINSBELOW},
            {AndroidGradleTagType::BuildScriptDependencies, AndroidGradleTagString::BUILDSCRIPTDEPENDENCIES},
            {AndroidGradleTagType::BuildScriptRepositories, AndroidGradleTagString::BUILDSCRIPTREPOSITORIES}};
}

std::string GradleBuldSettings::GetTagByType(AndroidGradleTagType type) {
    const std::map<AndroidGradleTagType, std::string> tags = TagsInfos();
    const auto found = tags.find(type);
    if (found == tags.end()) {
        CustomDebug::LogError("Tag " + Runtime::EnumName(type) + " not found");
        // AndroidSettingUtils::AddGradleElements takes the empty text as the sign of a missing tag
        // and reports TagMissing.
        return "";
    }
    return found->second;
}

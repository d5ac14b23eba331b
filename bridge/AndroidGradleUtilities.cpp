/*
 * Picks the template file for a Gradle line from its tag: repositories and build-script tags lead
 * to the base project template, the others to the main one.
 */
#include "bridge/AndroidGradleUtilities.h"

#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

const std::map<AndroidGradleTagType, std::string>& AndroidGradleUtilities::GradleTemplateFilePathByTag() {
    // Built on the first call and never changed, so the references FilePathByTagType returns stay
    // valid until program exit.
    static const std::map<AndroidGradleTagType, std::string> paths = {
        {AndroidGradleTagType::Dependencies, MainTemplateFilePath},
        {AndroidGradleTagType::Repositories, BaseProjectTemplateFilePath},
        {AndroidGradleTagType::PluginsAbove, MainTemplateFilePath},
        {AndroidGradleTagType::PluginsBelow, MainTemplateFilePath},
        {AndroidGradleTagType::BuildScriptDependencies, BaseProjectTemplateFilePath},
        {AndroidGradleTagType::BuildScriptRepositories, BaseProjectTemplateFilePath}};
    return paths;
}

const std::string& AndroidGradleUtilities::FilePathByTagType(AndroidGradleTagType type) {
    const auto& paths = GradleTemplateFilePathByTag();
    const auto found = paths.find(type);
    // All six enumerators have an entry, so only a value outside them, such as a cast 6, fails
    // here.
    if (found == paths.end()) {
        throw Runtime::KeyNotFoundError("No Gradle template for the tag type " + Runtime::EnumName(type));
    }
    return found->second;
}

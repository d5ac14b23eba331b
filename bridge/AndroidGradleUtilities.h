#pragma once
// AndroidGradleUtilities: where the Gradle lines of the build-settings records go: the two build template files,
// relative to the project's content root, and the template of each tag type (AndroidSettingUtils inserts the
// lines). Build tooling only.
//
// Thread safety: constant tables, any thread.

#include "bridge/AndroidGradleElement.h"

#include <map>
#include <string>

class AndroidGradleUtilities final {
public:
    static constexpr char GradleSeparator = '\t';
    static constexpr const char* MainTemplateFilePath = "Plugins/Android/mainTemplate.gradle";
    static constexpr const char* BaseProjectTemplateFilePath = "Plugins/Android/baseProjectTemplate.gradle";

    AndroidGradleUtilities() = delete;

    // Every tag type's template file: Dependencies and the two Plugins tags in the main template, the others in
    // the base project's.
    static const std::map<AndroidGradleTagType, std::string>& GradleTemplateFilePathByTag();
    // The template file of the tag type; Runtime::KeyNotFoundError for a type outside the table.
    static const std::string& FilePathByTagType(AndroidGradleTagType type);
};

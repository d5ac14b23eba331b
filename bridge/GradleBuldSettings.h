#pragma once
// GradleBuldSettings: the Gradle build step's settings asset (resource "GradleBuldSettings", one shared instance
// through AssetSingleton): the files the step handles, its build-settings block, and version tags nothing reads;
// with the build's standard dependency lines and the table of template tags. Build tooling uses it; at run time
// nothing does.
//
// Thread safety: the main thread (the shared instance is loaded there).

#include "bridge/AndroidBuildSettings.h"
#include "bridge/AndroidGradleElement.h"
#include "framework/runtime/AssetSingleton.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <map>
#include <string>
#include <vector>

class GradleBuldSettings final : public AssetSingleton<GradleBuldSettings> {
public:
    BRINDLE_OBJECT(GradleBuldSettings)

    // Five dependency lines separated by tabs (the firebase one commented out).
    static constexpr const char* DEPENDENCIES_GRADLE_ELEMENTS =
        "implementation \"androidx.appcompat:appcompat:1.1.0\"\t"
        "implementation \"androidx.core:core:1.1.0\"\t"
        "//implementation 'com.google.firebase:firebase-core:16.0.8'\t"
        "implementation 'com.google.code.gson:gson:2.8.2'\t"
        "implementation 'org.jsoup:jsoup:1.8.3'";

    // The shared asset's block, read and written.
    static AndroidBuildSettings AndroidSettings();
    static void SetAndroidSettings(const AndroidBuildSettings& value);
    // DEPENDENCIES_GRADLE_ELEMENTS split at the tabs.
    static std::vector<std::string> DependenciesGradleElements();
    // Dependency lines joined by tabs (the form every module's settings keep them in), split at the tabs.
    static std::vector<std::string> SplitGradleElements(const std::string& elements);
    // A new map on each read, from every tag type to its tag text.
    static std::map<AndroidGradleTagType, std::string> TagsInfos();
    // The tag of `type`; a type outside the map logs "Tag <name> not found" and gives "".
    static std::string GetTagByType(AndroidGradleTagType type);

    std::vector<std::string> Files() const { return files; }

private:
    std::vector<std::string> files;
    AndroidBuildSettings androidSettings;
    std::map<std::string, std::string> versionGradleTags;

    BRINDLE_FIELDS(GradleBuldSettings, BRINDLE_FIELD(files, Private, SerializedPrivate),
                   BRINDLE_FIELD(androidSettings, Private, SerializedPrivate),
                   BRINDLE_FIELD(versionGradleTags, Private, SerializedPrivate))
};
BRINDLE_TYPE(GradleBuldSettings, "", "GradleBuldSettings");

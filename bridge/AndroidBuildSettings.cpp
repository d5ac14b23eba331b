/*
 * Manifest entries share one key list, so each sees what earlier ones wrote back; Gradle lines
 * accumulate across calls, duplicates included, until Reset.
 */
#include "bridge/AndroidBuildSettings.h"

void AndroidBuildSettings::SetKeysToManifest(std::vector<std::string>& keys) {
    for (AndroidManifestElement& element : androidManifestElements) {
        element.SetValues(keys);
    }
}

void AndroidBuildSettings::AddGradleElements(AndroidGradleTagType tagType, const std::vector<std::string>& elements) {
    for (const std::string& text : elements) {
        androidGradleElements.emplace_back(tagType, text);
    }
}
